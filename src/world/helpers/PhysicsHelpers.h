#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Rigidbody;

/// Gives each of a group of bodies a push and a spin of its own scattered strength.
class Add_Force : public Component {
public:
    static void Describe(Type<Add_Force>& type);

    void StartAddForce();
    void ResetForced() { forced = false; }

private:
    bool once = true, disableIsKinematic = false, forced = false;
    Vec3 direction = kForward, rotatation = kUp;
    float forceDirection = 0, forceRotatation = 0;
    /// Percent.
    float forceDirectionScatter = 0, forceRotatationScatter = 0;
    List<Ref<Rigidbody>> rigidbodyArray;
};

/// Pulls its body toward a point with a steady force.
class MoveDynamicObject : public Component {
public:
    static void Describe(Type<MoveDynamicObject>& type);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Vec3 targetPosition;
    float speed = 10;
    Ref<Rigidbody> rb;
};

class ResetPhysics : public Component {
public:
    static void Describe(Type<ResetPhysics>& type);

    /// Brings its body to rest.
    void ResetPhysicsObject();
};

/// Takes objects out of the physics after a delay: their mesh colliders become triggers and their bodies kinematic.
class SetIsTriggerIsKinematic : public Component {
public:
    static void Describe(Type<SetIsTriggerIsKinematic>& type);

    void ToggleIsTriggerIsKinematic(bool on);
    void SetEnableIsTriggerIsKinematic();
    void SetDisableTrigger();
    void ResetTimer();

private:
    void SetTriggers(bool isTrigger);

    List<Ref<Object>> obj;
    float timer = 0;
};

/// Puts a hinged part back in its starting pose whenever it is enabled or disabled.
class HingeJointController : public Component {
public:
    static void Describe(Type<HingeJointController>& type);

    void OnEnable() override { PutBack(); }
    void OnDisable() override { PutBack(); }

private:
    void PutBack();

    Ref<Object> _hingeJoint;
    Vec3 startPosition, startRotation;
};

}  // namespace tiptoe
