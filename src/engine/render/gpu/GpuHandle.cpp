/*
 * Creates and deletes GL objects by kind, and ties each to the context it was made in. Every
 * GpuContext takes a new number, and a handle stores the number that was current when its object
 * was made. Once the two differ, the handle counts as empty, so handles may outlive a context
 * without touching the next one's objects.
 */
#include "engine/render/gpu/GpuHandle.h"

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace tiptoe {
namespace {

int contextsMade = 0;
// 0 while there is no context. Numbers are not used again, so an old handle cannot match a later
// context.
int currentContext = 0;
bool software = false;

unsigned Create(GpuKind kind) {
    GLuint name = 0;
    switch (kind) {
        case GpuKind::Buffer: glGenBuffers(1, &name); break;
        case GpuKind::VertexArray: glGenVertexArrays(1, &name); break;
        case GpuKind::Texture: glGenTextures(1, &name); break;
        case GpuKind::Framebuffer: glGenFramebuffers(1, &name); break;
        case GpuKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case GpuKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(GpuKind kind, GLuint name) {
    switch (kind) {
        case GpuKind::Buffer: glDeleteBuffers(1, &name); break;
        case GpuKind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case GpuKind::Texture: glDeleteTextures(1, &name); break;
        case GpuKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case GpuKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case GpuKind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace

GpuContext::GpuContext() {
    currentContext = ++contextsMade;
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a string_view must not be made.
    const std::string_view driver = text ? text : "";
    software = driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

GpuContext::~GpuContext() { currentContext = 0; }

bool GpuContext::Exists() { return currentContext != 0; }

bool GpuContext::IsSoftware() { return software; }

// The source is left with name 0, so the object has one owner and is deleted once.
GpuHandle::GpuHandle(GpuHandle&& other) noexcept
    : kind(other.kind), name(std::exchange(other.name, 0)), context(other.context) {}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    // Swapping hands this handle's old object to the other one, which releases it in its own time.
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

bool GpuHandle::Exists() const { return name != 0 && context == currentContext; }

unsigned GpuHandle::Name() {
    if (!Exists()) {
        // A name left from an earlier context is overwritten, not deleted: the same number may by
        // now belong to another object.
        name = Create(kind);
        context = currentContext;
    }
    return name;
}

void GpuHandle::Release() {
    if (Exists()) Delete(kind, name);
    name = 0;
}

}  // namespace tiptoe
