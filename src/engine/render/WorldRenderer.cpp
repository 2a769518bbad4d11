#include "engine/render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Running.h"
#include "engine/render/Texture.h"
#include "engine/render/draw/CameraPass.h"
#include "engine/render/gpu/RenderTarget.h"

namespace tiptoe {

/// The part of `full` that the world is drawn at, at the current quality.
std::pair<int, int> DrawnSize(int width, int height) {
    const float scale = Quality::Current().renderScale;
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

struct WorldRenderer::Tools {
    void DrawTextures();
    void DrawScreen(Vec2 pixels, std::span<const ScreenRect> hidden);

    Studio studio;
    RenderTarget multisampled, resolved;
    /// What `resolved` draws into where the picture is stretched.
    Asset<Texture> picture;
    std::map<std::pair<int, int>, RenderTarget> targetsBySize;
    /// The running cameras, by depth.
    std::vector<const Camera*> cameras;
};

WorldRenderer::WorldRenderer() : tools(std::make_unique<Tools>()) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Tools::DrawTextures() {
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const KeepFramebuffer keep;
        Texture& texture = *camera->targetTexture;
        const auto [width, height] = DrawnSize(texture.Width(), texture.Height());
        targetsBySize[{width, height}].Bind(texture, width, height);
        CameraPass::Current().Draw(studio, *camera, Vec2(width, height));
    }
    std::erase_if(cameras, [](const Camera* camera) { return bool(camera->targetTexture); });
}

void WorldRenderer::Tools::DrawScreen(Vec2 pixels, std::span<const ScreenRect> hidden) {
    // A camera with a background of its own covers all before it.
    const auto covers = [](const Camera* camera) { return camera->background != Camera::Background::Keep; };
    const auto lastCover = std::find_if(cameras.rbegin(), cameras.rend(), covers);
    if (lastCover == cameras.rend()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        cameras.erase(cameras.begin(), lastCover.base() - 1);
    }
    for (const Camera* camera : cameras) CameraPass::Current().Draw(studio, *camera, pixels, hidden);
}

void WorldRenderer::Draw(int width, int height, std::span<const ScreenRect> hidden,
                         const std::function<void()>& meanwhile) {
    const auto whileFinishing = [&meanwhile] {
        if (!meanwhile) return;
        // The driver starts on the last of the picture only once it is flushed.
        glFlush();
        meanwhile();
    };
    DrawCounts::Current() = {};
    if (width <= 0 || height <= 0) return;
    std::vector<const Camera*>& cameras = tools->cameras;
    cameras.clear();
    for (const Camera* camera : Running<Camera>::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    tools->DrawTextures();

    const Quality quality = Quality::Current();
    const auto [drawnWidth, drawnHeight] = DrawnSize(width, height);
    const bool scaled = drawnWidth != width || drawnHeight != height;
    if ((quality.samples == 0 && !scaled) || cameras.empty()) {
        tools->DrawScreen(Vec2(width, height), hidden);
        return whileFinishing();
    }

    std::vector<ScreenRect> drawnHidden(hidden.begin(), hidden.end());
    const Vec2 toDrawn = Vec2(drawnWidth, drawnHeight) / Vec2(width, height);
    for (ScreenRect& part : drawnHidden) part = {part.low * toDrawn, part.high * toDrawn};
    {
        // Samples can be resolved only into a buffer of the very same format, which the screen may not be.
        const KeepFramebuffer keep;
        if (quality.samples > 0) {
            tools->multisampled.Bind(drawnWidth, drawnHeight, quality.samples);
            tools->DrawScreen(Vec2(drawnWidth, drawnHeight), drawnHidden);
            whileFinishing();
            tools->resolved.Bind(drawnWidth, drawnHeight);
            tools->multisampled.Present(drawnWidth, drawnHeight);
        } else {
            Asset<Texture>& picture = tools->picture;
            if (!picture || picture->Width() != width || picture->Height() != height)
                picture = Texture::Blank(width, height);
            tools->resolved.Bind(*picture, drawnWidth, drawnHeight);
            tools->DrawScreen(Vec2(drawnWidth, drawnHeight), drawnHidden);
            whileFinishing();
        }
    }
    // What the interface hides of the screen is not worth stretching over it either: most of it, when a panel fills
    // the screen.
    tools->resolved.Present(width, height, BigHole(hidden, {Vec2(0), Vec2(width, height)}));
}

Bitmap ReadScreen(int width, int height) {
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, height - 1 - y));
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void AddWorldOverlay(std::function<void(const Camera&, const Mat4&)> draw) {
    CameraPass::Current().overlays.push_back(std::move(draw));
}

}  // namespace tiptoe
