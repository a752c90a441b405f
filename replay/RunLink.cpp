/*
 * Packs a replay's bytes into link text and takes them out again. Writing compresses, then encodes
 * in base64; reading undoes this in reverse, with a limit on the text before it is decoded and
 * another on the bytes while they unpack. decode() stops at the raw bytes, while read() goes on to
 * parse them and to compare the version and tick rate. The inner steps set faults as phrases
 * without a subject, and read() puts kName before them to make a full line.
 */
#include "replay/RunLink.h"

#include "platform/ShownText.h"
#include "replay/UrlBase64.h"

#include <algorithm>
#include <sys/stat.h>
#include <zlib.h>

namespace {

constexpr const char* kName = "Run link: ";
// Bytes inflated at a time.
constexpr std::size_t kInflateChunk = 64 * 1024;

// Inflates the zlib stream `packed` whole, into at most ReplayFile::kMaxFileBytes bytes.
std::optional<std::string> inflateBounded(const std::string& packed, std::string& fault) {
    // Zeroed so that zlib takes its default allocators and sees no input yet.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        fault = "cannot be unpacked (out of memory)";
        return std::nullopt;
    }
    // zlib reads but never writes its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string bytes;
    int result = Z_OK;
    while (result == Z_OK) {
        // At least one byte of room is left on every pass, because the loop returns as soon as the
        // cap is passed. Z_BUF_ERROR can therefore only mean that the input ran out, not the
        // output.
        const std::size_t had = bytes.size();
        // One byte beyond the cap tells a replay too large from one exactly at it.
        const std::size_t room =
            std::min(kInflateChunk, static_cast<std::size_t>(ReplayFile::kMaxFileBytes) + 1 - had);
        bytes.resize(had + room);
        stream.next_out = reinterpret_cast<Bytef*>(&bytes[had]);
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the part of the chunk inflate left unfilled, so the size is again the count of
        // real bytes.
        bytes.resize(had + room - stream.avail_out);
        if (bytes.size() > static_cast<std::size_t>(ReplayFile::kMaxFileBytes)) {
            inflateEnd(&stream);
            fault = "unpacks to more than a replay may hold";
            return std::nullopt;
        }
    }
    const uInt left = stream.avail_in;
    inflateEnd(&stream);
    switch (result) {
    case Z_STREAM_END:
        // The stream can end before the input does; bytes left over mean that something was added
        // after it.
        if (left != 0) {
            fault = "has characters past the end of its run";
            return std::nullopt;
        }
        return bytes;
    case Z_BUF_ERROR: // every character read, and the run not at its end
        fault = "is cut short";
        return std::nullopt;
    case Z_MEM_ERROR:
        fault = "cannot be unpacked (out of memory)";
        return std::nullopt;
    // Besides corrupt data this takes Z_NEED_DICT, as encode() never uses a preset dictionary.
    default:
        fault = "is damaged (a character is changed, missing or added)";
        return std::nullopt;
    }
}

} // namespace

// Applies the two worst cases in the order encode() works: first the growth by zlib, then that by
// base64.
std::size_t RunLink::maxTextLength() {
    return UrlBase64::encodedLength(compressBound(static_cast<uLong>(ReplayFile::kMaxFileBytes)));
}

std::string RunLink::encode(std::string_view replayText) {
    // Goes in as the room in the buffer and comes back as the bytes used, hence the second resize.
    uLongf size = compressBound(static_cast<uLong>(replayText.size()));
    std::string packed(size, '\0');
    // Cannot fail: the buffer is as large as zlib ever needs, and the memory is there.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(replayText.data()),
              static_cast<uLong>(replayText.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return UrlBase64::encode(packed);
}

std::string RunLink::link(const std::string& page, std::string_view replayText) {
    return page + kMarker + encode(replayText);
}

bool RunLink::isLink(const std::string& argument) {
    if (argument.find(kMarker) != std::string::npos) {
        return true;
    }
    // A name with a dot or a slash is never taken for bare link text, since neither is a digit of
    // this alphabet.
    if (argument.empty() || !std::all_of(argument.begin(), argument.end(), UrlBase64::isDigit)) {
        return false;
    }
    struct stat status {};
    // lstat does not follow symbolic links, so even one that points nowhere counts as a file and
    // wins over the link reading.
    return lstat(argument.c_str(), &status) != 0;
}

std::optional<std::string> RunLink::decode(std::string_view link, std::string& fault) {
    const std::size_t marker = link.find(kMarker);
    const std::string_view text =
        marker == std::string_view::npos ? link : link.substr(marker + std::string(kMarker).size());
    if (text.empty()) {
        fault = "carries no run";
        return std::nullopt;
    }
    // Checked before decoding, so an overlong argument costs no memory for its bytes.
    if (text.size() > maxTextLength()) {
        fault = "is too long to carry a run";
        return std::nullopt;
    }
    std::size_t badAt = 0;
    const std::optional<std::string> packed = UrlBase64::decode(text, &badAt);
    if (!packed) {
        // UrlBase64::decode also points at the last character when the length is impossible or
        // bits are left over. That character may be a valid digit: "AAAAA" has one digit past a
        // group of four, so badAt is 4 and the text counts as cut short. In "AAAA!" the same place
        // holds no digit, and the message names "!" at 5, counted from one.
        if (UrlBase64::isDigit(text[badAt])) {
            fault = "is cut short or damaged at its end";
        } else {
            fault = "has a character no link holds (" +
                    platform::shownText(std::string(1, text[badAt]), platform::kShownWordLength) +
                    " at " + std::to_string(badAt + 1) + ")";
        }
        return std::nullopt;
    }
    return inflateBounded(*packed, fault);
}

std::optional<ReplayFile> RunLink::read(std::string_view link, const std::string& gameVersion,
                                        int tickRate, std::string& fault) {
    const std::optional<std::string> bytes = decode(link, fault);
    std::optional<ReplayFile> replay;
    if (bytes) {
        replay = ReplayFile::parse(*bytes, fault);
    }
    if (!replay) {
        fault = kName + fault;
        return std::nullopt;
    }
    // Also clears whatever `fault` held before, so it is empty when a run is returned.
    fault = unlike(*replay, gameVersion, tickRate);
    if (!fault.empty()) {
        fault = kName + fault;
        return std::nullopt;
    }
    return replay;
}

std::string RunLink::unlike(const ReplayFile& run, const std::string& gameVersion, int tickRate) {
    // The version comes first: a run that differs in both is refused for its version alone.
    if (run.gameVersion != gameVersion) {
        return "is a run of version " +
               platform::shownText(run.gameVersion, platform::kShownWordLength) +
               " of the game; this is " + gameVersion + ", which may play it differently";
    }
    if (run.tickRate != tickRate) {
        return "has " + std::to_string(run.tickRate) + " ticks a second; this game plays " +
               std::to_string(tickRate);
    }
    return std::string();
}
