#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/describe/Type.h"
#include "engine/ui/paint/DistanceField.h"

namespace tiptoe {

/// One shape of an icon, on a sheet that runs from -50 to 50 both ways.
class IconShape {
public:
    static constexpr float kSheet = 100;

    static void Describe(Type<IconShape>& type);
    void AfterRead(const Node& node, Reader& reader);

    /// From its edge, positive inside.
    float Depth(Vec2 point) const;

    std::optional<Color> color;  ///< When empty, that of the shape before it.
    bool cut = false;            ///< It takes away from the shapes of its colour before it.

private:
    void Trace(std::span<const Vec2> points, bool closed);

    using Numbers = std::vector<float>;
    Numbers disc, oval, box, poly, star, line, arc, rays;
    float width = 0, round = 0, turn = 0;

    std::vector<OutlineEdge> edges;
    bool solid = false;
    float grow = 0;
};

/// The depth in shapes laid over or cut from one another.
float DepthIn(std::span<const IconShape> shapes, Vec2 point);

}  // namespace tiptoe
