/*
 * Turns a camera's matrices into the numbers that culling asks for, and the chosen quality level
 * into a set of limits. The constructor derives pose and planes once, and the box queries only
 * read them, so a moved camera needs a new View.
 */
#include "engine/render/draw/View.h"

#include "engine/render/Environment.h"
#include "engine/render/gpu/GpuHandle.h"
#include "engine/render/mesh/Mesh.h"

namespace tiptoe {

// A perspective projection has 0 in its last entry, an orthographic one 1. In perspective
// pixelsPerMetre holds at distance 1: a scale of 2 and a height of 1000 make it 1000.
View::View(const Mat4& viewMatrix, const Mat4& projection, Vec2 pixels)
    : viewProjection(projection * viewMatrix),
      pixels(pixels),
      perspective(projection[3][3] == 0),
      flipped(projection[0][0] * projection[1][1] < 0),
      pixelsPerMetre(std::abs(projection[1][1]) * pixels.y / 2) {
    const Mat4 pose = glm::inverse(viewMatrix);
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    eye = pose[3];
    const Mat4 rows = glm::transpose(viewProjection);
    // A point inside has x, y and z between -w and w, so side 0 is w + x, side 1 is w - x, and so
    // on. The planes are not normalised, since only the sign of a result counts.
    for (int side = 0; side < 6; ++side) planes[side] = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
}

bool View::Touches(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center(), reach = box.Size() / 2.f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Adding the box's reach along the normal tests its innermost corner. A box is dropped
        // once it lies wholly beyond one plane, so one just off a corner of the picture may still
        // pass.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}

ScreenRect View::OnScreen(const Bounds& box) const {
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = viewProjection * Vec4(Corner(box, corner), 1);
        // Dividing by a w of 0 or less would throw the corner to the wrong side of the picture.
        if (clip.w <= 0) return {Vec2(0), pixels};
        seen.Include(Vec3(Vec2(clip) / clip.w, 0));
    }
    return {(Vec2(seen.min) + 1.f) / 2.f * pixels, (Vec2(seen.max) + 1.f) / 2.f * pixels};
}

float View::PixelsAcross(const Bounds& box) const {
    return Length(box.Size()) * pixelsPerMetre / (perspective ? std::max(Distance(box, eye), 0.01f) : 1);
}

Quality Quality::Current() {
    static constexpr Quality kLevels[] = {
        {.samples = 4,
         .shadowSize = 2048,
         .fineShadows = true,
         .sunIndoors = true,
         .fineSurfaces = true,
         .leastPixels = 2},
        {.samples = 2, .shadowSize = 2048, .sunIndoors = true, .fineSurfaces = true, .leastPixels = 3},
        {.shadowSize = 1024, .leastPixels = 5},
        {.leastPixels = 5, .leastPixelsInOtherRooms = 15, .renderScale = 0.5f, .plainBelowPixels = 36},
    };
    const RenderSettings& settings = RenderSettings::Current();
    Quality quality = kLevels[std::clamp(settings.qualityLevel, RenderSettings::kHigh, RenderSettings::kLowest)];
    // The driver's limits are applied to the copy, so the table itself stays as it is.
    if (GpuContext::IsSoftware() && !settings.fullQualityInSoftware) {
        quality.samples = 0;
        quality.fineShadows = false;
    }
    return quality;
}

}  // namespace tiptoe
