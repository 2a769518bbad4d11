#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/render/ScreenRect.h"

namespace tiptoe {

/// One look at the world.
struct View {
    View(const Mat4& viewMatrix, const Mat4& projection, Vec2 pixels);

    /// Whether any of the box may lie within the picture.
    bool Touches(const Bounds& box) const;
    /// The pixels that the box may cover; the whole picture if some of it lies behind the eye.
    ScreenRect OnScreen(const Bounds& box) const;
    /// Roughly how many pixels across the box appears.
    float PixelsAcross(const Bounds& box) const;

    Mat4 viewProjection;
    Vec3 eye, right, up, forward;
    Vec2 pixels;
    bool perspective;
    /// Its projection is mirrored, which turns triangles the other way round.
    bool flipped;

private:
    float pixelsPerMetre;
    std::array<Vec4, 6> planes;
};

/// What a quality level buys.
struct Quality {
    static Quality Current();

    int samples;
    /// The side of the sun's shadow map; 0 for none.
    int shadowSize;
    /// Soft edges on shadows, and shadows of things that move.
    bool fineShadows;
    bool sunIndoors;
    /// Highlights on glossy surfaces, and smoother patterns.
    bool fineSurfaces;
    /// Things that appear smaller are left out.
    float leastPixels;
    /// The same, for things in a room that the eye is not in, which are seen through a door or a window.
    float leastPixelsInOtherRooms = 0;
    /// The share of the screen's width and height that the world is drawn at, before it is stretched over the screen.
    float renderScale = 1;
    /// A moving thing that appears smaller, in the pixels drawn, is drawn from its plain model if it has one.
    float plainBelowPixels = 0;
};

}  // namespace tiptoe
