/*
 * Holds an offscreen framebuffer that draws into its own renderbuffer or into a texture, and
 * copies the result to another framebuffer. Either Bind sizes the storage through Prepare,
 * attaches its colour and notes in drawnInto which kind it was. Present reads that to choose
 * between a blit and a drawn triangle, so it belongs after a Bind.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace tiptoe {
namespace {

// One triangle that covers the screen, made from the vertex's number alone.
constexpr const char* kStretchVertex = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kStretchFragment = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, uv); }
)";

}  // namespace

RenderTarget::RenderTarget() : stretch(kStretchVertex, kStretchFragment) {}

void RenderTarget::Prepare(int newWidth, int newHeight, int newSamples) {
    // Worked out before the fields are overwritten and before Name makes the framebuffer, or it
    // would hold every time.
    const bool fits = framebuffer.Exists() && width == newWidth && height == newHeight && samples == newSamples;
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    // Bound even when the storage fits, because the callers go on to attach their colour to it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
    if (fits) return;
    glBindRenderbuffer(GL_RENDERBUFFER, color.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

void RenderTarget::Bind(int newWidth, int newHeight, int newSamples) {
    Prepare(newWidth, newHeight, newSamples);
    drawnInto = 0;
    // Attached on each call, as the last Bind may have put a texture here.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Name());
}

void RenderTarget::Bind(Texture& texture, int drawnWidth, int drawnHeight) {
    const GLuint name = texture.GlNameForDrawing(drawnWidth, drawnHeight);
    // Zero samples, because the depth must match the plain texture in sample count for the
    // framebuffer to be complete.
    Prepare(drawnWidth, drawnHeight, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    drawnInto = name;
}

void RenderTarget::Present(int toWidth, int toHeight, const ScreenRect* leftOut) {
    // The copy goes to the framebuffer that is bound for drawing at the call, so the caller binds
    // the destination first. This restores the framebuffer and viewport, but not the tests
    // switched off below.
    const KeepFramebuffer keep;
    const bool stretched = toWidth != width || toHeight != height;
    if (drawnInto) {
        glViewport(0, 0, toWidth, toHeight);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        stretch.Use();
        stretch.Set("picture", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, drawnInto);
        // No vertex array is needed: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a
        // triangle whose visible part has uv from 0 to 1.
        glBindVertexArray(0);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    }
    const auto copy = [&] {
        if (drawnInto) return glDrawArrays(GL_TRIANGLES, 0, 3);
        glBlitFramebuffer(0, 0, width, height, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                          stretched ? GL_LINEAR : GL_NEAREST);
    };
    if (!leftOut) return copy();
    // The bands around it, each cut from the whole picture, so that the seams fall where they would.
    const ScreenRect hole{glm::ceil(leftOut->low), glm::floor(leftOut->high)};
    // The scissor limits blits as well as draws, so each full copy changes just its band.
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& band : BandsAround({Vec2(0), Vec2(toWidth, toHeight)}, hole)) {
        if (band.IsEmpty()) continue;
        const glm::ivec2 low(band.low), size = glm::ivec2(band.high) - low;
        glScissor(low.x, low.y, size.x, size.y);
        copy();
    }
    glDisable(GL_SCISSOR_TEST);
}

KeepFramebuffer::KeepFramebuffer() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

KeepFramebuffer::~KeepFramebuffer() {
    // GL_FRAMEBUFFER sets reading and drawing alike, so both end up on the framebuffer that was
    // bound for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace tiptoe
