/*
 * Paints a box, icon or picture into its object's frame. Paint settles the area, keeping a
 * picture's proportions where asked, and limits a part-filled image with cuts in the painter
 * before handing over to PaintWhole. That paints sprites made of shapes as silhouettes and layers,
 * and leaves everything else to PaintBox, which builds shadow, lip, face and border from back to
 * front. OpaqueArea paints nothing: it reports which part of a plain, full box hides what lies
 * behind it.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/ui/controls/Control.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {
namespace {

constexpr Color kLipShade{0.76f, 0.7f, 0.68f};
constexpr float kShadowBlur = 3;

// Holds the four straight directions only. Paint must send the round ones to PaintPie before it
// asks for a heading, or the index would run off the table.
Vec2 HeadingOf(FillDirection direction) {
    constexpr Vec2 kHeadings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return kHeadings[int(direction)];
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite).Field("color", &Image::color).Field("bottomColor", &Image::bottomColor);
    type.Field("radius", &Image::radius).Field("border", &Image::border).Field("borderColor", &Image::borderColor);
    type.Field("lip", &Image::lip).Field("shadow", &Image::shadow).Field("keepAspect", &Image::keepAspect);
    type.Field("fill", &Image::fill).Field("fillDirection", &Image::fillDirection);
    type.Property("raycastTarget", &Image::IsRaycastTarget, &Image::SetRaycastTarget);
}

void Image::SetTexture(Asset<Texture> texture) {
    sprite = texture ? Sprite::Of(std::move(texture)) : nullptr;
    opaquePicture = false;
}

void Image::SetOpaqueTexture(Asset<Texture> texture) {
    SetTexture(std::move(texture));
    // This has to follow SetTexture, which clears the flag. With an empty texture there is no
    // sprite and the flag stays false.
    opaquePicture = bool(sprite);
}

void Image::Paint(Painter& painter) {
    if (fill <= 0 || color.a <= 0) return;
    // A sprite that only colours the box reports an aspect of 1, so without the HasPicture test it
    // would squeeze the box into a square.
    const bool fitted = sprite && sprite->HasPicture() && keepAspect;
    const Area area = fitted ? Frame().area.Fitting(sprite->Aspect()) : Frame().area;
    // Relies on the two round directions coming last in the enum.
    if (fill < 1 && fillDirection >= FillDirection::Clockwise) return PaintPie(painter, area);
    if (fill < 1) {
        // The front moves along the heading from one edge to the other: at a fill of 0.25, Right
        // puts it at 0.25 of the width and Left at 0.75. The cut's second point lies a quarter
        // turn anticlockwise from the heading, which leaves the filled part on the line's left.
        const Vec2 heading = HeadingOf(fillDirection), front = area.At(0.5f + heading * (fill - 0.5f));
        painter.Cut(front, front + Vec2(-heading.y, heading.x));
    }
    PaintWhole(painter, area);
}

/// A slice of more than half is painted as two, since only one of up to half lies between two lines.
void Image::PaintPie(Painter& painter, const Area& area) const {
    // Spokes are counted anticlockwise from the top, in turns. A clockwise slice therefore starts
    // at its far end, -fill, and sweeps back up to the top.
    const float start = fillDirection == FillDirection::Clockwise ? -fill : 0;
    const auto spoke = [&](float turns) {
        const float angle = (start + turns) * 2 * kPi;
        return area.Centre() + Vec2(-std::sin(angle), std::cos(angle));
    };
    // A fill of 0.75 takes two passes: the first paints a half with one cut, the second starts at
    // 0.5 and needs another cut at 0.75. Uncut keeps the first pass's line from limiting the
    // second.
    for (float from = 0; from < fill; from += 0.5f) {
        painter.Cut(area.Centre(), spoke(from));
        if (fill < from + 0.5f) painter.Cut(spoke(fill), area.Centre());
        PaintWhole(painter, area);
        painter.Uncut();
    }
}

std::optional<Area> Image::OpaqueArea() const {
    // Only a plain box, wholly filled.
    const bool opaque = color.a >= 1 && (!bottomColor || bottomColor->a >= 1) && Frame().alpha >= 1;
    if ((sprite && !opaquePicture) || fill < 1 || !opaque) return std::nullopt;
    constexpr float kSmoothedEdge = 2;
    // The largest rectangle within the round corners has its own corners on their arcs.
    const float cornerDepth = radius * (1 - std::numbers::sqrt2_v<float> / 2);
    // A radius of 10 gives a corner depth of about 2.9, so each side moves in by about 4.9.
    Area area = Frame().area.Inset(cornerDepth + kSmoothedEdge);
    // The lip below is darker, and a pressed control sinks into it.
    area.low.y += lip;
    if (area.IsEmpty()) return std::nullopt;
    return area;
}

void Image::PaintWhole(Painter& painter, const Area& area) const {
    if (!sprite || !sprite->HasShapes()) return PaintBox(painter, area);
    const Color rim = borderColor.WithAlpha(borderColor.a * color.a);
    // Under a bordered icon the silhouette below takes the border's colour, and only a borderless
    // one gets the theme's shadow.
    const Color shade = border > 0 ? rim : Theme::kShadow.WithAlpha(Theme::kShadow.a * color.a);
    if (shadow > 0) sprite->PaintSilhouette(painter, area.Moved({0, -shadow}), shade, border);
    if (border > 0) sprite->PaintSilhouette(painter, area, rim, border);
    sprite->PaintShapes(painter, area, color);
}

void Image::PaintBox(Painter& painter, Area area) const {
    const Color tint = sprite ? sprite->color : kWhite;
    const Color top = color * tint, bottom = bottomColor.value_or(color) * tint;
    // Sinking has moved everything down; the foot of the lip stays where it was.
    const float sunk = lip > 0 && Owner().Get<Control>() ? std::min(Frame().sink, lip) : 0;
    // With a lip of 6 and a sink of 4, the bottom edge goes back up by 4 and 2 of the lip stay
    // visible. The face then starts 2 above the foot instead of 6, so it has dropped by 4.
    area.low.y += sunk;
    if (shadow > 0) {
        // The shadow fades sooner than the box, through which it would show as a stain.
        const Color shade = Theme::kShadow.WithAlpha(Theme::kShadow.a * top.a * top.a * Frame().alpha * Frame().alpha);
        painter.Fill({area.Moved({0, -shadow}), radius, shade}, shadow * kShadowBlur);
    }
    if (lip > sunk) {
        // The foot reaches far enough up behind the face to be at full width where the face's
        // lower corners curve in, but never above the box's top.
        const Area foot{area.low, {area.high.x, std::min(area.high.y, area.low.y + 2 * radius + lip)}};
        painter.Fill({foot, radius, (border > 0 ? borderColor.WithAlpha(top.a) : bottom) * kLipShade});
        area.low.y += lip - sunk;
    }
    painter.Fill({area, radius, top, bottom, sprite && sprite->HasPicture() ? sprite->GetTexture().Get() : nullptr,
                  opaquePicture});
    painter.Stroke({area, radius, borderColor}, border);
}

}  // namespace tiptoe
