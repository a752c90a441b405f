/*
 * Keeps runs as one string of bytes that push_back() writes and const_iterator reads. Each run
 * starts with a byte of flags, which says which optional fields follow the tick count. No lengths
 * or offsets are stored, so a run can be found only by decoding those before it, and decode() must
 * read the fields in exactly the order push_back() wrote them. An iterator holds a pointer to the
 * vector and an offset, and carries the decoded run itself.
 */
#include "replay/RunList.h"

#include <cstring>

namespace {

// The first byte of a run: the controls held and what follows the ticks.
enum Flag : std::uint8_t {
    // These eight fill the byte; another flag would need a wider field in both push_back() and
    // decode().
    Running = 1 << 0,
    TurningLeft = 1 << 1,
    TurningRight = 1 << 2,
    Jumping = 1 << 3,
    HasCommands = 1 << 4,
    HasPointer = 1 << 5,
    HasStick = 1 << 6,
    HasWheel = 1 << 7,
};

// Unsigned numbers seven bits a byte, lowest first; the top bit says another byte follows.
void putNumber(std::vector<std::uint8_t>& bytes, std::uint64_t value) {
    // 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then the remaining 2. Values
    // up to 127 take one byte.
    while (value >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
}

// `at` must stand on the first byte of a number putNumber wrote, and is left just past its last.
std::uint64_t takeNumber(const std::vector<std::uint8_t>& bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = bytes[at++];
        // Widened before the shift, as later bytes move beyond the 32 bits of an int.
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
}

void putFloats(std::vector<std::uint8_t>& bytes, float a, float b) {
    std::uint8_t raw[2 * sizeof(float)];
    // Copied bit for bit, so the floats come back exactly; memcpy also allows them to lie at
    // unaligned offsets.
    std::memcpy(raw, &a, sizeof a);
    std::memcpy(raw + sizeof a, &b, sizeof b);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

void takeFloats(const std::vector<std::uint8_t>& bytes, std::size_t& at, float& a, float& b) {
    std::memcpy(&a, bytes.data() + at, sizeof a);
    std::memcpy(&b, bytes.data() + at + sizeof a, sizeof b);
    at += 2 * sizeof(float);
}

} // namespace

void RunList::push_back(const Run& run) {
    const InputRecord& input = run.input;
    std::uint8_t flags = 0;
    flags |= input.run ? Running : 0;
    flags |= input.turnLeft ? TurningLeft : 0;
    flags |= input.turnRight ? TurningRight : 0;
    flags |= input.jump ? Jumping : 0;
    flags |= !input.commands.empty() ? HasCommands : 0;
    // One value that is not zero stores both of the pair. Negative zero compares equal to zero, so
    // a pair of zeros of either sign is left out and reads back as 0.0.
    flags |= input.pointerX != 0.0f || input.pointerY != 0.0f ? HasPointer : 0;
    flags |= input.padYaw != 0.0f || input.padPitch != 0.0f ? HasStick : 0;
    flags |= input.wheel != 0 ? HasWheel : 0;
    bytes.push_back(flags);
    putNumber(bytes, static_cast<std::uint64_t>(run.ticks));
    if ((flags & HasCommands) != 0) {
        putNumber(bytes, input.commands.size());
        for (InputRecord::Command command : input.commands) {
            bytes.push_back(static_cast<std::uint8_t>(command));
        }
    }
    if ((flags & HasPointer) != 0) {
        putFloats(bytes, input.pointerX, input.pointerY);
    }
    if ((flags & HasStick) != 0) {
        putFloats(bytes, input.padYaw, input.padPitch);
    }
    if ((flags & HasWheel) != 0) {
        // Zig-zag: small steps either way take one byte.
        const std::int64_t steps = input.wheel;
        // 0, -1, 1, -2 become 0, 1, 2, 3. One byte reaches from -64 (127) to 63 (126).
        putNumber(bytes, static_cast<std::uint64_t>(steps < 0 ? -2 * steps - 1 : 2 * steps));
    }
    ++count;
}

RunList::const_iterator RunList::begin() const {
    return const_iterator(&bytes, 0);
}

RunList::const_iterator RunList::end() const {
    // The offset just past the last run, which ++ reaches from that run; in an empty list it
    // equals begin().
    return const_iterator(&bytes, bytes.size());
}

RunList::const_iterator::const_iterator(const std::vector<std::uint8_t>* bytes, std::size_t at)
    : bytes(bytes), at(at) {
    decode();
}

RunList::const_iterator& RunList::const_iterator::operator++() {
    at = next;
    decode();
    return *this;
}

void RunList::const_iterator::decode() {
    // At the end `run` and `next` stay as they were, so the end iterator must be neither read nor
    // advanced.
    if (bytes == nullptr || at >= bytes->size()) {
        return;
    }
    std::size_t read = at;
    const std::uint8_t flags = (*bytes)[read++];
    run.ticks = static_cast<std::int64_t>(takeNumber(*bytes, read));
    InputRecord& input = run.input;
    input.run = (flags & Running) != 0;
    input.turnLeft = (flags & TurningLeft) != 0;
    input.turnRight = (flags & TurningRight) != 0;
    input.jump = (flags & Jumping) != 0;
    // The same Run is reused for each step, so fields absent from this one must be reset, or the
    // previous run's commands and movement would carry over.
    input.commands.clear();
    if ((flags & HasCommands) != 0) {
        for (std::uint64_t left = takeNumber(*bytes, read); left > 0; --left) {
            input.commands.push_back(static_cast<InputRecord::Command>((*bytes)[read++]));
        }
    }
    input.pointerX = input.pointerY = input.padYaw = input.padPitch = 0.0f;
    if ((flags & HasPointer) != 0) {
        takeFloats(*bytes, read, input.pointerX, input.pointerY);
    }
    if ((flags & HasStick) != 0) {
        takeFloats(*bytes, read, input.padYaw, input.padPitch);
    }
    input.wheel = 0;
    if ((flags & HasWheel) != 0) {
        const std::uint64_t zigzag = takeNumber(*bytes, read);
        // The low bit is the sign: 3 gives -(3 >> 1) - 1 = -2, and 4 gives 2.
        input.wheel =
            static_cast<int>((zigzag & 1) != 0 ? -static_cast<std::int64_t>(zigzag >> 1) - 1
                                               : static_cast<std::int64_t>(zigzag >> 1));
    }
    // The start of the following run is known only now that every field has been read; operator++
    // jumps there.
    next = read;
}
