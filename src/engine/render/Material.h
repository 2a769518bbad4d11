#pragma once

#include "engine/render/Texture.h"

namespace tiptoe {

/// How a surface looks. Changing a field shows on everything that shares the material.
struct Material {
    static constexpr std::string_view kFolder = "materials";
    static void Describe(Type<Material>& type);

    bool operator==(const Material&) const = default;

    /// An alpha below 1 makes it see-through.
    Color color;
    /// The pattern's second colour; by default a darker `color`.
    std::optional<Color> accent;
    Pattern pattern = Pattern::Plain;
    /// Metres that one tile of the pattern, or of a repeating texture, covers.
    float scale = 1;
    /// Degrees by which the pattern is turned.
    float turn = 0;
    /// Lines the pattern up with the world, so that it runs on from one wall or floor to the next.
    bool aligned = false;
    /// Multiplies the colour. It costs a draw of its own.
    Asset<Texture> texture;

    /// 0 is matt, 1 polished.
    float gloss = 0;
    bool metal = false;
    /// Light of its own, in its colour: 1 is about as bright as daylight; at most 4.
    float glow = 0;
    /// Shows its colour whatever the light.
    bool unlit = false;
    /// Blends by the alpha of the texture and of vertex colours too.
    bool transparent = false;
    /// Adds to what is behind it, as fire and light beams do.
    bool additive = false;
    bool twoSided = false;
    /// 0 is untouched, 1 charred.
    float burn = 0;
};

}  // namespace tiptoe
