#pragma once

#include <functional>

#include <memory>

#include "engine/render/ScreenRect.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/GpuMesh.h"

namespace tiptoe {

class Camera;
class Object;

/// Draws the run's world. Keep one for as long as a GL context, with depth and stencil, is current.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    /// Begins a frame: resets `DrawCounts` and draws every camera, into its texture or into the bound framebuffer.
    /// What will be drawn over the picture may hide parts of the screen wholly: under them nothing is drawn.
    /// `meanwhile` runs once the picture's draw calls are made, while a software driver finishes it, before it is
    /// stretched over the screen; it must leave the framebuffer alone.
    void Draw(int width, int height, std::span<const ScreenRect> hidden = {},
              const std::function<void()>& meanwhile = {});

private:
    struct Tools;

    GpuContext context;
    std::unique_ptr<Tools> tools;
};

/// The picture in the bound framebuffer.
Bitmap ReadScreen(int width, int height);

/// A square picture of an object's or a prefab template's model on a clear ground, seen from the front after the
/// model is turned by `turn`. Empty without a WorldRenderer. It keeps the framebuffer and viewport, but no other GL
/// state, so call it between draws.
Asset<Texture> RenderIcon(const Object& model, int size = 128, Vec3 turn = Vec3(0));

/// Has `draw` called near the end of each camera's picture, with its depth buffer bound, for the rest of the run.
void AddWorldOverlay(std::function<void(const Camera& camera, const Mat4& viewProjection)> draw);

}  // namespace tiptoe
