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
    /// Tells it that GL is about to draw over it.
    unsigned GlNameForDrawing();

private:
    void Upload();
    void PaintPattern();

    Vec2 size{256};
    std::optional<Pattern> pattern;
    Color color, accent;

    Bitmap pixels;
    bool uploaded = false;
    GpuHandle handle{GpuKind::Texture};
};

}  // namespace tiptoe
