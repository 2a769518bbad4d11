#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Camera;

/// Mirrors a camera's picture, and turns the ears round so that left and right sound as they look.
class CameraMirror : public Component {
public:
    static void Describe(Type<CameraMirror>& type);

    void OnEnable() override;
    void OnDisable() override;

    void UpdateState();
    void ToggleMirrorX(bool on);
    void MirrorCameraX(bool on);
    void MirrorAudioListenerX(bool on);

private:
    Ref<Camera> targetCamera;
    Ref<Object> audioListenerTransform;
    bool mirrorX = false;
};

/// What a button calls to flip mirror mode.
class SwitchMirror : public Component {
public:
    static void Describe(Type<SwitchMirror>& type);

    void Switch();
};

/// Applies mirror mode's culling when its scene starts.
class InvertCullingOnStart : public Component {
public:
    static void Describe(Type<InvertCullingOnStart>& type);

    void OnStart() override;
    void ToggleCulling(bool on);
};

}  // namespace tiptoe
