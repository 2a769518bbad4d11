#pragma once

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace tiptoe {

/// One line of a model: a shape or a group of parts, where it sits, and its copies.
/// docs/engine/render.md explains each field.
struct Part {
    enum class Mirror { none, x, y, z, xz };

    static void Describe(Type<Part>& type);
    void AfterRead(const Node& node, Reader& reader);

    // Exactly one of these.
    std::optional<Vec3> box, ellipsoid, cone;
    std::optional<Vec2> cylinder, capsule, torus, quad;
    std::optional<float> sphere, dome;
    std::vector<Vec3> span, tube;
    std::vector<Vec2> lathe, extrude;
    std::vector<Part> parts;

    // The shape's details.
    std::optional<float> bevel, endRadius;
    float radius = 0.01f, depth = 0.02f, arc = 360, rough = 0;
    int sides = 0;
    bool smooth = false, flat = false;
    Vec2 taper{1};

    // Its place.
    Vec3 at{0}, turn{0}, scale{1};
    std::optional<Vec3> base;

    // Its look.
    Asset<Material> material;
    Color color;
    float vary = 0;

    // Its copies.
    int repeat = 1, ring = 1;
    Vec3 step{0};
    Mirror mirror = Mirror::none;
};

/// Appends the materials that the parts name and `materials` lacks, in the order they are written.
void CollectMaterials(const std::vector<Part>& parts, List<Asset<Material>>& materials);
/// How finely round shapes are made. A plain model, for where it looks small, has half the sides and no bevels.
enum class Detail { full, plain };

/// Merges the parts. A vertex's slot is its material's place in `materials`; 0 if its part names none.
Mesh BuildMesh(const std::vector<Part>& parts, const List<Asset<Material>>& materials, Detail detail = Detail::full);

}  // namespace tiptoe
