#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;

/// What a brain gives its camera.
struct CameraView {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

/// The sway of a hand-held camera; with high gains, a shake.
struct CameraNoise {
    static void Describe(Type<CameraNoise>& type);

    float amplitudeGain = 0;
    float frequencyGain = 1;
    // The widest swing at a gain of 1, in metres and degrees along the camera's own axes.
    Vec3 position{0.03f, 0.03f, 0};
    Vec3 rotation{1.2f, 1.2f, 0.6f};
};

/// A place to film from. It draws nothing: a `CameraBrain` gives the view of the live one to a real camera.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// The camera that films when this one is chosen.
    virtual VirtualCamera& Delegate() { return *this; }
    /// Follows and aims for one frame. On going live it does so without damping.
    CameraView Film(float seconds, bool goingLive);

    /// Of the running cameras the highest is live, and of equals the one switched on last.
    int priority = 10;
    float fieldOfView = 60;
    Ref<Object> follow;
    /// Turns with the followed object.
    Vec3 followOffset{0};
    Ref<Object> lookAt;
    Vec3 lookOffset{0};
    /// Seconds by which following and aiming lag behind.
    float damping = 0;
    CameraNoise noise;

private:
    float noisePhase = 0;
};

/// Hands over to one of several cameras by the state of an animator.
class StateDrivenCamera : public VirtualCamera {
public:
    static void Describe(Type<StateDrivenCamera>& type);

    VirtualCamera& Delegate() override;

    Ref<Animator> animator;

private:
    /// By state name. In any other state it films by itself.
    NameMap<Ref<VirtualCamera>> cameras;
};

}  // namespace tiptoe
