#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gpu/GpuMesh.h"

namespace tiptoe {

/// A vertex carries its whole material, so that one draw can cover any number of materials.
struct DrawVertex {
    using Bytes = std::array<std::uint8_t, 4>;
    static constexpr float kMostGlow = 4;
    static GpuMesh MakeGpuMesh();
    bool Glows() const { return finish[2] > 0; }

    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    Bytes color;
    /// Its alpha says whether the surface is metal.
    Bytes accent;
    /// The pattern, gloss, glow, and whether light affects it.
    Bytes finish;
};

/// What triangles must have in common to share a draw.
struct DrawState {
    bool operator==(const DrawState&) const = default;
    /// Opaque, one-sided and without a texture, as nearly everything is.
    bool IsPlain() const { return *this == DrawState{}; }

    Asset<Texture> texture;
    bool blended = false, additive = false, twoSided = false;
};

/// A mesh with its materials worked into the vertices, and its triangles grouped by draw state.
struct DressedMesh {
    struct Group {
        DrawState state;
        size_t first = 0, count = 0;
    };

    /// With a `placement` the result is in world space. It allocates only to grow.
    void Dress(const Mesh& mesh, std::span<const Material> materials, size_t slotCount,
               const MaterialOverrides& overrides, const Mat4* placement);

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Group> groups;
    Bounds bounds;
};

}  // namespace tiptoe
