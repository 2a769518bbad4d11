#include "engine/math/Curve.h"

namespace tiptoe {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    const size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span, rest = 1 - t;
    const float bend = span * t * rest * (rest * SlopeAt(next - 1) - t * SlopeAt(next));
    return from.y + (to.y - from.y) * t * t * (3 - 2 * t) + bend;
}

// The harmonic mean of the slopes on both sides, flat at a peak, keeps the line between its keys.
float Curve::SlopeAt(size_t index) const {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace tiptoe
