/*
 * Computes the flight of a thrown body as points on the line renderer, up to the first obstacle.
 * `Draw` and `Show` need `OnCreate` to have run; `Hide` may come earlier.
 */
#include "core/inventory/TrajectoryRenderer.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace tiptoe {

void TrajectoryRenderer::OnCreate() { _line = Owner().Require<LineRenderer>(); }

bool TrajectoryRenderer::Draw(Vec3 origin, Vec3 direction, float force, float mass, Vec3& hitPoint) {
    // A force of 6 on a mass of 2 gives a speed of 3. The mass must not be 0.
    const Vec3 velocity = Normalized(direction) * (force / mass);
    const Vec3 gravity = kUp * Physics::Gravity().y;
    auto& points = _line->points;
    points.assign(1, origin);
    hitPoint = Vec3(0);
    for (int step = 1; step < MAX_CALCULATION_COUNT; ++step) {
        const float time = step * CALCULATION_PRECISION;
        // A copy, since `push_back` may move the points in memory.
        const Vec3 previous = points.back();
        points.push_back(origin + velocity * time + gravity * (time * time / 2));
        if (const std::optional<RayHit> hit = Physics::Linecast(previous, points.back())) {
            hitPoint = hit->point;
            return true;
        }
    }
    return false;
}

void TrajectoryRenderer::Show() { _line->SetEnabled(true); }

void TrajectoryRenderer::Hide() {
    if (_line) _line->SetEnabled(false);
}

}  // namespace tiptoe
