#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/Math.h"

namespace tiptoe {

/// A small seeded generator. Whatever is only drawn or heard keeps its own, so that it cannot change the game.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// 0 up to but not including 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// The maximum is excluded; an empty range gives min.
    int Range(int min, int max);
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    uint64_t state;
};

/// The run's one generator: the same seed and input give the same game.
namespace Random {

RandomGenerator& Generator();
inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }

/// One entry of a List; an empty list is a fault.
decltype(auto) Pick(auto& list) { return list[Range(0, list.Count())]; }

void Shuffle(auto& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace tiptoe
