/*
 * Switches a camera between drawing to the screen and drawing into a texture that the image on the
 * same object displays. Every late update chooses the state anew and Show applies it, so Show has
 * to bear being called repeatedly in the same state.
 */
#include "engine/ui/CameraView.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Running.h"

namespace tiptoe {

void CameraView::Describe(Type<CameraView>& type) { type.Field("camera", &CameraView::camera); }

void CameraView::OnCreate() {
    // Noted before Show first paints the image white, so that it can be put back.
    if (const Image* image = Owner().Get<Image>()) ownColor = image->color;
}

void CameraView::OnLateUpdate() {
    const auto drawsBeneath = [this](const Camera* other) { return other != camera.Get() && !other->targetTexture; };
    Show(camera && std::ranges::any_of(Running<Camera>::All(), drawsBeneath));
}

void CameraView::OnDisable() { Show(false); }

void CameraView::Show(bool onImage) {
    Image* image = Owner().Get<Image>();
    if (!image || !camera) return;
    if (!onImage) {
        // Takes back only its own texture; a target that other code has set since stays.
        if (camera->targetTexture && camera->targetTexture == picture) camera->targetTexture = {};
        // Without a picture the image still has its own texture, which must not be cleared.
        if (picture) image->SetTexture({});
        image->color = ownColor;
        picture = {};
        return;
    }
    const Device& device = Device::Current();
    // A change of screen size replaces the picture; otherwise it is reused from frame to frame.
    if (!picture || picture->Width() != device.screenWidth || picture->Height() != device.screenHeight) {
        picture = Texture::Blank(device.screenWidth, device.screenHeight);
        if (camera->background == Camera::Background::Keep) {
            image->SetTexture(picture);
        } else {
            image->SetOpaqueTexture(picture);
        }
    }
    camera->targetTexture = picture;
    image->color = kWhite;
    image->keepAspect = false;
}

}  // namespace tiptoe
