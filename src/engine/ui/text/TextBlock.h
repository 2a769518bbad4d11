#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"

namespace tiptoe {

class Painter;

/// What decides where a text's glyphs go.
struct TextFormat {
    float size = 28;        ///< The em, in canvas units.
    float shrink = 0.5f;    ///< The least share of `size` that a text too large for its area may shrink to.
    float lineSpacing = 0;  ///< Added between lines, in hundredths of the size.
    Align align = Align::Centre;
    bool wrap = true;
    bool tags = true;

    bool operator==(const TextFormat&) const = default;
};

/// How a text is painted.
struct TextInk {
    Color color = Theme::kInk;
    float outline = 0;
    Color outlineColor = Theme::kInk;
    float shadow = 0;  ///< How far below the text its shadow falls.
};

/// A text shaped, broken into lines and fitted into an area. It redoes only the steps that a change calls for.
class TextBlock {
public:
    explicit TextBlock(FontChain& fonts = FontChain::Standard()) : fonts(&fonts) {}

    void Set(std::string_view text, const TextFormat& format);
    /// The room it takes at full size when lines may be `width` long.
    Vec2 Measure(float width);
    /// Breaks the lines for a room, as large as they fit.
    void Fit(Vec2 room);
    void Paint(Painter& painter, const Area& area, const TextInk& ink);

    /// These tell of the last `Fit`.
    bool Overflows() const { return overflows; }
    float FittedSize() const { return size; }
    std::vector<std::string> Lines() const;

    /// Where in `area` its lines stand once fitted to it: the box round the ink of every line.
    Area InkArea(const Area& area);
    /// Why it cannot be read in full in a room, or nothing.
    std::string Trouble(Vec2 room);
    /// The characters that no font has.
    std::string MissingCharacters() const;
    /// How far into a text of one line a character begins, at full size.
    float OffsetOf(std::size_t character) const;
    const std::vector<ShapedGlyph>& Glyphs() const { return glyphs; }

private:
    struct Line {
        std::size_t begin, end;  ///< Glyphs, without the spaces at the end.
        float width;             ///< In ems.
    };

    char32_t CharacterOf(std::size_t glyph) const { return marked.characters[glyphs[glyph].cluster]; }
    std::size_t BreakLine(std::size_t begin, float width);
    Vec2 Wrap(float atSize, float width);
    bool FitsAt(float atSize, Vec2 room);
    float LineHeight() const;
    void PaintPass(Painter& painter, const Area& area, Color color, float grow, bool tagColors) const;

    FontChain* fonts;
    std::string text;
    TextFormat format;
    MarkedText marked;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
    Vec2 fittedRoom{-1}, extent{0};
    float size = 0;
    bool splitsWord = false, overflows = false;
};

}  // namespace tiptoe
