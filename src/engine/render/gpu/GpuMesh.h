#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/GpuHandle.h"

namespace tiptoe {

/// One input of a vertex shader. Its place in the layout is its `layout(location = N)`.
struct VertexAttribute {
    /// Bytes arrive in the shader as 0 to 1, signed bytes as -1 to 1.
    enum Format { Float, Byte, SignedByte };
    Format format;
    int count;
    std::size_t offset;
};

/// Indexed triangles on the graphics card.
class GpuMesh {
public:
    GpuMesh(std::size_t vertexSize, std::vector<VertexAttribute> layout);

    /// False until something is uploaded in the current context.
    bool Exists() const { return vertexArray.Exists(); }
    /// Replaces the vertices. With null `vertices` it only makes room for `count`.
    void SetVertices(const void* vertices, std::size_t count);
    void ReplaceVertices(std::size_t first, const void* vertices, std::size_t count);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount, int instances = 1);

private:
    void Bind();

    std::size_t vertexSize;
    std::vector<VertexAttribute> layout;
    GpuHandle vertexArray{GpuKind::VertexArray}, vertexBuffer{GpuKind::Buffer}, indexBuffer{GpuKind::Buffer};
};

/// What has been drawn through any GpuMesh since the frame began.
struct DrawCounts {
    int draws = 0;
    int triangles = 0;

    static DrawCounts& Current();
};

}  // namespace tiptoe
