#pragma once

#include "engine/math/Math.h"

namespace tiptoe {

/// An upright rectangle; Y points up.
struct Area {
    Vec2 low{0}, high{0};

    static Area Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return high - low; }
    Vec2 Centre() const { return (low + high) * 0.5f; }
    /// The point at shares of the width and height.
    Vec2 At(Vec2 share) const { return low + Size() * share; }
    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    bool Contains(Vec2 point) const {
        return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
    }
    Area Inset(Vec2 by) const { return {low + by, high - by}; }
    Area Inset(float by) const { return Inset(Vec2(by)); }
    Area Moved(Vec2 by) const { return {low + by, high + by}; }
    Area Within(const Area& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    /// The largest area of a given width to height in the middle of this one.
    Area Fitting(float aspect) const {
        const float height = glm::min(Size().y, Size().x / aspect);
        return Around(Centre(), {height * aspect, height});
    }
};

/// Where a flat space lies in another: moved, turned and scaled.
struct Placement {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return axes * point + origin; }
    /// The way back; only for a placement that is not collapsed.
    Vec2 Undo(Vec2 point) const { return glm::inverse(axes) * (point - origin); }
    bool IsCollapsed() const { return glm::abs(glm::determinant(axes)) < 1e-10f; }
    Placement operator*(const Placement& inner) const { return {axes * inner.axes, Apply(inner.origin)}; }
    Area Bounds(const Area& area) const {
        const glm::mat2 reach(glm::abs(axes[0]), glm::abs(axes[1]));
        return Area::Around(Apply(area.Centre()), reach * area.Size());
    }
};

/// One of the nine places in a rectangle, row by row from the top.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of the width and height.
inline Vec2 ShareOf(Align align) { return {int(align) % 3 * 0.5f, 1 - int(align) / 3 * 0.5f}; }

}  // namespace tiptoe
