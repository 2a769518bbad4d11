/*
 * Works out each frame whether the target can be seen or is close by, and leaves the answers in
 * two flags for others to read. Sight needs range, angle and a clear ray; closeness needs range,
 * an overlap and a ray, but no angle. CoverEyes works from the animator and writes the flag that
 * blocks sight.
 */
#include "characters/framework/AI_Vision.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace tiptoe {

void AI_Vision::Describe(Type<AI_Vision>& type) {
    using T = AI_Vision;
    type.Field("detectionMethod", &T::detectionMethod)
        .Field("tagTarget", &T::tagTarget)
        .Field("radiusTarget", &T::radiusTarget);
    type.Field("transformTarget", &T::transformTarget)
        .Field("transformSight", &T::transformSight)
        .Field("transformObstacle", &T::transformObstacle);
    type.Field("sightAngle", &T::sightAngle)
        .Field("sightDistance", &T::sightDistance)
        .Field("sightLayer", &T::sightLayer);
    type.Field("obstacleDistance", &T::obstacleDistance).Field("obstacleLayer", &T::obstacleLayer);
    type.Field("isTargetInSight", &T::isTargetInSight)
        .Field("isDetectTarget", &T::isDetectTarget)
        .Field("isEyesCovered", &T::isEyesCovered);
}

void AI_Vision::OnUpdate() {
    // A method that is not selected leaves its flag untouched, so the flag keeps whatever value it
    // last had.
    if (detectionMethod != DetectionMethod::Obstacle) isTargetInSight = !isEyesCovered && SeesTarget();
    if (detectionMethod != DetectionMethod::Sight) isDetectTarget = SensesTarget();
}

bool AI_Vision::IsInRange(Vec3 from, float range) const {
    // Measures to the target's surface: with a radius of 0.5 and a range of 20, a centre 20.4 away
    // still counts.
    return Distance(from, transformTarget->Position()) - radiusTarget < range;
}

bool AI_Vision::RayReachesTarget(Vec3 from, float range, LayerMask layers) const {
    const auto hit = Physics::Raycast(from, transformTarget->Position() - from, range, layers);
    // The first thing hit must carry the tag, so an obstacle on these layers hides the target, and
    // hitting nothing counts as not reached.
    return hit && hit->object->HasTag(tagTarget);
}

bool AI_Vision::SeesTarget() const {
    const Vec3 eye = transformSight->Position();
    // The cheap range and angle tests come first and spare the raycast. sightAngle is the full
    // cone, so 120 allows 60 degrees to either side.
    return IsInRange(eye, sightDistance) &&
           Angle(transformSight->Forward(), transformTarget->Position() - eye) < sightAngle / 2 &&
           RayReachesTarget(eye, sightDistance, sightLayer);
}

bool AI_Vision::SensesTarget() {
    const Vec3 centre = transformObstacle->Position();
    if (!IsInRange(centre, obstacleDistance)) return false;
    // Refills the member list, which keeps its storage between frames.
    Physics::OverlapSphere(nearby, centre, obstacleDistance, obstacleLayer);
    return std::ranges::any_of(nearby, [this](const Collider* found) { return found->Owner().HasTag(tagTarget); }) &&
           RayReachesTarget(centre, obstacleDistance, obstacleLayer);
}

void CoverEyes::Describe(Type<CoverEyes>& type) { type.Base<StateBehaviour>().Field("between", &CoverEyes::between); }

void CoverEyes::OnStateUpdate(Animator& animator) {
    const float played = animator.NormalizedTime();
    // Written on each update, so the eyes open again within the state once the stretch has passed;
    // a time above 1 lies outside the default stretch.
    Vision().isEyesCovered = played >= between.x && played <= between.y;
}

// However the state ends, early or not, the eyes are open after it.
void CoverEyes::OnStateExit(Animator&) { Vision().isEyesCovered = false; }

}  // namespace tiptoe
