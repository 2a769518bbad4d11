#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/math/Math.h"

namespace tiptoe {

/// A rectangle of the screen, in pixels from its bottom left.
struct ScreenRect {
    Vec2 low, high;

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    float Area() const { return IsEmpty() ? 0 : (high.x - low.x) * (high.y - low.y); }
};

inline bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

/// What lies within `outer` but outside `hole`, in four bands: below it, above it, and to its left and right. A band
/// that is not there is empty.
inline std::array<ScreenRect, 4> BandsAround(const ScreenRect& outer, const ScreenRect& hole) {
    const float bottom = std::max(outer.low.y, hole.low.y), top = std::min(outer.high.y, hole.high.y);
    return {{{outer.low, {outer.high.x, std::min(outer.high.y, hole.low.y)}},
             {{outer.low.x, std::max(outer.low.y, hole.high.y)}, outer.high},
             {{outer.low.x, bottom}, {std::min(outer.high.x, hole.low.x), top}},
             {{std::max(outer.low.x, hole.high.x), bottom}, {outer.high.x, top}}}};
}

/// The largest of the `hidden` parts of `whole`, if it covers a quarter of it or more; else none. Only so big a hole
/// is worth drawing or stretching around, band by band: each band costs a draw call for each thing in it.
inline const ScreenRect* BigHole(std::span<const ScreenRect> hidden, const ScreenRect& whole) {
    const auto largest = std::ranges::max_element(hidden, {}, &ScreenRect::Area);
    return largest != hidden.end() && largest->Area() * 4 >= whole.Area() ? &*largest : nullptr;
}

}  // namespace tiptoe
