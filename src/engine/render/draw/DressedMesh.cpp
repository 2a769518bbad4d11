/*
 * Turns a mesh and its materials into vertices ready for drawing, with colour, pattern and gloss
 * baked into each vertex. Dress makes one Coat per material slot, gives coats of equal DrawState a
 * common group, covers every vertex with its slot's coat and then orders the triangles so that
 * each group is one run of indices. Materials past `slotCount` are overlays laid over all the
 * slots. The scratch mesh and the list of coats are static, so only one Dress may run at a time.
 */
#include "engine/render/draw/DressedMesh.h"

#include <algorithm>
#include <cstddef>

namespace tiptoe {
namespace {

constexpr Color kCharred{0.13f, 0.11f, 0.11f};
constexpr Color kDefaultAccentShade{0.72f, 0.68f, 0.66f};

DrawVertex::Bytes ToBytes(Vec4 value) {
    // Clamping keeps the conversion to a byte in range, and the added half rounds: 0.5 gives 128,
    // and 2 gives 255.
    const Vec4 scaled = glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f;
    return {std::uint8_t(scaled.x), std::uint8_t(scaled.y), std::uint8_t(scaled.z), std::uint8_t(scaled.w)};
}

/// One material as a particular renderer wears it.
struct Coat {
    Coat(const Material& material, std::span<const Material> overlays, const MaterialOverrides& overrides)
        : material(&material), cosine(std::cos(Radians(material.turn))), sine(std::sin(Radians(material.turn))) {
        float glow = overrides.emission ? material.glow : 0;
        for (const Material& overlay : overlays) glow += overlay.glow * overlay.color.a;
        const auto finished = [&](Color shade) {
            // The larger burn wins, so 0.3 and 0.6 take the shade 0.6 of the way to charred.
            // Overlays come after it and therefore cover the charring as well.
            shade = Lerp(shade * overrides.tint, kCharred.WithAlpha(shade.a), std::max(material.burn, overrides.burn));
            for (const Material& overlay : overlays)
                shade = Lerp(shade, overlay.color.WithAlpha(shade.a), overlay.color.a);
            return ToVec4(shade);
        };
        const Color main = overrides.color.value_or(material.color);
        color = finished(main);
        accent = finished(material.accent.value_or(main * kDefaultAccentShade));
        finish = ToBytes({0, material.gloss, (glow + material.unlit) / DrawVertex::kMostGlow, !material.unlit});
        // The pattern is stored as its plain number, which ToBytes would have clamped to 0 or 255.
        finish[0] = static_cast<std::uint8_t>(material.pattern);
        state = {material.texture, color.w < 1 || material.transparent || material.additive, material.additive,
                 material.twoSided};
    }

    Vec2 Uv(const MeshVertex& vertex, bool inWorld) const {
        if (material->texture && !material->texture->Repeats()) return vertex.picture;
        Vec2 metres = vertex.surface;
        // Projecting the world position lets the pattern run on from one object to the next, so it
        // applies only to a placed mesh.
        if (inWorld && material->aligned && vertex.planar) metres = SurfaceAxes(vertex.normal).Project(vertex.position);
        if (material->pattern == Pattern::Wood && vertex.tall) metres = {metres.y, metres.x};
        // With a turn of 90 degrees and a scale of 2, (3, 1) becomes (-0.5, 1.5).
        return Vec2(metres.x * cosine - metres.y * sine, metres.x * sine + metres.y * cosine) / material->scale;
    }

    DrawVertex Cover(const MeshVertex& vertex, bool inWorld) const {
        const Vec3 normal = vertex.normal * 127.f;
        return {vertex.position,
                {std::int8_t(normal.x), std::int8_t(normal.y), std::int8_t(normal.z), 0},
                Uv(vertex, inWorld),
                ToBytes(color * vertex.color),
                ToBytes(Vec4(Vec3(accent * vertex.color), material->metal)),
                finish};
    }

    const Material* material;
    float cosine, sine;
    Vec4 color, accent;
    DrawVertex::Bytes finish;
    DrawState state;
    size_t group = 0;
};

}  // namespace

GpuMesh DrawVertex::MakeGpuMesh() {
    using enum VertexAttribute::Format;
    return GpuMesh(sizeof(DrawVertex), {{Float, 3, offsetof(DrawVertex, position)},
                                        {SignedByte, 4, offsetof(DrawVertex, normal)},
                                        {Float, 2, offsetof(DrawVertex, uv)},
                                        {Byte, 4, offsetof(DrawVertex, color)},
                                        {Byte, 4, offsetof(DrawVertex, accent)},
                                        {Byte, 4, offsetof(DrawVertex, finish)}});
}

void DressedMesh::Dress(const Mesh& source, std::span<const Material> materials, size_t slotCount,
                        const MaterialOverrides& overrides, const Mat4* placement) {
    static Mesh placed;
    static std::vector<Coat> coats;
    if (placement) {
        placed.Clear();
        placed.Append(source, *placement);
    }
    const Mesh& mesh = placement ? placed : source;

    groups.clear();
    slotCount = std::min(slotCount, materials.size());
    for (const Material& material : materials.first(slotCount)) {
        Coat& coat = coats.emplace_back(material, materials.subspan(slotCount), overrides);
        coat.group = std::ranges::find(groups, coat.state, &Group::state) - groups.begin();
        if (coat.group == groups.size()) groups.push_back({coat.state});
    }
    const auto coatOf = [](const MeshVertex& vertex) -> const Coat& {
        // A slot without a coat falls back to the first, so a mesh with vertices needs at least
        // one material slot.
        return coats[vertex.slot < coats.size() ? vertex.slot : 0];
    };

    vertices.clear();
    for (const MeshVertex& vertex : mesh.vertices) vertices.push_back(coatOf(vertex).Cover(vertex, placement));
    bounds = mesh.Extent();

    indices.clear();
    for (size_t group = 0; group < groups.size(); ++group) {
        groups[group].first = indices.size();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const std::span corners(&mesh.indices[i], 3);
            // This has to come before the next test, which looks the first corner up among the
            // vertices. That corner alone decides the group of the whole triangle.
            if (std::ranges::max(corners) >= vertices.size()) continue;
            if (coatOf(mesh.vertices[corners[0]]).group != group) continue;
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
        groups[group].count = indices.size() - groups[group].first;
    }
    // Coats point into the caller's materials, and the next Dress counts its slots from an empty
    // list.
    coats.clear();
}

}  // namespace tiptoe
