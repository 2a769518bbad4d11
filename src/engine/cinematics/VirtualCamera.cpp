/*
 * Works out the view of a virtual camera. Film eases the owner object towards its targets, then
 * lays sway over the result in the view it returns. Delegate lets an animator's state choose which
 * camera films.
 */
#include "engine/cinematics/VirtualCamera.h"

#include "engine/animation/Animator.h"
#include "engine/render/Running.h"

namespace tiptoe {
namespace {

/// A smooth wander within -1 to 1 on each axis, from waves whose periods never line up.
Vec3 Wander(float phase) {
    const Vec3 slow = glm::sin(Vec3(2.1f, 2.7f, 1.7f) * phase + Vec3(0, 2, 4));
    const Vec3 fast = glm::sin(Vec3(5.3f, 4.3f, 6.1f) * phase + Vec3(1, 5, 3));
    // The weights add up to 3, so dividing by 3 keeps the sum within -1 to 1.
    return (2.f * slow + fast) / 3.f;
}

/// Keeps the turning out of step with the moving.
constexpr float kTurnPhaseLead = 17;

}  // namespace

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain).Field("frequencyGain", &CameraNoise::frequencyGain);
    type.Field("position", &CameraNoise::position).Field("rotation", &CameraNoise::rotation);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority).Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Field("follow", &VirtualCamera::follow).Field("followOffset", &VirtualCamera::followOffset);
    type.Field("lookAt", &VirtualCamera::lookAt).Field("lookOffset", &VirtualCamera::lookOffset);
    type.Field("damping", &VirtualCamera::damping).Field("noise", &VirtualCamera::noise);
}

void VirtualCamera::OnEnable() { Running<VirtualCamera>::Add(this); }

void VirtualCamera::OnDisable() { Running<VirtualCamera>::Remove(this); }

CameraView VirtualCamera::Film(float seconds, bool goingLive) {
    Object& mount = Owner();
    // The share of the remaining way covered this frame: with a damping of 0.5, a step of 0.1 s
    // covers 1 - exp(-0.2), about 0.18. Splitting the time into more frames covers the same way.
    // Zero damping must not reach the division.
    const float catchUp = goingLive || damping <= 0 ? 1 : 1 - std::exp(-seconds / damping);
    if (follow) {
        mount.SetPosition(Lerp(mount.Position(), follow->Position() + follow->DirectionToWorld(followOffset), catchUp));
    }
    if (lookAt) {
        // Aims from the place just moved to, so following has to come first. lookOffset stays
        // along the world's axes.
        const Quat aim = LookRotation(lookAt->Position() + lookOffset - mount.Position());
        mount.SetRotation(Slerp(mount.Rotation(), aim, catchUp));
    }
    // Summed up step by step, so a change of frequencyGain alters the pace without a jump.
    noisePhase += noise.frequencyGain * seconds;
    const Vec3 shift = Wander(noisePhase) * noise.position * noise.amplitudeGain;
    const Vec3 turn = Wander(noisePhase + kTurnPhaseLead) * noise.rotation * noise.amplitudeGain;
    // The sway goes into the view alone. Put into the object, it would feed the next frame's
    // easing.
    return {mount.Position() + mount.DirectionToWorld(shift), mount.Rotation() * Euler(turn), fieldOfView};
}

void StateDrivenCamera::Describe(Type<StateDrivenCamera>& type) {
    type.Base<VirtualCamera>();
    type.Field("animator", &StateDrivenCamera::animator).Field("cameras", &StateDrivenCamera::cameras);
}

VirtualCamera& StateDrivenCamera::Delegate() {
    if (!animator) return *this;
    const auto found = cameras.find(animator->StateName());
    // An entry whose reference is empty counts as no entry.
    return found != cameras.end() && found->second ? *found->second : *this;
}

}  // namespace tiptoe
