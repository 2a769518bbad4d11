/*
 * Turns a character's head toward a target on top of the animation. HeadLookAt chooses the target
 * and fades its weight in the update, then bends the bones in the late update, passing to the next
 * bone what the previous one could not turn. The late update also records whether the target lies
 * within the head's widest look, which the next fade reads. AI_LookAt does a simpler version with
 * one bone, a capped turn and a weight.
 */
#include "characters/framework/HeadLookAt.h"

#include "characters/framework/AI_Vision.h"
#include "characters/mom/Mom.h"

namespace tiptoe {

namespace {

constexpr float kFadeRate = 5, kOneBoneFadeRate = 2, kWidestLook = 120;

Vec3 AxisOf(const Object& bone, FwdDirection direction) {
    const int index = static_cast<int>(direction);
    Vec3 local(0);
    // The enum lists the three positive axes and then the negative ones, so MINUS_Y_AXIS, value 4,
    // gives index 1 and the sign -1.
    local[index % 3] = index < 3 ? 1 : -1;
    return bone.DirectionToWorld(local);
}

// Not of unit length: this is the axis scaled by the sine of half the turn.
Vec3 TurnAxis(Quat turn) { return {turn.x, turn.y, turn.z}; }

// Rounding can push w just past 1, where acos has no result, hence the clamp.
float TurnDegrees(Quat turn) { return Degrees(2 * std::acos(std::clamp(turn.w, -1.f, 1.f))); }

}  // namespace

void HeadLookAtData::Describe(Type<HeadLookAtData>& type) {
    using T = HeadLookAtData;
    type.Field("m_Bone", &T::m_Bone).Field("m_RotationLimit", &T::m_RotationLimit);
    type.Field("m_RotateAroundUpVectorWeight", &T::m_RotateAroundUpVectorWeight)
        .Field("m_ResetToDefaultRotation", &T::m_ResetToDefaultRotation);
    type.Field("m_ForwardAxis", &T::m_ForwardAxis).Field("m_ParentBoneForwardAxis", &T::m_ParentBoneForwardAxis);
}

void HeadLookAtData::CheckJointRotation() const {
    if (m_RotationLimit <= 0) Log::Warning("Joint limit is zero or negative. No rotation will take effect");
}

void HeadLookAt::Describe(Type<HeadLookAt>& type) {
    using T = HeadLookAt;
    type.Field("_AI_Vision", &T::_AI_Vision)
        .Field("target", &T::target)
        .Field("playerTarget", &T::playerTarget)
        .Field("currentTarget", &T::currentTarget);
    type.Field("m_UpVector", &T::m_UpVector)
        .Field("m_Weight", &T::m_Weight)
        .Field("m_LookAtBlendSpeed", &T::m_LookAtBlendSpeed);
    type.Field("m_BlendSpeed", &T::m_BlendSpeed)
        .Field("m_LookAtBones", &T::m_LookAtBones)
        .Field("isGlobal", &T::isGlobal);
    type.Field("isLookAtEnable", &T::isLookAtEnable)
        .Field("isLookAtPlayer", &T::isLookAtPlayer)
        .Field("isLookAtTarget", &T::isLookAtTarget);
    type.Field("isForceLookAtTarget", &T::isForceLookAtTarget).Field("isForceLookAtPlayer", &T::isForceLookAtPlayer);
    type.Operation("SetEnableLookAt", &T::SetEnableLookAt).Operation("SetCurrentTarget", &T::SetCurrentTarget);
}

void HeadLookAt::OnStart() {
    mom = Mom::Instance();
    for (HeadLookAtData& bone : m_LookAtBones) {
        // One missing bone makes the whole chain invalid, and it is never made valid again here.
        m_IsValid &= static_cast<bool>(bone.m_Bone);
        if (!bone.m_Bone) continue;
        bone.m_DefaultRotation = bone.lastFrame = bone.m_Bone->LocalRotation();
        bone.CheckJointRotation();
    }
}

void HeadLookAt::OnUpdate() {
    if (!isGlobal) return;
    // Being seen in the dark does not draw the look.
    if (_AI_Vision) isLookAtPlayer = _AI_Vision->isTargetInSight && !(mom && mom->isPlayerInDark);
    // With the player behind the head, the target is kept while the weight fades out.
    if (!Fade()) return;
    // Forced looking at the player wins over the rest. Otherwise sight wins over the chosen target
    // unless that target is forced or Mom is in practice.
    if (isForceLookAtPlayer || (!isForceLookAtTarget && isLookAtPlayer && !(mom && mom->isPractice))) {
        target = playerTarget;
    } else if (isLookAtTarget) {
        target = currentTarget;
    }
    if (!m_LookAtBones.empty()) Ramp();
}

bool HeadLookAt::Fade() {
    const bool wantsLook = isLookAtEnable && (isForceLookAtPlayer || isLookAtPlayer || isLookAtTarget);
    const bool isBehind = wantsLook && !isForceLookAtPlayer && isLookAtPlayer && !isPlayerInSight;
    // At 5 a second, a full fade takes 0.2 seconds.
    m_Weight = MoveTowards(m_Weight, wantsLook && !isBehind ? 1 : 0, kFadeRate * Time::Delta());
    return !isBehind;
}

void HeadLookAt::Ramp() {
    const float ramped = m_IsValid ? m_Weight + m_BlendSpeed * Time::Delta() : m_Weight;
    m_Weight = Clamp01(ramped);
    // Once the clamp has cut the weight at 0 or 1 the ramp is finished, so its speed is dropped.
    if (!m_IsValid || m_Weight != ramped) m_BlendSpeed = 0;
}

void HeadLookAt::OnLateUpdate() {
    if (!isGlobal || !target || m_LookAtBones.empty()) return;
    if (!m_IsValid)
        return Log::Warning("Missing bones in HeadLookAt component. Component won't work unless all bones are set");
    // Also while faded out, or a head that has once lost the player behind it would never find him again.
    const Object& head = *m_LookAtBones.front().m_Bone;
    isPlayerInSight = Angle(head.Forward(), target->Position() - head.Position()) <= kWidestLook;
    if (m_Weight <= 0) {
        // Follows the animation while faded out, so the next look starts from the current pose
        // instead of an old one.
        for (HeadLookAtData& bone : m_LookAtBones) bone.lastFrame = bone.m_Bone->LocalRotation();
        return;
    }
    for (const HeadLookAtData& bone : m_LookAtBones) {
        // Done before solving, because the solver takes the bones' present rotations as its
        // starting pose.
        if (bone.m_ResetToDefaultRotation) bone.m_Bone->SetLocalRotation(bone.m_DefaultRotation);
    }

    const int turned = SolveChain();
    // The stronger the look, the heavier the smoothing. With a blend speed of 5 and a frame of
    // 0.02 seconds, weight 1 moves a tenth of the way, weight 0.5 gives 0.55, and weight near 0
    // follows the animation almost at once.
    const float smoothing = Lerp(1, Clamp01(m_LookAtBlendSpeed * Time::Delta()), m_Weight);
    for (int i = 0; i < m_LookAtBones.Count(); ++i) {
        HeadLookAtData& bone = m_LookAtBones[i];
        // Bones the solver did not reach ease back to their animated rotation.
        bone.lastFrame = Slerp(bone.lastFrame, i < turned ? bone.blended : bone.m_Bone->LocalRotation(), smoothing);
        bone.m_Bone->SetLocalRotation(bone.lastFrame);
    }
}

Quat HeadLookAt::LookRotationFor(const HeadLookAtData& bone, Vec3 forward, Vec3 toTarget, Vec3 headForward) const {
    const Vec3 across = glm::cross(forward, toTarget);
    // Parallel or opposite directions have no cross product, so the up axis stands in; a target
    // directly behind then gives a level half turn.
    const Quat look = AngleAxis(Angle(forward, toTarget), Normalized(across) == Vec3(0) ? kUp : across);
    if (bone.m_RotateAroundUpVectorWeight <= 0) return look;
    // The sign says to which side the target lies, so the up vector turns the bone the same way as
    // the original axis.
    const float side = headForward.z * toTarget.x - headForward.x * toTarget.z >= 0 ? 1 : -1;
    return AngleAxis(TurnDegrees(look), Lerp(TurnAxis(look), side * m_UpVector, bone.m_RotateAroundUpVectorWeight));
}

// Walks from the head toward its ancestors and stops at the first bone that stays within its
// limit. Bones are left fully turned here, and the weighted result waits in blended for the late
// update to apply.
int HeadLookAt::SolveChain() {
    const HeadLookAtData& head = m_LookAtBones.front();
    const Vec3 goal = target->Position(), headForward = AxisOf(*head.m_Bone, head.m_ForwardAxis);
    Vec3 forward = headForward, toTarget = goal - head.m_Bone->Position();

    for (int count = 1;; ++count) {
        HeadLookAtData& data = m_LookAtBones[count - 1];
        Object& bone = *data.m_Bone;
        Quat look = LookRotationFor(data, forward, toTarget, headForward);
        float excess = 0;
        if (bone.Parent()) {
            const Vec3 axis = AxisOf(bone, data.m_ForwardAxis),
                       parentAxis = AxisOf(*bone.Parent(), data.m_ParentBoneForwardAxis);
            // The limit widens to the angle the animation already has, so an extreme pose is not
            // forced back. With a limit of 90, a bone 30 degrees off its parent and turned 80 more
            // would stand at 110; the excess is 20 and the turn is cut to 60.
            excess = Angle(parentAxis, look * axis) - std::max(data.m_RotationLimit, Angle(axis, parentAxis));
            if (excess > 0) look = AngleAxis(TurnDegrees(look) - excess, TurnAxis(look));
        }
        const Quat animated = bone.LocalRotation();
        // Applied at full strength, since the next bone needs to know where the head points after
        // this turn.
        bone.SetRotation(look * bone.Rotation());
        data.blended = Slerp(animated, bone.LocalRotation(), m_Weight);

        if (count == m_LookAtBones.Count()) return count;
        if (!bone.Parent())
            Log::Warning(
                "Warning Bone name doesn't have a parent. The rest of the HeadLookAt bone chain won't work after this "
                "bone!");
        // A bone without a parent has no excess either, so the chain also ends there.
        if (excess <= 0) return count;
        // The next bone turns what is left.
        const Vec3 eyes = head.m_Bone->Position(), next = m_LookAtBones[count].m_Bone->Position();
        toTarget = goal - next;
        // Runs from the next bone to the point the head now looks at, as far away as the goal, so
        // turning that line onto the goal also allows for the distance between bone and head.
        forward = eyes - next + Distance(eyes, goal) * AxisOf(*head.m_Bone, head.m_ForwardAxis);
    }
}

void AI_LookAt::Describe(Type<AI_LookAt>& type) {
    using T = AI_LookAt;
    type.Field("target", &T::target).Field("headTransform", &T::headTransform).Field("_AI_Vision", &T::_AI_Vision);
    type.Field("maxHeadAngle", &T::maxHeadAngle).Field("lookWeight", &T::lookWeight).Field("isLook", &T::isLook);
    type.Field("isTargetInSight", &T::isTargetInSight).Field("isLooking", &T::isLooking);
    type.Operation("LookAtOn", &T::LookAtOn).Operation("LookAtOff", &T::LookAtOff);
    type.Operation("SetTarget", &T::SetTarget).Operation("SetIsLooking", &T::SetIsLooking);
}

bool AI_LookAt::WantsToLook() {
    // Without a vision component the flag keeps the value others gave it.
    if (_AI_Vision) isTargetInSight = _AI_Vision->isTargetInSight;
    return isLook && (isTargetInSight || isLooking);
}

void AI_LookAt::OnLateUpdate() {
    const bool looks = WantsToLook();
    lookWeightCurrent = MoveTowards(lookWeightCurrent, looks ? lookWeight : 0, kOneBoneFadeRate * Time::Delta());

    const Vec3 forward = headTransform->Forward();
    // Aims at the position stored by the previous late update. A target 100 degrees off gives a
    // turn of 75 with the default cap.
    const Quat turn = RotateTowards({}, FromToRotation(forward, lastTarget - headTransform->Position()), maxHeadAngle);
    // The weight stops at lookWeight, so with 0.79 the head covers about four fifths of the turn
    // even when fully engaged.
    headTransform->SetRotation(Slerp(headTransform->Rotation(), LookRotation(turn * forward), lookWeightCurrent));
    lastTarget = target->Position();
}

}  // namespace tiptoe
