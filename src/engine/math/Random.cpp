/*
 * Draws repeatable random numbers: the other methods are all built on `Next`, so each draw moves
 * the one state on.
 */
#include "engine/math/Random.h"

#include "engine/base/PerRun.h"

namespace tiptoe {

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
uint64_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so rounding never yields 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // About half the cube's points pass, evenly spread.
        if (Length(point) <= 1) return point;
    }
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root keeps points from crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomGenerator& Random::Generator() { return PerRun<RandomGenerator>(); }

}  // namespace tiptoe
