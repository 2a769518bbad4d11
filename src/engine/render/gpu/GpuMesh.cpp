/*
 * Keeps a vertex array with its vertex and index buffers, and makes them on first use. Uploads and
 * draws alike go through Bind, which also sets up the layout again when the context is new.
 */
#include "engine/render/gpu/GpuMesh.h"

#include <GLES3/gl3.h>

namespace tiptoe {

GpuMesh::GpuMesh(std::size_t vertexSize, std::vector<VertexAttribute> layout)
    : vertexSize(vertexSize), layout(std::move(layout)) {}

void GpuMesh::Bind() {
    // Must be read before Name, which creates the vertex array and would make this false every
    // time.
    const bool isNew = !vertexArray.Exists();
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    if (!isNew) return;
    // The vertex array remembers this binding and the attributes below, so they are set just once.
    // It does not remember GL_ARRAY_BUFFER, which is therefore bound on every call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    // In the order of VertexAttribute::Format, which serves as the index.
    constexpr GLenum kFormats[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    for (GLuint location = 0; location < layout.size(); ++location) {
        const VertexAttribute& attribute = layout[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.count, kFormats[attribute.format],
                              attribute.format != VertexAttribute::Float, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void GpuMesh::SetVertices(const void* vertices, std::size_t count) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, count * vertexSize, vertices, GL_DYNAMIC_DRAW);
}

void GpuMesh::ReplaceVertices(std::size_t first, const void* vertices, std::size_t count) {
    // Writes into storage that SetVertices has made, and the range must lie within it.
    Bind();
    glBufferSubData(GL_ARRAY_BUFFER, first * vertexSize, count * vertexSize, vertices);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // Without this the indices would go into whichever vertex array was bound last.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount, int instances) {
    if (indexCount == 0) return;
    Bind();
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    DrawCounts::Current().draws += 1;
    // 36 indices drawn as 4 instances count as 48 triangles.
    DrawCounts::Current().triangles += static_cast<int>(indexCount / 3) * instances;
}

DrawCounts& DrawCounts::Current() {
    static DrawCounts counts;
    return counts;
}

}  // namespace tiptoe
