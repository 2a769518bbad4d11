/*
 * Aims a square depth map along the sun's rays and readies it for drawing: Begin() takes an aim,
 * works out the lookup, then binds and clears the map, whose texture is kept until the size
 * changes.
 */
#include "engine/render/draw/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

namespace tiptoe {

View ShadowMap::Aim::ToView() const {
    constexpr float kHalfDepth = 90;
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-towardSun)));
    // Moving by whole texels keeps the shadows' edges still.
    const float texel = 2 * reach / size;
    // With a reach of 32 and 1024 texels, a texel is 0.0625 m, and a shift of 0.1 becomes 0.125.
    const Vec3 shift = glm::round(Vec3(turn * Vec4(center, 1)) / texel) * texel;
    return View(glm::translate(Mat4(1), -shift) * turn,
                glm::orthoLH_NO(-reach, reach, -reach, reach, -kHalfDepth, kHalfDepth), Vec2(size));
}

void ShadowMap::Begin(const Aim& newAim) {
    const bool fits = texture.Exists() && aim.size == newAim.size;
    aim = newAim;
    // Clip space runs from -1 to 1 but texture lookups from 0 to 1, hence the halving and the
    // shift.
    lookup = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * aim.ToView().viewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (!fits) {
        // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture.
        texture.Release();
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, aim.size, aim.size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glViewport(0, 0, aim.size, aim.size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

}  // namespace tiptoe
