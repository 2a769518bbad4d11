#pragma once

#include "engine/assets/Asset.h"
#include "engine/describe/Type.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Pattern.h"
#include "engine/render/gpu/GpuHandle.h"

namespace tiptoe {

/// A picture for materials and widgets, or for a camera to draw into. It needs GL only once it is bound.
/// Its top row lies at v = 0 and its alpha is straight.
class Texture {
public:
    static constexpr std::string_view kFolder = "textures";
    static void Describe(Type<Texture>& type);

    /// Black until something is drawn into it.
    static Asset<Texture> Blank(int width, int height);
    static Asset<Texture> FromPixels(Bitmap pixels);
    /// Empty, and logged, when the image is damaged.
    static Asset<Texture> FromPng(std::span<const std::uint8_t> bytes);

    int Width() const { return static_cast<int>(size.x); }
    int Height() const { return static_cast<int>(size.y); }
    /// A pattern repeats over a surface; a picture is stretched across it.
    bool Repeats() const { return pattern.has_value(); }
    /// Replaces the picture, and the size with it.
    void SetPixels(Bitmap newPixels);

    void Bind(int unit);
    /// The GL name, with the latest pixels uploaded. It may change what the active unit has bound.
    unsigned GlName();
    /// Tells it that GL is about to draw over it, `width` by `height` pixels, which may be fewer than its size: it
    /// is still sampled whole.
    unsigned GlNameForDrawing(int width, int height);

private:
    void Upload();
    void PaintPattern();

    Vec2 size{256};
    std::optional<Pattern> pattern;
    Color color, accent;

    Bitmap pixels;
    bool uploaded = false;
    /// The pixels that GL holds when it is drawn into at another size than its own.
    std::pair<int, int> drawnSize{0, 0};
    GpuHandle handle{GpuKind::Texture};
};

}  // namespace tiptoe
