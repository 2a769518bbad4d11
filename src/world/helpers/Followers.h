#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Rigidbody;

/// Takes over chosen axes of a target's position and rotation, every frame.
class TransformFollower : public Component {
public:
    static void Describe(Type<TransformFollower>& type);

    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Object> target;

protected:
    virtual void Follow() = 0;
    Vec3 WantedPosition() const;
    Quat WantedRotation() const;

    bool copyPositionX = true, copyPositionY = false, copyPositionZ = true;
    bool copyRotationX = false, copyRotationY = false, copyRotationZ = false;

private:
    bool lateUpdate = false;
};

class CopyTransformTarget : public TransformFollower {
public:
    static void Describe(Type<CopyTransformTarget>& type);

private:
    void Follow() override;

    float delayUpdate = 0;
    /// When the next copy is due.
    float timer = 0;
};

class CopySmoothTransformTarget : public TransformFollower {
public:
    static void Describe(Type<CopySmoothTransformTarget>& type);

    /// "X", "Y" or "Z"; anything else changes nothing.
    void EnableRotationAxisName(std::string_view nameAxis) { SetRotationAxis(nameAxis, true); }
    void DisableRotationAxisName(std::string_view nameAxis) { SetRotationAxis(nameAxis, false); }

private:
    void Follow() override;
    void SetRotationAxis(std::string_view nameAxis, bool copied);

    /// The share of the gap that it closes in a second.
    float smoothTime = 0.3f;
};

/// Carries its object to a target in an arc, turning and scaling it on the way; its body is kinematic meanwhile.
class TransformationToTarget : public Component {
public:
    static void Describe(Type<TransformationToTarget>& type);

    void OnStart() override;
    void OnUpdate() override;

    void ToPosition() { Begin(isCompleteMove); }
    void ToRotation() { Begin(isCompleteRotate); }
    void ToScale() { Begin(isCompleteScale); }
    void ToAllTransform();
    void ToPositionToRotation();
    /// How much of the climb is done; all of it when there is none to do.
    static float NormalizeYPosition(float currentY, float targetY, float startY);

private:
    void Begin(bool& isComplete);
    void Move(float step);

    Ref<Object> target;
    float speed = 0;
    Ref<Rigidbody> rb;
    bool isCompleteMove = true, isCompleteRotate = true, isCompleteScale = true;
    /// The sideways speed over the course of the climb.
    Curve moveXZCurve{{{0, 1}}};
    float normalizedDifference = 0, startYPosition = 0;
};

/// Marks where a parent last knew the player to be.
class SetLastPositionPlayer : public Component {
public:
    static void Describe(Type<SetLastPositionPlayer>& type);

    void OnStart() override { lastPlayerTransform = Owner(); }
    /// To the nearest place where a parent can stand.
    void MoveWaypointToPlayer();

    Ref<Object> lastPlayerTransform;

private:
    Ref<Object> player;
    float maxDistance = 10;
};

}  // namespace tiptoe
