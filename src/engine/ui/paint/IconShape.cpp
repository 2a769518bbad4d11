/*
 * Brings each kind of icon shape down to straight edges and answers how deep a point lies in it.
 * `AfterRead` picks the kind from the numbers that were read and calls `Trace`, which turns the
 * points and stores the edges, while `grow` keeps the rounding or radius. `Depth` relies on those
 * edges, and `DepthIn` merges the shapes in the order of their list.
 */
#include "engine/ui/paint/IconShape.h"

namespace tiptoe {
namespace {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Edges span less than 8 degrees: a full turn gives 46 steps and 47 points, the last on top of the
// first.
std::vector<Vec2> ArcPoints(Vec2 centre, Vec2 radii, float from, float to) {
    constexpr float kDegreesPerEdge = 8;
    const int steps = int(std::abs(to - from) / kDegreesPerEdge) + 1;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(centre + radii * Heading(Lerp(from, to, float(i) / steps)));
    return points;
}

// Even points are tips and odd ones notches, starting at 90 degrees. With 5 tips they are 36
// degrees apart.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i)
        points.push_back(centre + (i % 2 ? inner : outer) * Heading(90 + 180.f * i / tips));
    return points;
}

// A number left without a partner is dropped, but the callers check for an even count first.
std::vector<Vec2> Pairs(const std::vector<float>& numbers) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

}  // namespace

void IconShape::Describe(Type<IconShape>& type) {
    type.Field("disc", &IconShape::disc).Field("oval", &IconShape::oval).Field("box", &IconShape::box);
    type.Field("poly", &IconShape::poly).Field("star", &IconShape::star).Field("line", &IconShape::line);
    type.Field("arc", &IconShape::arc).Field("rays", &IconShape::rays);
    type.Field("width", &IconShape::width).Field("round", &IconShape::round).Field("turn", &IconShape::turn);
    type.Field("color", &IconShape::color).Field("cut", &IconShape::cut);
}

/// Every shape comes down to edges, filled or not, and grown all round.
void IconShape::AfterRead(const Node& node, Reader& reader) {
    grow = round;
    // The first kind with the right count of numbers wins, and one with a wrong count falls
    // through to the next.
    if (disc.size() == 3) {
        // A single closed point makes one edge without length, and growing it by the radius makes
        // the disc. With radius 10, a point 4 away has depth 6.
        Trace(std::array{Vec2(disc[0], disc[1])}, true);
        grow = disc[2];
    } else if (oval.size() == 4) {
        Trace(ArcPoints({oval[0], oval[1]}, {oval[2], oval[3]}, 0, 360), true);
    } else if (box.size() == 4) {
        // The corners move in by `round` because `grow` adds it back: a box 20 wide with `round` 3
        // has its edges at 7 and still ends at 10.
        const Vec2 centre(box[0], box[1]), half = glm::max(Vec2(box[2], box[3]) / 2.f - round, 0.f);
        const Vec2 across(half.x, -half.y);
        Trace(std::array{centre + half, centre + across, centre - half, centre - across}, true);
    } else if (poly.size() >= 6 && poly.size() % 2 == 0) {
        Trace(Pairs(poly), true);
    } else if (star.size() == 5) {
        Trace(StarPoints({star[0], star[1]}, star[2], star[3], int(star[4])), true);
    } else if (line.size() >= 4 && line.size() % 2 == 0) {
        Trace(Pairs(line), false);
    } else if (arc.size() == 5) {
        Trace(ArcPoints({arc[0], arc[1]}, Vec2(arc[2]), arc[3], arc[4]), false);
    } else if (rays.size() == 5) {
        for (int i = 0; i < int(rays[4]); ++i) {
            const Vec2 centre(rays[0], rays[1]), heading = Heading(90 + 360 * i / rays[4]);
            Trace(std::array{centre + heading * rays[2], centre + heading * rays[3]}, false);
        }
    }
    if (edges.empty()) reader.Expected(node, "a disc, oval, box, poly, star, line, arc or rays with all its numbers");
    // An open path encloses nothing, so its body has to come from the width.
    if (!edges.empty() && !solid && width <= 0) reader.Mistake(node, "a line, an arc or rays need a width");
}

// Adds to the edges, so rays can call it once each. The turn is about the middle of the sheet, not
// of the shape. Three points give three edges when closed, the first one from the last point, and
// two when open.
void IconShape::Trace(std::span<const Vec2> points, bool closed) {
    const glm::mat2 rotation(Heading(turn), Heading(turn + 90));
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        edges.push_back({rotation * points[(i + points.size() - 1) % points.size()], rotation * points[i]});
    }
    solid = closed;
}

float IconShape::Depth(Vec2 point) const {
    float distance = kSheet;
    int winding = 0;
    for (const OutlineEdge& edge : edges) {
        distance = std::min(distance, edge.DistanceTo(point));
        winding += edge.Winding(point);
    }
    const float depth = (solid && winding != 0 ? distance : -distance) + grow;
    // With a width, only a band around the grown edge remains: width 4 gives depth 2 on the edge
    // and 0 at 2 units to either side.
    return width > 0 ? width / 2 - std::abs(depth) : depth;
}

float DepthIn(std::span<const IconShape> shapes, Vec2 point) {
    float depth = -IconShape::kSheet;
    for (const IconShape& shape : shapes) {
        // A cut keeps the lesser of the depth so far and its own depth negated, so 5 cut by 2
        // becomes -2, outside. Shapes later in the list can fill the hole again.
        depth = shape.cut ? std::min(depth, -shape.Depth(point)) : std::max(depth, shape.Depth(point));
    }
    return depth;
}

}  // namespace tiptoe
