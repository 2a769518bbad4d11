#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace tiptoe {

void RenderTarget::Prepare(int newWidth, int newHeight, int newSamples) {
    const bool fits = framebuffer.Exists() && width == newWidth && height == newHeight && samples == newSamples;
    width = newWidth;
    height = newHeight;
    samples = newSamples;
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
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Name());
}

void RenderTarget::Bind(Texture& texture, int drawnWidth, int drawnHeight) {
    const GLuint name = texture.GlNameForDrawing(drawnWidth, drawnHeight);
    Prepare(drawnWidth, drawnHeight, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void RenderTarget::Present(int toWidth, int toHeight, const ScreenRect* leftOut) {
    const KeepFramebuffer keep;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    const bool stretched = toWidth != width || toHeight != height;
    const auto blit = [&] {
        glBlitFramebuffer(0, 0, width, height, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                          stretched ? GL_LINEAR : GL_NEAREST);
    };
    if (!leftOut) return blit();
    // The bands around it, each cut from the whole picture, so that the seams fall where they would.
    const ScreenRect hole{glm::ceil(leftOut->low), glm::floor(leftOut->high)};
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& band : BandsAround({Vec2(0), Vec2(toWidth, toHeight)}, hole)) {
        if (band.IsEmpty()) continue;
        const glm::ivec2 low(band.low), size = glm::ivec2(band.high) - low;
        glScissor(low.x, low.y, size.x, size.y);
        blit();
    }
    glDisable(GL_SCISSOR_TEST);
}

KeepFramebuffer::KeepFramebuffer() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

KeepFramebuffer::~KeepFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace tiptoe
