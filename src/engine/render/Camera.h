#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace tiptoe {

/// Draws the world from its object's pose, looking along +Z. Screen points are pixels from the bottom left; viewport
/// points are 0 to 1 from there. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// What lies behind the things it draws. `Keep` clears only depth, and so draws over the cameras before it.
    enum class Background { Sky, Color, Keep };

    static void Describe(Type<Camera>& type);
    /// The running camera tagged "MainCamera", else the first that draws to the screen; null when there is none.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Of its target texture, or of the screen.
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }
    /// Whether the point lies in front of it and within the picture, hidden or not.
    bool HasInView(Vec3 point) const;

    /// From top to bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 400;
    /// Above 0 there is no perspective, and this is half the picture's height in metres.
    float orthographicSize = 0;
    /// Cameras draw in rising order of this.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    /// Swaps left and right. It goes with `RenderSettings::invertCulling`.
    bool mirrored = false;
    Asset<Texture> targetTexture;

private:
    /// Half the picture's width and height: in metres, at one metre's distance if there is perspective.
    Vec2 HalfExtent(float aspect) const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
};

}  // namespace tiptoe
