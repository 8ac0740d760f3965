#pragma once

#include "engine/base/Random.h"

#include <optional>
#include <utility>
#include <vector>

/// Small conveniences for vectors and lists.
namespace VarnelExtensions {

Engine::Vec3 RandomPoint(const Engine::Bounds& bounds);
bool IsPointerOverUIObject();
/// On the ground; 0 degrees is +x and 90 is +z.
Engine::Vec3 GetVectorFromAngle(float angle);
/// The inverse of GetVectorFromAngle, in [0, 360).
float GetAngleFromVector(Engine::Vec3 dir);
bool Approximately(Engine::Quat a, Engine::Quat b, float acceptableRange);

using Coordinate = std::optional<float>;
/// A copy with the given components replaced.
inline Engine::Vec3 Set(Engine::Vec3 v, Coordinate x, Coordinate y = {}, Coordinate z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
inline Engine::Vec2 Set(Engine::Vec2 v, Coordinate x, Coordinate y = {}) { return {x.value_or(v.x), y.value_or(v.y)}; }
inline Engine::Vec3 Move(Engine::Vec3 v, Engine::Vec3 direction) { return v + direction; }
inline Engine::Vec2 ToVectorXZ(Engine::Vec3 v) { return {v.x, v.z}; }
inline Engine::Vec3 ToVectorXZ(Engine::Vec2 v) { return {v.x, 0, v.y}; }

template <class Deck> int RandomIndex(const Deck& deck) { return Engine::Random::Range(0, int(deck.size())); }

template <class Deck> const auto& GetRandom(const Deck& deck) { return deck.at(RandomIndex(deck)); }

template <class T> T GetRandomAndRemove(std::vector<T>& deck, bool retainOrder = false) {
    int index = RandomIndex(deck);
    T drawn = std::move(deck.at(index));
    if (retainOrder) {
        deck.erase(deck.begin() + index);
    } else {
        std::swap(deck[index], deck.back());
        deck.pop_back();
    }
    return drawn;
}

/// Swaps each element with any other, which slightly favours some orders; the game's odds rest on it.
template <class Deck> void Shuffle(Deck& deck) {
    for (auto& card : deck) std::swap(card, deck[RandomIndex(deck)]);
}

}  // namespace VarnelExtensions
