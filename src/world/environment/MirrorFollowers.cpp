/*
 * Carries mirror mode to a camera, the audio listener and the render settings. CameraMirror
 * follows InstanceManagerMirror while it is enabled and applies the mode through UpdateState,
 * whereas InvertCullingOnStart reads the mode once, at its start. SwitchMirror goes the other way
 * and asks the manager to flip it. The places that read or flip the mode check Instance first, so
 * without a manager they change nothing.
 */
#include "world/environment/MirrorFollowers.h"

#include "core/settings/InstanceManagerMirror.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace tiptoe {

void CameraMirror::Describe(Type<CameraMirror>& type) {
    type.Field("targetCamera", &CameraMirror::targetCamera);
    type.Field("audioListenerTransform", &CameraMirror::audioListenerTransform);
    type.Field("mirrorX", &CameraMirror::mirrorX);
    type.Operation("UpdateState", &CameraMirror::UpdateState).Operation("ToggleMirrorX", &CameraMirror::ToggleMirrorX);
    type.Operation("MirrorCameraX", &CameraMirror::MirrorCameraX);
    type.Operation("MirrorAudioListenerX", &CameraMirror::MirrorAudioListenerX);
}

void CameraMirror::OnEnable() { InstanceManagerMirror::Follow(this, &CameraMirror::UpdateState); }
void CameraMirror::OnDisable() { InstanceManagerMirror::Unfollow(this); }

void CameraMirror::UpdateState() {
    if (InstanceManagerMirror::Instance) ToggleMirrorX(InstanceManagerMirror::IsOn());
}

void CameraMirror::ToggleMirrorX(bool on) {
    mirrorX = on;
    MirrorCameraX(on);
    MirrorAudioListenerX(on);
}

void CameraMirror::MirrorCameraX(bool on) { targetCamera->mirrored = on; }

void CameraMirror::MirrorAudioListenerX(bool on) {
    const Vec3 angles = audioListenerTransform->LocalEuler();
    // Sets y outright instead of adding a half turn, so repeated calls give the same result. With
    // `on`, angles of (10, 0, 5) become (10, 180, 5); x and z are kept.
    audioListenerTransform->SetLocalEuler({angles.x, on ? 180 : 0, angles.z});
}

void SwitchMirror::Describe(Type<SwitchMirror>& type) { type.Operation("Switch", &SwitchMirror::Switch); }

void SwitchMirror::Switch() {
    if (InstanceManagerMirror::Instance) InstanceManagerMirror::Instance->InvertIsMirror();
}

void InvertCullingOnStart::Describe(Type<InvertCullingOnStart>& type) {
    type.Operation("ToggleCulling", &InvertCullingOnStart::ToggleCulling);
}

void InvertCullingOnStart::OnStart() {
    if (InstanceManagerMirror::Instance) ToggleCulling(InstanceManagerMirror::IsOn());
}

// This writes to the current render settings, not to anything owned by this component, so it
// reaches beyond this object.
void InvertCullingOnStart::ToggleCulling(bool on) { RenderSettings::Current().invertCulling = on; }

}  // namespace tiptoe
