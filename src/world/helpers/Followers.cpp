/*
 * Moves an object after another, by copying the pose, by easing towards it or by a one-off
 * transition, and puts a waypoint on the navigation mesh near the player. The TransformFollower
 * base picks the update pass and works out the wanted pose axis by axis; Follow in its subclasses
 * decides how that pose is taken on. TransformationToTarget instead runs move, turn and scaling
 * side by side, each until its completion flag is set, with the Rigidbody kinematic meanwhile.
 */
#include "world/helpers/Followers.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

constexpr float kSidewaysShare = 0.4f;
// A blend by shares comes ever closer without landing, so turn and scaling need a gap that counts
// as done.
constexpr float kArrivedWithin = 0.05f, kTurnedWithin = 10, kScaledWithin = 0.01f;

/// A normalised linear blend, the short way round.
Quat Blend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so at a negative dot product the
    // flipped `to` is the nearer one. The clamp stops a long frame from overshooting: a share of
    // 1.3 becomes 1.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(share)));
}

}  // namespace

void TransformFollower::Describe(Type<TransformFollower>& type) {
    using T = TransformFollower;
    type.Field("target", &T::target).Field("lateUpdate", &T::lateUpdate);
    type.Field("copyPositionX", &T::copyPositionX)
        .Field("copyPositionY", &T::copyPositionY)
        .Field("copyPositionZ", &T::copyPositionZ);
    type.Field("copyRotationX", &T::copyRotationX)
        .Field("copyRotationY", &T::copyRotationY)
        .Field("copyRotationZ", &T::copyRotationZ);
}

void TransformFollower::OnUpdate() {
    if (!lateUpdate) Follow();
}

void TransformFollower::OnLateUpdate() {
    if (lateUpdate) Follow();
}

Vec3 TransformFollower::WantedPosition() const {
    // Copied axes come from the target, the rest from the object itself: with X and Z on, (1, 2,
    // 3) and a target at (7, 8, 9) give (7, 2, 9).
    return glm::mix(Owner().Position(), target->Position(), glm::bvec3(copyPositionX, copyPositionY, copyPositionZ));
}

Quat TransformFollower::WantedRotation() const {
    const glm::bvec3 copied(copyRotationX, copyRotationY, copyRotationZ);
    // With no axis copied the rotation passes through as it is, without a trip through Euler
    // angles.
    return glm::any(copied) ? Euler(glm::mix(Owner().WorldEuler(), target->WorldEuler(), copied)) : Owner().Rotation();
}

void CopyTransformTarget::Describe(Type<CopyTransformTarget>& type) {
    type.Base<TransformFollower>().Field("delayUpdate", &CopyTransformTarget::delayUpdate);
}

void CopyTransformTarget::Follow() {
    // A delay of 0 follows at every call. Otherwise the next due time counts from this update, so
    // 0.5 gives at most about two updates a second.
    if (delayUpdate != 0 && Time::Now() < timer) return;
    timer = Time::Now() + delayUpdate;
    Owner().SetPose(WantedPosition(), WantedRotation());
}

void CopySmoothTransformTarget::Describe(Type<CopySmoothTransformTarget>& type) {
    using T = CopySmoothTransformTarget;
    type.Base<TransformFollower>().Field("smoothTime", &T::smoothTime);
    type.Operation("EnableRotationAxisName", &T::EnableRotationAxisName)
        .Operation("DisableRotationAxisName", &T::DisableRotationAxisName);
}

void CopySmoothTransformTarget::Follow() {
    // `smoothTime` acts as a rate, so a larger one follows faster: 5 at a frame of 0.02 s closes a
    // tenth of the remaining gap.
    const float share = smoothTime * Time::Delta();
    Owner().SetPose(Lerp(Owner().Position(), WantedPosition(), share),
                    Blend(Owner().Rotation(), WantedRotation(), share));
}

void CopySmoothTransformTarget::SetRotationAxis(std::string_view nameAxis, bool copied) {
    if (nameAxis == "X") copyRotationX = copied;
    if (nameAxis == "Y") copyRotationY = copied;
    if (nameAxis == "Z") copyRotationZ = copied;
}

