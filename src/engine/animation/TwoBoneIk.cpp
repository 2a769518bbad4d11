/*
 * Turns the two bones of a limb so that its tip lands on a goal, by solving the triangle of both
 * bone lengths and the distance to the goal. Lengths are measured afresh in each pose from the
 * local positions.
 */
#include "engine/animation/TwoBoneIk.h"

namespace tiptoe {
namespace {

/// The angle of a triangle between two sides, in radians; 0 or a half turn when the sides make no triangle.
float AngleBetween(float a, float b, float opposite) {
    if (a * b <= 0) return 0;
    // By the law of cosines, sides 3 and 4 opposite 5 give acos(0), a quarter turn. Two bones of
    // length 1 with a goal 3 away give 1.5 and -3.5, clamped to angles of 0 and pi, so the limb
    // lies straight.
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f));
}

}  // namespace

void TwoBoneIk::Describe(Type<TwoBoneIk>& type) {
    type.Field("tip", &TwoBoneIk::tip).Field("bend", &TwoBoneIk::bend).Field("target", &TwoBoneIk::target);
    type.Field("rotationWeight", &TwoBoneIk::rotationWeight);
}

bool TwoBoneIk::HasLimb() const {
    // The lower bone, the upper bone and the object they hang on, whose space OnPose measures in.
    constexpr int kAncestorsNeeded = 3;
    const Object* joint = tip.Get();
    for (int i = 0; joint && i < kAncestorsNeeded; ++i) joint = joint->Parent();
    return joint != nullptr;
}

void TwoBoneIk::OnPose() {
    if (!HasLimb()) return;
    const Object& goal = target ? *target : Owner();
    Object& lower = *tip->Parent();
    Object& upper = *lower.Parent();

    const Vec3 reach = upper.Parent()->PointToLocal(goal.Position()) - upper.LocalPosition();
    const float upperLength = Length(lower.LocalPosition());
    const float lowerLength = Length(tip->LocalPosition());
    const float distance = Length(reach);
    if (!IsFinite(reach)) return;

    const Vec3 hinge = Normalized(glm::cross(-kUp, bend));
    const Quat lift = glm::angleAxis(AngleBetween(upperLength, distance, lowerLength), hinge);
    // The lift tilts the bone towards `bend` first, then the swing aims it at the goal. With both
    // bones and the distance at 1 the lift is 60 degrees, and the lower bone folds back by 120.
    upper.SetLocalRotation(FromToRotation(-kUp, reach) * lift);
    lower.SetLocalRotation(glm::angleAxis(AngleBetween(upperLength, lowerLength, distance) - kPi, hinge));
    if (rotationWeight > 0) tip->SetRotation(Slerp(tip->Rotation(), goal.Rotation(), rotationWeight));
}

void TwoBoneIk::OnCheckContent() {
    if (!HasLimb()) Mistake("the tip must hang on two bones, and those on something");
}

}  // namespace tiptoe
