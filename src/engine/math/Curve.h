#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

/// A smooth line through (time, value) keys that never overshoots them. Two keys give a straight line.
class Curve {
public:
    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}

    /// Holds the end values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return keys; }

private:
    float SlopeAt(size_t index) const;

    std::vector<Vec2> keys;
};

}  // namespace tiptoe
