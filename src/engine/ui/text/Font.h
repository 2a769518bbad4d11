#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/paint/DistanceField.h"

namespace tiptoe {

class Font;

/// One glyph of shaped text. Lengths are in ems, so that they hold at every size.
struct ShapedGlyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;    ///< Within the font; 0 is the box that stands for a missing glyph.
    std::uint32_t cluster = 0;  ///< The first character it stands for.
    float advance = 0;
    Vec2 offset{0};
};

/// One installed typeface.
class Font {
public:
    static constexpr float kTexelsPerEm = 56;

    /// The family's bold face or the nearest to it; null, and logged, when it is not installed.
    static std::unique_ptr<Font> Open(const std::string& family, float thickening);
    ~Font();

    bool Has(char32_t character) const;
    /// Appends the glyphs of the characters from `begin` up to `end`; the rest of the text is their context.
    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) const;
    DistanceField FieldOf(std::uint32_t glyph) const;
    /// Ems added around every stroke, which evens out the weight of faces that stand in one line.
    float Thickening() const { return thickening; }
    /// The height of its capital H in ems as drawn, or 0 without one.
    float CapitalHeight() const;
    /// How much larger than its own em it is drawn: a face of another script is sized to stand beside the first one.
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

private:
    struct Handles;
    Font(std::unique_ptr<Handles> handles, float thickening);

    std::unique_ptr<Handles> handles;
    float thickening;
    float scale = 1;
};

/// Typefaces in order of preference, each opened when a character first needs it.
class FontChain {
public:
    struct Family {
        std::string name;
        float thickening = 0;
        /// Drawn so large that its capitals are as tall as the first family's. A face made for another script sizes
        /// its own letters to its Latin ones; matched so, they stand beside the first face's letters as they would
        /// beside its own, not visibly smaller.
        bool matchCapitals = false;
    };

    explicit FontChain(std::vector<Family> families) : families(std::move(families)) {}
    /// The interface's rounded typeface and its stand-ins for other scripts.
    static FontChain& Standard();

    /// Appends the text's glyphs, each run in the first font that has it. With no font at all there are none.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs);

private:
    void Add(const Family& family);
    const Font* FontFor(char32_t character);

    std::vector<Family> families;
    std::vector<std::unique_ptr<Font>> fonts;  ///< Of the families tried so far; null for a missing one.
};

}  // namespace tiptoe
