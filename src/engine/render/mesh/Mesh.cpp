/*
 * Collects triangles and keeps their winding, normals and bounds in order. Solids are built with
 * AddVertex, AddTriangle and AddGrid, which settle the winding by the normals, so these must be
 * set first. Append then copies whole meshes into place, and trusts the winding they have.
 */
#include "engine/render/mesh/Mesh.h"

namespace tiptoe {
namespace {

constexpr float kNegligible = 1e-24f;

// Not normalized: its length is twice the triangle's area, which the callers use as a measure or a
// weight.
Vec3 AreaNormal(const Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 facing = AreaNormal(*this, a, b, c);
    constexpr float kLeastAreaSquared = 1e-16f;
    if (glm::dot(facing, facing) < kLeastAreaSquared) return;
    // The sum of the three normals decides, so callers need not care about the order of corners.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddGrid(std::uint32_t first, int rows, int columns) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With first 10 and 3 columns, row 0 and column 1 give corner 11 and the triangles 11,
            // 12, 14 and 12, 15, 14.
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

// `other` must be a different mesh, as this one's vertices grow while the other's are read.
void Mesh::Append(const Mesh& other, const Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Mat3 turn = NormalMatrix(placement);
    for (MeshVertex vertex : other.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = UnitOr(turn * vertex.normal, kUp);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the second and third corners trade places to keep the
    // front outside.
    const int second = IsMirroring(placement) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t* corners = &other.indices[i];
        indices.insert(indices.end(), {first + corners[0], first + corners[second], first + corners[3 - second]});
    }
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 facing = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
        // Larger triangles pull harder on a shared vertex, since their normals are longer.
        for (std::size_t corner = i; corner < i + 3; ++corner) vertices[indices[corner]].normal += facing;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = UnitOr(vertex.normal, kUp);
}

void Mesh::Facet() {
    std::vector<MeshVertex> separate;
    separate.reserve(indices.size());
    // One vertex for each index: a quad of 4 vertices and 6 indices ends with 6 of both. Vertices
    // that no triangle uses are lost.
    for (std::uint32_t& index : indices) {
        separate.push_back(vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    vertices = std::move(separate);
    RecalculateNormals();
}

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

SurfaceAxes::SurfaceAxes(Vec3 normal) {
    constexpr float kLevel = 0.999f;
    // For a floor or a ceiling the cross product with up would be close to zero, so X is taken
    // instead.
    right = std::abs(normal.y) > kLevel ? Vec3(1, 0, 0) : glm::normalize(glm::cross(normal, kUp));
    up = glm::cross(right, normal);
}

Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
    const float lengthSquared = glm::dot(direction, direction);
    return lengthSquared > kNegligible ? direction / std::sqrt(lengthSquared) : fallback;
}

Mat3 NormalMatrix(const Mat4& placement) {
    const Vec3 x(placement[0]), y(placement[1]), z(placement[2]);
    // The inverse transpose times the determinant, found without dividing. Its length is off, so
    // callers normalize, and its sign is wrong under mirroring, which the next line undoes.
    const Mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return IsMirroring(placement) ? -cofactors : cofactors;
}

bool IsMirroring(const Mat4& placement) { return glm::determinant(Mat3(placement)) < 0; }

}  // namespace tiptoe
