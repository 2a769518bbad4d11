#pragma once

#include "engine/render/draw/Piece.h"
#include "engine/render/draw/View.h"

namespace tiptoe {

/// A small depth picture of the big faces in view, drawn on the CPU, that tells what walls hide.
class OcclusionBuffer {
public:
    void Begin(const View& view);
    void Add(const Triangle& triangle);
    /// Whatever lies behind a rectangle of the picture, given in shares of its width and height from its bottom left,
    /// as what is drawn over the picture hides it.
    void Hide(Vec2 low, Vec2 high);
    bool Hides(const Bounds& box) const;
    /// Whether any of the box lies within the view.
    bool Sees(const Bounds& box) const { return view->Touches(box); }

private:
    static constexpr int kWidth = 160, kHeight = 90;

    /// The pixel, and 1 over the distance.
    static Vec3 ToPixel(Vec4 clip);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    const View* view = nullptr;
    /// 1 over the distance of the nearest face; 0 where there is none.
    std::array<float, kWidth * kHeight> nearness{};
};

}  // namespace tiptoe
