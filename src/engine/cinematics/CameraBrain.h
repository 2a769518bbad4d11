#pragma once

#include "engine/cinematics/VirtualCamera.h"

namespace tiptoe {

/// A timeline's choice of camera, which holds over every priority.
struct Shot {
    Ref<VirtualCamera> camera;
    float blendSeconds = 0;
};

/// Gives its object and its `Camera` the view of the live virtual camera, blending when another goes live. Cameras
/// on the objects below it get the same field of view. With none it stays where it is.
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// The latest shot begun and not yet ended is what every brain shows.
    static void BeginShot(const Shot& shot);
    static void EndShot(const Shot& shot);

    void OnEnable() override;
    void OnDisable() override;
    void OnCheckContent() override;

    VirtualCamera* Live() const { return live.Get(); }

private:
    struct Stage;

    Shot Choose() const;
    void Film();

    /// Seconds, for a change that no shot asked for.
    float defaultBlend = 1;
    bool realTime = false;

    Ref<VirtualCamera> live;
    /// What it showed last; nothing since it was switched on, so that it starts with a cut.
    std::optional<CameraView> shown;
    CameraView blendFrom;
    float blendSeconds = 0, blendElapsed = 0;
};

}  // namespace tiptoe
