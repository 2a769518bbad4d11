/*
 * Holds a picture as pixels in memory and sends it to GL when its name is first needed. Pixels
 * come from a bitmap or are painted from the pattern and colours on the first upload; SetPixels
 * only marks them as changed. When GL draws into the texture, the result stays in GL and is not
 * copied back to the pixels.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace tiptoe {

void Texture::Describe(Type<Texture>& type) {
    type.Field("size", &Texture::size).Field("pattern", &Texture::pattern);
    type.Field("color", &Texture::color).Field("accent", &Texture::accent);
}

Asset<Texture> Texture::Blank(int width, int height) {
    Asset<Texture> texture(std::make_shared<Texture>());
    texture->size = Vec2(width, height);
    return texture;
}

Asset<Texture> Texture::FromPixels(Bitmap pixels) {
    Asset<Texture> texture(std::make_shared<Texture>());
    texture->SetPixels(std::move(pixels));
    return texture;
}

Asset<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
    return decoded ? FromPixels(std::move(*decoded)) : nullptr;
}

void Texture::SetPixels(Bitmap newPixels) {
    pixels = std::move(newPixels);
    size = Vec2(pixels.width, pixels.height);
    uploaded = false;
}

void Texture::Bind(int unit) {
    // The unit must be chosen first, because GlName may upload, and that binds the texture to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, GlName());
}

unsigned Texture::GlName() {
    if (!uploaded || !handle.Exists()) Upload();
    return handle.Name();
}

unsigned Texture::GlNameForDrawing(int width, int height) {
    const bool ownSize = width == Width() && height == Height();
    // Storage from the normal upload serves as long as no other size has been drawn. After that,
    // even its own size goes through the branch below.
    if (ownSize && drawnSize.first == 0) {
        glBindTexture(GL_TEXTURE_2D, GlName());
    } else if (drawnSize != std::pair(width, height) || !handle.Exists()) {
        // Only the one level, which the drawing fills.
        glBindTexture(GL_TEXTURE_2D, handle.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Without this GL would expect smaller levels that were never allocated.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        }
        drawnSize = {width, height};
        // Keeps GlName from uploading the stored pixels over the drawing.
        uploaded = true;
    } else {
        glBindTexture(GL_TEXTURE_2D, handle.Name());
    }
    // Drawing fills only the largest level, so sampling must not reach for smaller ones left by an
    // earlier upload. It acts on the bound texture, so the branches above must all bind it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return handle.Name();
}

void Texture::Upload() {
    if (pixels.pixels.empty()) PaintPattern();
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    // The smaller levels are made here, since a software driver makes them by drawing into the texture and from then
    // on waits for all drawing so far whenever the texture is drawn with.
    Bitmap level = pixels;
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        // GL needs the chain down to 1 x 1 for mipmapped sampling; a 256 pixel square takes nine
        // levels.
        if (level.width == 1 && level.height == 1) break;
        level = level.Halved();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    uploaded = true;
}

void Texture::PaintPattern() {
    // A size below one pixel becomes 1, and `size` is updated before the loop divides by it.
    pixels = Bitmap(std::max(Width(), 1), std::max(Height(), 1));
    size = Vec2(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const PatternSample sample =
                pattern ? SamplePattern(*pattern, (Vec2(x, y) + 0.5f) / size) : PatternSample{0};
            const Color mixed = Lerp(color, accent, sample.accent);
            // Shade scales only the colour; alpha comes from the mix alone.
            pixels.Set(x, y, Vec4(Vec3(mixed.r, mixed.g, mixed.b) * sample.shade, mixed.a));
        }
    }
}

}  // namespace tiptoe
