#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiElement.h"

namespace tiptoe {

/// The way an image's filled share grows; the round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Fills its object's rectangle with a rounded box or a sprite.
class Image : public UiElement {
public:
    static void Describe(Type<Image>& type);

    /// Shows a texture, such as a camera's or a video's; an empty one goes back to the plain box.
    void SetTexture(Asset<Texture> texture);
    /// Shows a picture that covers every pixel, such as that of a camera with a background of its own.
    void SetOpaqueTexture(Asset<Texture> texture);
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { Change(raycastTarget, on); }

    bool CatchesPointer() const override { return raycastTarget; }
    void Paint(Painter& painter) override;
    /// Where in its own space it paints nothing but opaque colour, smoothed edges and rounded corners left out; if
    /// anywhere.
    std::optional<Area> OpaqueArea() const;

    Asset<Sprite> sprite;
    Color color;                       ///< Multiplies the sprite's.
    std::optional<Color> bottomColor;  ///< Makes the box a gradient.
    float radius = 0;
    float border = 0;  ///< Inside a box's edge, around an icon's.
    Color borderColor = Theme::kInk;
    float lip = 0;     ///< A darker edge below the box, which makes it look thick. A pressed control sinks into it.
    float shadow = 0;  ///< How far below it its shadow falls.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool keepAspect = true;

private:
    void PaintWhole(Painter& painter, const Area& area) const;
    void PaintBox(Painter& painter, Area area) const;
    void PaintPie(Painter& painter, const Area& area) const;

    bool raycastTarget = true;
    bool opaquePicture = false;
};

}  // namespace tiptoe
