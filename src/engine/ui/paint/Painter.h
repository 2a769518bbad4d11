#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/paint/Atlas.h"

namespace tiptoe {

class Texture;

/// Triangles in the order they are drawn.
struct DrawList {
    struct Vertex {
        Vec2 position, uv;
        Vec4 color;  ///< Multiplied by its alpha.
        float edge;  ///< Texels by which a distance field's shape is grown.
    };
    /// Triangles that share a picture; without one they read the atlas.
    struct Batch {
        Texture* texture;
        int first, count;
        /// It covers what lies below it, so it needs no blending.
        bool opaque = false;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// A rectangle with round corners, coloured from top to bottom or filled with a picture.
struct RoundedBox {
    Area area;
    float radius = 0;
    Color top, bottom = top;
    Texture* texture = nullptr;
    /// The texture has no see-through texel.
    bool opaqueTexture = false;
};

/// Turns boxes, glyphs and icons into triangles. It cuts them itself, so clipping works on any surface.
class Painter {
public:
    /// How what is painted next lands on the canvas.
    struct State {
        Placement placement;
        std::optional<Area> clip;  ///< In the canvas's space.
        float alpha = 1;
        float light = 0;  ///< Towards white above 0, towards black below.
    };

    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    void Clear();
    void Use(const State& state);
    /// Until the next `Use` or `Uncut`, keeps only what lies to the left of the line through two points.
    void Cut(Vec2 from, Vec2 to);
    void Uncut();

    /// `blur` widens the soft edge, for shadows.
    void Fill(const RoundedBox& box, float blur = 0);
    /// A band along the inside of the box's edge.
    void Stroke(const RoundedBox& box, float width);
    /// A shape from the atlas, with its own origin at `origin`, grown by `grow` all round.
    void Shape(const Atlas::Entry& entry, Vec2 origin, float unitsPerTexel, Color color, float grow = 0);
    /// A straight line with round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);

    Atlas& Shapes() { return atlas; }
    const DrawList& List() const { return list; }

private:
    static constexpr int kMostCornerSteps = 20;

    struct HalfPlane {
        Vec2 normal;
        float offset;
    };
    struct Contour {
        std::array<DrawList::Vertex, 4 * (kMostCornerSteps + 1)> points;
        int count = 0;
    };

    DrawList::Vertex VertexAt(Vec2 point, Vec2 uv, Vec4 color, float edge) const;
    Contour Trace(const RoundedBox& box, float inset, float opacity) const;
    void Join(const Contour& outer, const Contour& inner, Texture* texture);
    void Polygon(std::span<const DrawList::Vertex> corners, Texture* texture, bool opaque = false);
    void CutPolygon(const HalfPlane& plane);

    Atlas& atlas;
    DrawList list;
    State state;
    float pixel = 1;  ///< The size of one pixel in the current space.
    std::vector<HalfPlane> planes;
    std::vector<DrawList::Vertex> polygon, scratch;
};

}  // namespace tiptoe
