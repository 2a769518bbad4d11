#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

namespace tiptoe {

/// A ribbon through points of the world that turns its face to the camera, or lies flat.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    /// The width at a share of the way from the first point to the last.
    float WidthAt(float share) const { return width * widthCurve.Evaluate(share); }
    void SetWidths(float start, float end);

    List<Vec3> points;
    float width = 0.02f;
    Curve widthCurve{{{0, 1}}};
    bool liesFlat = false;

private:
    const Mesh& Shape(const View& view) override;
    bool FacesView() const override { return true; }

    Mesh mesh;
};

}  // namespace tiptoe
