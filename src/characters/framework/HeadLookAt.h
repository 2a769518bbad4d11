#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class AI_Vision;
class Mom;

enum class FwdDirection { X_AXIS, Y_AXIS, Z_AXIS, MINUS_X_AXIS, MINUS_Y_AXIS, MINUS_Z_AXIS };

/// One bone of a look-at chain.
struct HeadLookAtData {
    static void Describe(Type<HeadLookAtData>& type);

    void CheckJointRotation() const;

    Ref<Object> m_Bone;
    /// Degrees from its parent's forward axis.
    float m_RotationLimit = 90;
    /// How far the axis of the turn is bent toward the chain's up vector, 0 to 1.
    float m_RotateAroundUpVectorWeight = 0;
    FwdDirection m_ForwardAxis = FwdDirection::Z_AXIS, m_ParentBoneForwardAxis = FwdDirection::Z_AXIS;
    bool m_ResetToDefaultRotation = false;
    /// Local rotations: at the start, as this frame wants it, and as the last frame left it.
    Quat m_DefaultRotation, blended, lastFrame;
};

/// Turns the head, and the neck and chest for what the head cannot, toward the player or a chosen point.
class HeadLookAt : public Component {
public:
    static void Describe(Type<HeadLookAt>& type);

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetEnableLookAt(bool isOn) { isLookAtEnable = isOn; }
    void SetCurrentTarget(Object* newTarget) { currentTarget = newTarget; }

    // States write these.
    Ref<Object> currentTarget;
    bool isLookAtEnable = false, isLookAtPlayer = false, isLookAtTarget = false;
    bool isForceLookAtTarget = false, isForceLookAtPlayer = false;

private:
    /// False when the player is seen but lies behind the head.
    bool Fade();
    void Ramp();
    /// Returns how many bones took part.
    int SolveChain();
    Quat LookRotationFor(const HeadLookAtData& bone, Vec3 forward, Vec3 toTarget, Vec3 headForward) const;

    Ref<Mom> mom;
    Ref<AI_Vision> _AI_Vision;
    Ref<Object> target, playerTarget;
    Vec3 m_UpVector = kUp;
    float m_Weight = 1, m_LookAtBlendSpeed = 5, m_BlendSpeed = 0;
    bool m_IsValid = true, isGlobal = false, isPlayerInSight = true;
    /// The head first, then its ancestors.
    List<HeadLookAtData> m_LookAtBones;
};

/// The same for one bone, without limits but a largest turn.
class AI_LookAt : public Component {
public:
    static void Describe(Type<AI_LookAt>& type);

    void OnLateUpdate() override;

    void LookAtOn() { isLook = true; }
    void LookAtOff() { isLook = false; }
    void SetTarget(Object* newTarget) { target = newTarget; }
    void SetIsLooking(bool looking) { isLooking = looking; }

    bool isTargetInSight = true;

protected:
    /// Also brings `isTargetInSight` up to date.
    virtual bool WantsToLook();

    Ref<Object> target, headTransform;
    bool isLooking = false;

private:
    Ref<AI_Vision> _AI_Vision;
    float maxHeadAngle = 75, lookWeight = 0.79f, lookWeightCurrent = 0;
    bool isLook = true;
    Vec3 lastTarget;
};

}  // namespace tiptoe
