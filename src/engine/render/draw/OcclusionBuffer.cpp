/*
 * Rasterizes triangles into a coarse grid of 1 over distance, then tests boxes against it. Begin
 * empties the grid and keeps a pointer to the view, which must outlive the calls that follow. Add
 * clips a triangle at the near plane and hands it to Fill. Both Fill and Hide only raise values,
 * so their order does not matter, but Hides knows only what came before it.
 */
#include "engine/render/draw/OcclusionBuffer.h"

namespace tiptoe {
namespace {

bool IsBeforeNearPlane(Vec4 clip) { return clip.z + clip.w < 0; }

}  // namespace

void OcclusionBuffer::Begin(const View& newView) {
    view = &newView;
    nearness.fill(0);
}

Vec3 OcclusionBuffer::ToPixel(Vec4 clip) {
    return {(Vec2(clip) / clip.w + 1.f) * Vec2(kWidth, kHeight) / 2.f, 1 / clip.w};
}

void OcclusionBuffer::Add(const Triangle& triangle) {
    // Only a perspective view takes triangles; in any other, nothing but Hide can make a box
    // hidden. Triangles seen from behind or edge-on are dropped.
    if (!view->perspective || glm::dot(AreaVector(triangle), view->eye - triangle[0]) <= 0) return;
    std::array<Vec4, 3> clip;
    for (int i = 0; i < 3; ++i) clip[i] = view->viewProjection * Vec4(triangle[i], 1);
    std::array<Vec3, 4> corners;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4 from = clip[i], to = clip[(i + 1) % 3];
        if (!IsBeforeNearPlane(from)) corners[count++] = ToPixel(from);
        if (IsBeforeNearPlane(from) == IsBeforeNearPlane(to)) continue;
        corners[count++] = ToPixel(glm::mix(from, to, (from.z + from.w) / (from.z + from.w - to.z - to.w)));
    }
    for (int i = 2; i < count; ++i) Fill(corners[0], corners[i - 1], corners[i]);
}

void OcclusionBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 plane = glm::cross(b - a, c - a);
    constexpr float kLeastDoubleArea = 1;
    if (!(std::abs(plane.z) > kLeastDoubleArea)) return;
    // 1 over distance is linear across the screen, unlike distance itself, so one slope serves the
    // whole triangle.
    const Vec2 slope = -Vec2(plane) / plane.z;
    // The first pixel whose centre is at or past the edge: 2.3 gives 2, and 2.6 gives 3. Clamping
    // before the conversion keeps huge values from overflowing the int.
    const auto firstFrom = [](float edge, int size) {
        return int(std::ceil(std::clamp(edge - 0.5f, 0.f, float(size))));
    };
    const int endRow = firstFrom(std::max({a.y, b.y, c.y}), kHeight);
    for (int row = firstFrom(std::min({a.y, b.y, c.y}), kHeight); row < endRow; ++row) {
        const float y = row + 0.5f;
        float left = kInfinity, right = -kInfinity;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            // Skips level edges, which would divide by zero below, and counts a corner shared by
            // two edges consistently.
            if ((from.y <= y) == (to.y <= y)) continue;
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const float start = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
        float* line = &nearness[row * kWidth];
        const int end = firstFrom(right, kWidth);
        for (int x = firstFrom(left, kWidth); x < end; ++x) line[x] = std::max(line[x], start + slope.x * x);
    }
}

void OcclusionBuffer::Hide(Vec2 low, Vec2 high) {
    // Only the pixels that lie wholly within it.
    const glm::ivec2 size(kWidth, kHeight);
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::ceil(low * Vec2(size))), glm::ivec2(0), size);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::floor(high * Vec2(size))), glm::ivec2(0), size);
    for (int y = first.y; y < end.y; ++y)
        std::fill(&nearness[y * kWidth + first.x], &nearness[y * kWidth + end.x], kInfinity);
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = view->viewProjection * Vec4(Corner(box, corner), 1);
        if (IsBeforeNearPlane(clip)) return false;
        seen.Include(ToPixel(clip));
    }
    // A pixel more all round, since each pixel knows only its centre.
    const Vec2 last(kWidth - 1, kHeight - 1);
    const glm::ivec2 low(glm::clamp(Vec2(seen.min) - 1.f, Vec2(0), last));
    const glm::ivec2 high(glm::clamp(Vec2(seen.max) + 1.f, Vec2(0), last));
    // The nearest corner stands for the whole box. At distance 10 its nearness is 0.1, so a wall
    // must exceed 0.101 in every pixel: one at 5 hides the box, one at 9.95 does not.
    constexpr float kLeeway = 1.01f;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (nearness[y * kWidth + x] <= seen.max.z * kLeeway) return false;
        }
    }
    return true;
}

}  // namespace tiptoe
