/*
 * Shapes a text once, breaks its glyphs into lines for a given room, shrinks it until it fits and
 * paints it. Set prepares the glyphs in ems, so changes of size or width only need new lines. Fit
 * chooses a size by calling Wrap through FitsAt, and each Wrap overwrites the lines, size and
 * extent that painting and the queries read. After Set, the old lines refer to glyphs that may be
 * gone, so a Fit must come before Lines.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>

#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

// In ems. Every script shares them, so a line sits in the same place in every language.
constexpr float kLineHeight = 1.3f, kSingleLineHeight = 1.15f, kAscent = 0.93f;
// Canvas units of slack, so that rounding does not wrap a text in the very width it was measured
// at.
constexpr float kTolerance = 0.01f;
constexpr int kShrinkSteps = 7;
constexpr float kShadowOpacity = 0.45f;

}  // namespace

void TextBlock::Set(std::string_view newText, const TextFormat& newFormat) {
    if (newText == text && newFormat == format) return;
    if (newText != text || newFormat.tags != format.tags) {
        text = newText;
        marked.Read(text, newFormat.tags);
        // Shaping appends, so the old glyphs must go first.
        glyphs.clear();
        fonts->Shape(marked.characters, glyphs);
    }
    format = newFormat;
    // No real room is negative, so the next Fit does its work anew.
    fittedRoom = Vec2(-1);
}

float TextBlock::LineHeight() const { return kLineHeight + format.lineSpacing / 100; }

/// Adds the line that starts at a glyph, and returns where the next one starts.
std::size_t TextBlock::BreakLine(std::size_t begin, float width) {
    // `line` ends at the last glyph that is not a space; `lastWords` is that line as it stood at
    // the latest place to break. With advances of 0.5 and a width of 2, "ab cd" overflows at "d":
    // "ab" is added and the next line starts at "c".
    Line line{begin, begin, 0}, lastWords = line;
    std::size_t nextWord = begin;
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const char32_t character = CharacterOf(i);
        if (character == U'\n') {
            lines.push_back(line);
            return i + 1;
        }
        // Glyphs of one cluster stay together, and something visible must already stand on the
        // line. A word too long for the width therefore still gets at least one cluster per line,
        // and the loop in Wrap ends.
        const bool startsCluster = line.end > begin && glyphs[i].cluster != glyphs[i - 1].cluster;
        if (startsCluster && MayBreakBetween(CharacterOf(i - 1), character)) {
            lastWords = line;
            nextWord = i;
        }
        pen += glyphs[i].advance;
        // Spaces move the pen but neither overflow nor widen the line, so they may hang over its
        // end.
        if (character == U' ') continue;
        if (format.wrap && pen > width && (nextWord > begin || startsCluster)) {
            // No place to break was found, so the word itself is cut. FitsAt then prefers a
            // smaller size.
            splitsWord |= nextWord == begin;
            lines.push_back(nextWord > begin ? lastWords : line);
            return nextWord > begin ? nextWord : i;
        }
        line = {begin, i + 1, pen};
    }
    lines.push_back(line);
    return glyphs.size();
}

Vec2 TextBlock::Wrap(float atSize, float width) {
    size = atSize;
    lines.clear();
    splitsWord = false;
    float widest = 0;
    for (std::size_t begin = 0; begin < glyphs.size();) {
        begin = BreakLine(begin, (width + kTolerance) / size);
        widest = std::max(widest, lines.back().width);
    }
    // The last line counts 1.15 ems and those above it the full line height: three lines at size
    // 10 with no extra spacing are 37.5 high. A line break at the very end adds no line.
    extent = lines.empty() ? Vec2(0) : Vec2(widest, (lines.size() - 1) * LineHeight() + kSingleLineHeight) * size;
    return extent;
}

Vec2 TextBlock::Measure(float width) {
    // Wrap replaces the fitted lines with full-size ones, so the next Fit must not take the early
    // way out.
    fittedRoom = Vec2(-1);
    return Wrap(format.size, width);
}

bool TextBlock::FitsAt(float atSize, Vec2 room) {
    // Wrap already lets a line exceed the width by one tolerance; the second covers rounding.
    overflows = glm::any(glm::greaterThan(Wrap(atSize, room.x), room + 2 * kTolerance));
    return !overflows && !splitsWord;
}

void TextBlock::Fit(Vec2 room) {
    if (room == fittedRoom) return;
    fittedRoom = room;
    if (FitsAt(format.size, room)) return;
    // Halves the span between the two sizes. From 28 with a shrink of 0.5 it tries 21, then 24.5
    // if that fits or 17.5 if not; seven steps narrow 14 units to about 0.11.
    float fitting = format.size * format.shrink, tooLarge = format.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (FitsAt(middle, room) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are made again at the chosen one.
    // If even the smallest does not fit, `overflows` stays true.
    FitsAt(fitting, room);
}

Area TextBlock::InkArea(const Area& area) {
    Fit(area.Size());
    const Vec2 share = ShareOf(format.align);
    // y points up and a share of 1 means the top: 40 units of text centred in an area from 0 to
    // 100 have their top at 70.
    const float top = area.high.y - (area.Size().y - extent.y) * (1 - share.y);
    float left = area.high.x, right = area.low.x;
    for (const Line& line : lines) {
        const float start = area.low.x + (area.Size().x - line.width * size) * share.x;
        left = std::min(left, start);
        right = std::max(right, start + line.width * size);
    }
    // Without lines the two bounds are still crossed over, and the area is empty.
    if (right < left) return {};
    return {{left, top - extent.y}, {right, top}};
}

// Paints one layer of the lines as last wrapped, so the caller must have fitted them to the same
// area.
void TextBlock::PaintPass(Painter& painter, const Area& area, Color color, float grow, bool tagColors) const {
    const Vec2 share = ShareOf(format.align);
    float baseline = area.high.y - (area.Size().y - extent.y) * (1 - share.y) - kAscent * size;
    for (const Line& line : lines) {
        Vec2 pen(area.low.x + (area.Size().x - line.width * size) * share.x, baseline);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            Color glyphColor = color;
            if (const std::optional<Color>& tagged = marked.colors[glyph.cluster]; tagged && tagColors) {
                glyphColor = *tagged;
                // Keeps tagged words fading together with the rest of the text.
                glyphColor.a *= color.a;
            }
            const Atlas::Entry entry =
                painter.Shapes().Find(glyph.font, glyph.index, [&] { return glyph.font->FieldOf(glyph.index); });
            // One field serves every size: at size 28 each of its texels covers 28 / 56 = 0.5
            // units.
            painter.Shape(entry, pen + glyph.offset * size, size / Font::kTexelsPerEm, glyphColor,
                          grow + glyph.font->Thickening() * size);
            pen.x += glyph.advance * size;
        }
        baseline -= LineHeight() * size;
    }
}

void TextBlock::Paint(Painter& painter, const Area& area, const TextInk& ink) {
    Fit(area.Size());
    // Outline and shadow shrink with the letters: at 21 instead of 28, an outline of 4 becomes 3.
    const float shrunk = size / format.size, outline = ink.outline * shrunk;
    Color rim = ink.outlineColor;
    rim.a *= ink.color.a;
    // Each layer is painted whole, shadow, then rim, then face, so that a letter's rim does not
    // cover the face of its neighbour. Only the face takes the colours of tags.
    if (ink.shadow != 0) {
        Color shade = rim;
        if (outline <= 0) shade.a *= kShadowOpacity;
        PaintPass(painter, area.Moved({0, -ink.shadow * shrunk}), shade, outline, false);
    }
    if (outline > 0) PaintPass(painter, area, rim, outline, false);
    PaintPass(painter, area, ink.color, 0, true);
}

std::vector<std::string> TextBlock::Lines() const {
    // Clusters lead from glyphs back to characters, so a ligature gives back all of its letters.
    const auto start = [&](std::size_t glyph) {
        return glyph < glyphs.size() ? std::size_t(glyphs[glyph].cluster) : marked.characters.size();
    };
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        texts.push_back(ToUtf8(marked.characters.substr(start(line.begin), start(line.end) - start(line.begin))));
    }
    return texts;
}

std::string TextBlock::MissingCharacters() const {
    // Characters without any glyphs mean that no font could be opened, so all of them are missing.
    if (glyphs.empty()) return ToUtf8(marked.characters);
    std::u32string missing;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].index == 0 && CharacterOf(i) != U'\n') missing += CharacterOf(i);
    }
    return ToUtf8(missing);
}

std::string TextBlock::Trouble(Vec2 room) {
    Fit(room);
    if (const std::string missing = MissingCharacters(); !missing.empty()) return "has no glyph for " + missing;
    return overflows ? "does not fit" : "";
}

// A character inside a ligature counts as beginning after the whole ligature, since only clusters
// before it are told apart.
float TextBlock::OffsetOf(std::size_t character) const {
    float offset = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        if (glyph.cluster < character) offset += glyph.advance;
    }
    return offset * format.size;
}

}  // namespace tiptoe
