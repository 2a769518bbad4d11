/*
 * Finds installed typefaces through Fontconfig, shapes text with HarfBuzz and turns FreeType
 * outlines into distance fields. A FontChain cuts a text into runs, picks a font for each and has
 * it append its glyphs; a glyph's distance field is made separately, from its index. FreeType and
 * HarfBuzz read the same file and face, so an index from one is good for the other. Shaping and
 * loading rewrite a font's buffer and glyph slot even in const methods, so two threads must not
 * use one font at once.
 */
#include "engine/ui/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"

namespace tiptoe {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct FontFile {
    std::string path;
    int face = 0;
};

/// Fontconfig always offers something, so its answer counts only when it is of the family asked for.
std::optional<FontFile> FindFile(const std::string& family) {
    const Owned<FcConfig> config(FcConfigReference(nullptr), FcConfigDestroy);
    const auto* wanted = reinterpret_cast<const FcChar8*>(family.c_str());
    const Owned<FcPattern> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, wanted, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr),
        FcPatternDestroy);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    const Owned<FcPattern> match(FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
    FcChar8 *name = nullptr, *path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // One font can go by several family names, for instance in different languages, and a match
    // with any of them will do.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, wanted) != 0) continue;
        // The path belongs to the matched pattern, so it is copied before that is destroyed.
        FontFile file{reinterpret_cast<const char*>(path)};
        // A collection file holds several faces; without an index the face stays 0.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.face);
        return file;
    }
    return std::nullopt;
}

/// Turns FreeType's lines and curves into short straight edges, in texels.
struct Flattener {
    float scale;
    Vec2 pen{0};
    std::vector<OutlineEdge> edges{};

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    // Walks the curve in equal steps of t from the pen to the end. The line through the control
    // points is at least as long as the curve, so the edges average no more than `edgeLength`: 10
    // texels at 1.5 make 7 steps. At the last step t is 1, which lands on the end itself and
    // leaves no gap before the next piece.
    int Cubic(Vec2 first, Vec2 second, Vec2 end, float edgeLength = 1.5f) {
        const Vec2 start = pen;
        const float length = glm::distance(start, first) + glm::distance(first, second) + glm::distance(second, end);
        const int steps = int(std::ceil(length / edgeLength));
        for (int step = 1; step <= steps; ++step) {
            const float t = float(step) / steps, u = 1 - t;
            const Vec2 next = u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end;
            // An edge without length would have no direction.
            if (next != pen) edges.push_back({pen, next});
            pen = next;
        }
        return 0;
    }

    // FreeType calls these four with the Flattener as `user`. A result other than 0 would stop its
    // walk over the outline.
    static int MoveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.pen = self.Point(to);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        // A straight line is a cubic with its control points at the thirds, which spaces the steps
        // evenly: 10 texels at 3 make four edges of 2.5.
        const Vec2 end = self.Point(to), third = (end - self.pen) / 3.0f;
        return self.Cubic(self.pen + third, end - third, end, 3);
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        // The same curve as a cubic: each of its control points lies two thirds of the way from an
        // end to the quadratic's one.
        const Vec2 pull = self.Point(control) * 2.0f, end = self.Point(to);
        return self.Cubic((self.pen + pull) / 3.0f, (end + pull) / 3.0f, end);
    }
    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        return self.Cubic(self.Point(first), self.Point(second), self.Point(to));
    }
};

/// Marks and joiners stay in the font of the letter they belong to.
bool IsAttached(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

}  // namespace

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Owned<hb_font_t> shaper{nullptr, hb_font_destroy};
    Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};

    // Closing the library closes its faces too, so `face` needs no release of its own.
    ~Handles() { FT_Done_FreeType(library); }
};

Font::Font(std::unique_ptr<Handles> handles, float thickening) : handles(std::move(handles)), thickening(thickening) {}

// Stands here because deleting the handles needs their full type, which the header only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& family, float thickening) {
    const std::optional<FontFile> file = FindFile(family);
    auto handles = std::make_unique<Handles>();
    // Each step needs the one before it. On failure the handles release whatever was opened.
    if (!file || FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Face(handles->library, file->path.c_str(), file->face, &handles->face) != 0) {
        Log::Warning("The font \"{}\" is not installed or cannot be read", family);
        return nullptr;
    }
    // The shaper holds its own reference to the face, and the face to the blob, so these local
    // owners can let go.
    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file->path.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), file->face), hb_face_destroy);
    handles->shaper.reset(hb_font_create(face.get()));
    return std::unique_ptr<Font>(new Font(std::move(handles), thickening));
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(handles->face, character) != 0; }

float Font::CapitalHeight() const {
    const FT_Face face = handles->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, U'H');
    // Unscaled metrics are in font units: a height of 700 in an em of 1000 gives 0.7, times the
    // scale.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
    return scale * face->glyph->metrics.height / face->units_per_EM;
}

void Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text with the run marked in it. Clusters therefore count from the
    // start of the text, not from `begin`, and TextBlock uses them as indices into its characters
    // and colours.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    // Must come before the guess, which fills in only what is still unset: here the script and the
    // language.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float emsPerUnit = scale / handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, positions[i].x_advance * emsPerUnit,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit});
    }
}

DistanceField Font::FieldOf(std::uint32_t glyph) const {
    const FT_Face face = handles->face;
    // A glyph that does not load, or is a bitmap rather than an outline, gets an empty field.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    Flattener flattener{kTexelsPerEm * scale / face->units_per_EM};
    const FT_Outline_Funcs steps{Flattener::MoveTo, Flattener::LineTo, Flattener::ConicTo, Flattener::CubicTo, 0, 0};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);
    return FieldOfOutline(flattener.edges);
}

FontChain& FontChain::Standard() {
    static FontChain chain({{"Comfortaa", 0.014f},
                            {"Noto Sans", 0},
                            {"Noto Sans Devanagari", 0},
                            {"WenQuanYi Micro Hei", 0.014f, true},
                            {"Noto Sans Symbols2", 0}});
    return chain;
}

// A missing family still leaves a null entry, so that `fonts[i]` belongs to `families[i]`. The new
// font's height is taken while its scale is 1: capitals of 0.7 beside 0.56 give a scale of 1.25.
// Without the first family there is nothing to match, and the scale stays 1.
void FontChain::Add(const Family& family) {
    std::unique_ptr<Font>& font = fonts.emplace_back(Font::Open(family.name, family.thickening));
    if (!font || !family.matchCapitals || !fonts.front()) return;
    const float first = fonts.front()->CapitalHeight(), own = font->CapitalHeight();
    if (first > 0 && own > 0) font->SetScale(first / own);
}

const Font* FontChain::FontFor(char32_t character) {
    const Font* first = nullptr;
    for (std::size_t i = 0; i < families.size(); ++i) {
        if (i == fonts.size()) Add(families[i]);
        if (!fonts[i]) continue;
        // Control characters go to the first font that opened, whether it has them or not. A line
        // break thus keeps a glyph, by which TextBlock finds it.
        if (character < U' ' || fonts[i]->Has(character)) return fonts[i].get();
        // When no font has the character, this one draws the box for a missing glyph.
        if (!first) first = fonts[i].get();
    }
    return first;
}

void FontChain::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Font* font = FontFor(text[begin]);
        if (!font) return;
        // A run takes its first character unconditionally, so the loop moves on even when the text
        // begins with a mark.
        end = begin + 1;
        while (end < text.size() && (IsAttached(text[end]) || FontFor(text[end]) == font)) ++end;
        font->Shape(text, begin, end, glyphs);
    }
}

}  // namespace tiptoe
