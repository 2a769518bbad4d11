#pragma once

#include "engine/ui/Image.h"

namespace tiptoe {

class Camera;

/// Shows a camera's picture on its object's image, at the screen's size, so that only what lies above this canvas
/// lies over that view, while the world of other cameras is drawn beneath it. With no other camera drawing to the
/// screen, the camera draws there itself and the image keeps its own look.
class CameraView : public Component {
public:
    static void Describe(Type<CameraView>& type);
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<Camera> camera;

private:
    void Show(bool onImage);

    Color ownColor;
    Asset<Texture> picture;
};

}  // namespace tiptoe
