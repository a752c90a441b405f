/*
 * Reduces a game to one 64-bit number by feeding its values, in a fixed order, through a running
 * hash. of() builds a fresh hasher, adds the hero's placement, the clock, the counts and the
 * missing pickups, and returns the result. Changing the order, a type's width or the set of values
 * changes every hash, so hashes recorded earlier would no longer match.
 */
#include "game/StateHash.h"

#include "game/GameState.h"
#include "render/Model.h"
#include "render/ObjectType.h"
#include "replay/ReplayText.h"
#include "world/Hero.h"
#include "world/World.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {
constexpr std::uint64_t kPrime = 1099511628211ull; // FNV-1a's 64-bit prime
} // namespace

// The xor comes before the multiplication, as FNV-1a requires; the product wraps modulo 2^64.
// Splitting the same bytes over several calls gives the same hash.
void StateHash::addBytes(const void* bytes, std::size_t count) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ byte[i]) * kPrime;
    }
}

std::uint64_t StateHash::of(const GameState& state, const World& world) {
    StateHash hash;
    // The body's placement holds its position and its heading.
    const glm::mat4& body = world.hero->body->modelMatrix;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            hash.add(body[column][row]);
        }
    }
    hash.add(state.timeLeft);
    // The casts fix each count at four bytes, whatever the member's own type.
    hash.add(static_cast<std::int32_t>(state.lives));
    hash.add(static_cast<std::int32_t>(state.miceLeft));
    // The pickups gone this game, by their place in the complete list.
    for (std::size_t i = 0; i < world.savedObjects.size(); ++i) {
        const orvel::scene::SceneObject* object = world.savedObjects[i];
        // Compared by pointer. If savedObjects holds A, B, C and objects holds A, C, only index 1
        // is added.
        const bool gone =
            std::find(world.objects.begin(), world.objects.end(), object) == world.objects.end();
        if (gone) {
            hash.add(static_cast<std::uint32_t>(i));
        }
    }
    return hash.value();
}

std::string StateHash::hex(std::uint64_t hash) {
    return ReplayText::hash(hash);
}
