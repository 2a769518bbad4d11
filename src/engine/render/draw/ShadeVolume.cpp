#include "engine/render/draw/ShadeVolume.h"

#include <GLES3/gl3.h>

namespace tiptoe {
namespace {

constexpr std::uint8_t kSurface = 1, kTopSurface = 3;
/// Before blurring, a surface's cell holds 255 and the space right under one holds this.
constexpr float kFullCover = 74;
constexpr int kMargin = 5;
constexpr float kMostCells = 700'000, kReachInCells = 3.4f;
constexpr size_t kLanes = 16;

/// Averages `taps` rows `stride` apart, a fixed number of cells at a time so that the compiler can vectorise it.
template <int taps>
void Average(const std::uint8_t* from, std::uint8_t* to, size_t length, size_t stride) {
    for (size_t i = 0; i + (taps - 1) * stride + kLanes <= length; i += kLanes) {
        std::array<std::uint16_t, kLanes> sums{};
        for (int tap = 0; tap < taps; ++tap) {
            for (size_t lane = 0; lane < kLanes; ++lane) sums[lane] += from[i + tap * stride + lane];
        }
        std::uint8_t* middle = to + i + taps / 2 * stride;
        for (size_t lane = 0; lane < kLanes; ++lane) middle[lane] = std::uint16_t(sums[lane] + taps / 2) / taps;
    }
}

}  // namespace

void ShadeVolume::Begin(const Bounds& box, float finestCell, float overhang) {
    const Vec3 size = box.Size();
    cell = std::max(finestCell, std::cbrt(size.x * size.y * size.z / kMostCells));
    origin = box.min - cell * kMargin;
    count = glm::ivec3(size / cell) + 2 * kMargin + 1;
    coverKept = std::exp(-cell / overhang);
    cells.assign(static_cast<size_t>(count.x) * count.y * count.z, 0);
}

float ShadeVolume::Reach() const { return cell * kReachInCells; }

void ShadeVolume::Mark(Vec3 point, std::uint8_t kind) {
    const glm::ivec3 at(point);
    // The margin stays empty: the blur runs over the ends of rows, and lookups beyond the box read the outermost cells.
    const bool inside = glm::all(glm::greaterThanEqual(at, glm::ivec3(kMargin - 1))) &&
                        glm::all(glm::lessThanEqual(at, count - kMargin));
    if (inside) cells[(static_cast<size_t>(at.y) * count.z + at.z) * count.x + at.x] |= kind;
}

void ShadeVolume::Add(const Triangle& triangle) {
    const Vec3 a = (triangle[0] - origin) / cell, b = (triangle[1] - origin) / cell, c = (triangle[2] - origin) / cell;
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    if (!Bounds{low, high}.Overlaps({Vec3(0), Vec3(count)})) return;
    const Vec3 facing = AreaVector(triangle);
    const std::uint8_t kind = facing.y > Length(facing) / 2 ? kTopSurface : kSurface;

    // Long triangles are halved, which also sheds whatever lies outside the box.
    constexpr float kLongestEdge = 24, kSamplesPerCell = 1.3f;
    const std::array edges{Distance(a, b), Distance(b, c), Distance(c, a)};
    const size_t longest = std::ranges::max_element(edges) - edges.begin();
    if (edges[longest] > kLongestEdge) {
        const Vec3 from = triangle[longest], to = triangle[(longest + 1) % 3], apex = triangle[(longest + 2) % 3];
        Add({from, (from + to) / 2.f, apex});
        return Add({(from + to) / 2.f, to, apex});
    }
    const int rows = 1 + static_cast<int>(std::max(edges[0], edges[2]) * kSamplesPerCell);
    for (int row = 0; row < rows; ++row) {
        const float down = (row + 0.5f) / rows;
        const Vec3 from = glm::mix(a, b, down), to = glm::mix(a, c, down);
        const int columns = 1 + static_cast<int>(edges[1] * down * kSamplesPerCell);
        for (int column = 0; column < columns; ++column) Mark(glm::mix(from, to, (column + 0.5f) / columns), kind);
    }
}

void ShadeVolume::SpreadCover() {
    const size_t layer = static_cast<size_t>(count.x) * count.z;
    std::vector<float> cover(layer);
    for (int y = count.y - 1; y >= 0; --y) {
        std::uint8_t* level = &cells[y * layer];
        for (size_t i = 0; i < layer; ++i) {
            cover[i] = level[i] == kTopSurface ? kFullCover : cover[i] * coverKept;
            level[i] = level[i] ? 255 : static_cast<std::uint8_t>(cover[i]);
        }
    }
}

void ShadeVolume::Finish() {
    SpreadCover();
    scratch.assign(cells.size(), 0);
    for (const size_t stride : {1, count.x, count.x * count.z}) {
        Average<5>(cells.data(), scratch.data(), cells.size(), stride);
        Average<3>(scratch.data(), cells.data(), cells.size(), stride);
    }
    // Each level holds itself in red and the level above in green, so that one lookup of four texels blends between
    // two levels, where a 3D texture would take eight: a software driver spends much of a picture on them.
    const size_t layer = static_cast<size_t>(count.x) * count.z;
    std::vector<std::uint8_t> texels(cells.size() * 4);
    for (size_t i = 0; i < cells.size(); ++i) {
        texels[i * 4] = cells[i];
        texels[i * 4 + 1] = cells[std::min(i + layer, i % layer + (count.y - 1) * layer)];
    }
    // Whichever unit is active may hold the patterns, which are an array too.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &bound);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Name());
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, count.x, count.z, count.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D_ARRAY, axis, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, bound);
}

void ShadeVolume::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Name());
}

}  // namespace tiptoe