void TransformationToTarget::Describe(Type<TransformationToTarget>& type) {
    using T = TransformationToTarget;
    type.Field("target", &T::target).Field("speed", &T::speed).Field("moveXZCurve", &T::moveXZCurve);
    type.Field("isCompleteMove", &T::isCompleteMove).Field("isCompleteRotate", &T::isCompleteRotate);
    type.Field("isCompleteScale", &T::isCompleteScale).Field("startYPosition", &T::startYPosition);
    type.Operation("ToPosition", &T::ToPosition)
        .Operation("ToRotation", &T::ToRotation)
        .Operation("ToScale", &T::ToScale);
    type.Operation("ToAllTransform", &T::ToAllTransform).Operation("ToPositionToRotation", &T::ToPositionToRotation);
}

void TransformationToTarget::OnStart() { rb = Owner().Get<Rigidbody>(); }

void TransformationToTarget::Begin(bool& isComplete) {
    if (rb) rb->SetKinematic(true);
    isComplete = false;
}

void TransformationToTarget::ToAllTransform() {
    ToPosition();
    ToRotation();
    ToScale();
}

void TransformationToTarget::ToPositionToRotation() {
    // Taken before the movement starts, so that Move measures its progress from this height.
    startYPosition = Owner().Position().y;
    ToPosition();
    ToRotation();
}

float TransformationToTarget::NormalizeYPosition(float currentY, float targetY, float startY) {
    // Equal heights would divide by zero, so they count as full progress. From 1 to 3, a height of
    // 2 gives 0.5; nothing clamps the result.
    return targetY == startY ? 1 : (currentY - startY) / (targetY - startY);
}

void TransformationToTarget::OnUpdate() {
    const float step = speed * Time::Delta();
    if (!isCompleteMove) Move(step);
    if (!isCompleteRotate) {
        Owner().SetRotation(Blend(Owner().Rotation(), target->Rotation(), step));
        isCompleteRotate = Angle(Owner().Rotation(), target->Rotation()) < kTurnedWithin;
    }
    if (!isCompleteScale) {
        // Tested before the step, so the last one uses share 1 and lands on the target scale; the
        // rotation is tested after its step and keeps its small remainder.
        isCompleteScale = Distance(Owner().LocalScale(), target->LocalScale()) < kScaledWithin;
        Owner().SetLocalScale(Lerp(Owner().LocalScale(), target->LocalScale(), isCompleteScale ? 1 : step));
    }
    if (isCompleteMove && isCompleteRotate && isCompleteScale && rb) rb->SetKinematic(false);
}

void TransformationToTarget::Move(float step) {
    const Vec3 goal = target->Position();
    Vec3 position = Owner().Position();
    normalizedDifference = NormalizeYPosition(position.y, goal.y, startYPosition);
    position.y = MoveTowards(position.y, goal.y, step);
    // The height has already moved and the goal here takes that same height, so this step is
    // purely sideways. With a step of 0.5 and a curve value of 1 it covers at most 0.2.
    position = MoveTowards(position, {goal.x, position.y, goal.z},
                           kSidewaysShare * step * moveXZCurve.Evaluate(normalizedDifference));
    isCompleteMove = Distance(position, goal) < kArrivedWithin;
    Owner().SetPosition(isCompleteMove ? goal : position);
}

void SetLastPositionPlayer::Describe(Type<SetLastPositionPlayer>& type) {
    using T = SetLastPositionPlayer;
    type.Field("player", &T::player).Field("maxDistance", &T::maxDistance);
    type.Operation("MoveWaypointToPlayer", &T::MoveWaypointToPlayer);
}

// Both failures are logged or reported and leave the waypoint where it was.
void SetLastPositionPlayer::MoveWaypointToPlayer() {
    if (!player) return Mistake("Player reference is not set.");
    const std::optional<Vec3> place = Navigation::Sample(player->Position(), maxDistance);
    if (!place) return Log::Warning("Could not find a position on the NavMesh within maxDistance.");
    Owner().SetPosition(*place);
}

}  // namespace tiptoe
