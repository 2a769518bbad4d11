#pragma once

namespace tiptoe {

/// Marks the life of the current GL context. GL objects may outlive it (an asset's texture does): they then read as
/// empty, are not deleted, and are made anew in the next context.
class GpuContext {
public:
    GpuContext();
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    static bool Exists();
    /// Whether the driver draws on the CPU, where multisampling and anisotropic filtering cost too much.
    static bool IsSoftware();
};

enum class GpuKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one GL object, made on first use.
class GpuHandle {
public:
    explicit GpuHandle(GpuKind kind) : kind(kind) {}
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle() { Release(); }

    /// Whether the object exists in the current context.
    bool Exists() const;
    unsigned Name();
    void Release();

private:
    GpuKind kind;
    unsigned name = 0;
    int context = 0;
};

}  // namespace tiptoe
