/*
 * Copies the opaque triangles of running mesh renderers into world space, then finds which thing a
 * line between two points meets first. Across narrows the search from a thing's box to a patch's
 * box to single triangles, comparing shares of the line, 0 at its start and 1 at its end. The copy
 * is a snapshot: things that move later need a new DrawnThings, and the objects it points to must
 * outlive it.
 */
#include "Sight.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Find.h"

namespace tiptoe::playtest {
namespace {

/// Where along the line from `from` to `to`, as a share of it, the line enters the box; none if it misses.
std::optional<float> EntersBox(Vec3 from, Vec3 to, const Bounds& box) {
    // Holds the stretch of the line that is inside the box on the axes done so far. Going from x =
    // 0 to 10, a box from 2 to 4 narrows it to 0.2 and 0.4; a start inside the box gives 0.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        if (std::abs(step) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return {};
            continue;
        }
        const float a = (box.min[axis] - start) / step, b = (box.max[axis] - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return {};
    }
    return enter;
}

/// Where along the line from `from` to `to`, as a share of it, the line crosses the triangle, from either side.
std::optional<float> CrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 line = to - from, ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(line, ac);
    const float determinant = glm::dot(ab, across);
    // Near zero when the line runs parallel to the triangle or the triangle has no area, and the
    // divisions below would blow up. The sign is not looked at, so both faces count.
    if (std::abs(determinant) < 1e-9f) return {};
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 up = glm::cross(offset, ab);
    const float v = glm::dot(line, up) / determinant;
    const float share = glm::dot(ac, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || share < 0 || share > 1) return {};
    return share;
}

/// Glass, smoke and light beams do not hide what is behind them.
bool IsSeeThrough(const Material& material, const MeshVertex& corner) {
    return material.color.a < 1 || material.transparent || material.additive || corner.color.w < 1;
}

}  // namespace

DrawnThings::DrawnThings(const Bounds& region) {
    constexpr size_t kPatchFaces = 16;
    for (MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        const List<Asset<Material>>& materials = renderer->Materials();
        // A renderer without materials has to go here, as size() - 1 below would wrap round.
        if (!renderer->IsRunning() || materials.empty()) continue;
        if (!region.IsEmpty() && !renderer->WorldBounds().Overlaps(region)) continue;
        Drawn& thing = drawn.emplace_back(Drawn{&renderer->Owner(), renderer->WorldBounds(), {}});
        const Mesh& mesh = renderer->GetMesh();
        const Mat4 placement = renderer->Owner().WorldMatrix();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& first = mesh.vertices[mesh.indices[i]];
            // A slot past the end takes the last material: slot 2 with two materials gives index
            // 1.
            const size_t slot = std::min<size_t>(first.slot, materials.size() - 1);
            if (IsSeeThrough(*materials[slot], first)) continue;
            // Opaque faces are grouped in index order: 40 of them make patches of 16, 16 and 8.
            if (thing.patches.empty() || thing.patches.back().corners.size() == 3 * kPatchFaces) {
                thing.patches.emplace_back();
            }
            Patch& patch = thing.patches.back();
            for (size_t k = i; k < i + 3; ++k) {
                const Vec3 corner(placement * Vec4(mesh.vertices[mesh.indices[k]].position, 1));
                patch.corners.push_back(corner);
                patch.bounds.Include(corner);
            }
        }
    }
}

const Object* DrawnThings::Across(Vec3 from, Vec3 to, std::initializer_list<const Object*> leftOut) const {
    const Object* nearest = nullptr;
    float nearestShare = 1;
    for (const Drawn& thing : drawn) {
        if (std::ranges::any_of(leftOut, [&](const Object* out) { return thing.object->IsInside(*out); })) continue;
        const std::optional<float> enters = EntersBox(from, to, thing.bounds);
        // A box entered no nearer than the best hit cannot hold a nearer triangle. The best starts
        // at 1, so a face exactly at `to` does not count.
        if (!enters || *enters >= nearestShare) continue;
        for (const Patch& patch : thing.patches) {
            const std::optional<float> entersPatch = EntersBox(from, to, patch.bounds);
            if (!entersPatch || *entersPatch >= nearestShare) continue;
            const std::vector<Vec3>& c = patch.corners;
            for (size_t i = 0; i + 2 < c.size(); i += 3) {
                const std::optional<float> share = CrossesTriangle(from, to, c[i], c[i + 1], c[i + 2]);
                if (share && *share < nearestShare) {
                    nearestShare = *share;
                    nearest = thing.object;
                }
            }
        }
    }
    return nearest;
}

}  // namespace tiptoe::playtest
