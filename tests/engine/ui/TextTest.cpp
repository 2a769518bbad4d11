/*
 * Checks text from its bytes to its pixels: decoding, colour tags, shaping, line breaking and
 * fitting, then the distance fields of glyphs, the atlas that holds them and the painter's
 * batches. Most text tests set a TextBlock, which shapes the string into glyphs from a chain of
 * fonts, and then fit it to a box whose width was measured from another text. That keeps the
 * expectations free of font metrics written out as numbers.
 */
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Characters.h"
#include "engine/ui/text/TextBlock.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

/// The lines of a text that is given just the width of `widest`.
std::vector<std::string> Wrapped(std::string_view text, std::string_view widest) {
    TextBlock block;
    block.Set(widest, {});
    // With no limit on the width nothing wraps, so this is the full length of the line.
    const float width = block.Measure(kInfinity).x;
    // The shrink is the smallest share of its size a text may fall to; 1 rules shrinking out, so a
    // text too wide has to break.
    block.Set(text, {.shrink = 1});
    block.Fit({width, 1000});
    return block.Lines();
}

TEST(TextBlock, BreaksLinesWhereEachScriptAllows) {
    // Latin text breaks at spaces, even where part of the next word would fit, and a word is split
    // only when it is wider than the line. Chinese may break between characters. Japanese may too,
    // but a full stop must not begin a line, so る moves down with it although four characters fit.
    // Korean keeps 통해 whole and breaks at the space.
    EXPECT_THAT(Wrapped("mum and dad sleep", "mum and da"), ElementsAre("mum and", "dad sleep"));
    EXPECT_THAT(Wrapped("a\n\nb\r\nc", "wide"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(Wrapped("通过大门逃跑", "通过大门"), ElementsAre("通过大门", "逃跑"));
    EXPECT_THAT(Wrapped("脱出する。門", "脱出する"), ElementsAre("脱出す", "る。門"));
    EXPECT_THAT(Wrapped("작은 문을 통해", "작은 문을 통"), ElementsAre("작은 문을", "통해"));
}

TEST(TextBlock, ShrinksToFitBeforeItSplitsAWordAndNoFurtherThanAllowed) {
    TextBlock block;
    block.Set("Abgeschlossen", {.size = 40});
    const float width = block.Measure(kInfinity).x;
    block.Fit({width * 0.75f, 500});
    EXPECT_EQ(block.Lines().size(), 1u);
    // Three quarters of the width calls for three quarters of the size: 40 * 0.75 = 30.
    EXPECT_NEAR(block.FittedSize(), 30, 0.5f);
    EXPECT_FALSE(block.Overflows());

    EXPECT_EQ(block.Trouble({width * 0.25f, 30}), "does not fit");
    // A quarter of the width would need size 10, but by default a text stops shrinking at half its
    // size. Trouble() fits the block to the given box, which is why FittedSize() has changed.
    EXPECT_EQ(block.FittedSize(), 20);
}

TEST(TextBlock, ShapesHindi) {
    // The short i is typed after its consonant and written before it; three characters make the one sign for "ksh".
    TextBlock consonant, syllable, conjunct;
    consonant.Set("क", {});
    syllable.Set("कि", {});
    conjunct.Set("क्ष", {});
    ASSERT_EQ(syllable.Glyphs().size(), 2u);
    // Glyphs stand in the order they are drawn, so the vowel sign comes first and the consonant
    // second.
    EXPECT_EQ(syllable.Glyphs()[1].index, consonant.Glyphs()[0].index);
    EXPECT_EQ(conjunct.Glyphs().size(), 1u);
}

TEST(TextBlock, DrawsChineseAndJapaneseAsLargeBesideLatinAsTheirOwnFaceWould) {
    // How tall each glyph is drawn, in ems: its field less the margin on either side.
    TextBlock block;
    block.Set("H国あ", {});
    ASSERT_EQ(block.Glyphs().size(), 3u);
    std::vector<float> heights;
    for (const ShapedGlyph& glyph : block.Glyphs()) {
        const DistanceField field = glyph.font->FieldOf(glyph.index);
        heights.push_back((field.height - 2 * DistanceField::kSpread) / Font::kTexelsPerEm);
    }
    // Unscaled, an ideograph is only 1.11 times as tall as the rounded face's H, and a kana 1.08 times.
    EXPECT_GT(heights[1] / heights[0], 1.18f);
    EXPECT_GT(heights[2] / heights[0], 1.14f);
    EXPECT_GT(block.Glyphs()[1].advance, 1.05f) << "an ideograph's box grows with it";
}

TEST(TextBlock, SkipsAMissingFontAndNamesWhatItCannotShow) {
    TestRun run;
    FontChain fonts({{"No Such Typeface"}, {"Noto Sans"}});
    TextBlock block(fonts);
    block.Set("Door\n门", {});
    EXPECT_TRUE(run.Logged("No Such Typeface"));
    // The second font serves the Latin letters after the first was skipped. The line break has no
    // glyph either, yet it is not reported.
    EXPECT_EQ(block.MissingCharacters(), "门");

    FontChain none({});
    TextBlock blank(none);
    blank.Set("Door", {});
    EXPECT_EQ(blank.Trouble({100, 100}), "has no glyph for Door");
}

TEST(MarkedText, ReadsNestedColoursAndKeepsWhatIsNoTag) {
    TestRun run;
    MarkedText marked;
    // Closing the inner tag brings back the outer red rather than no colour. An unknown colour
    // name and a lone < stay in the text as typed.
    marked.Read("<color=#FF0000>a<color=White>b</color>c</color>d<color=nope><3", true);
    EXPECT_EQ(ToUtf8(marked.characters), "abcd<color=nope><3");
    const Color red{1, 0, 0};
    // There is one entry per character, so this keeps those of "abcd" and drops those of the
    // unread tag.
    marked.colors.resize(4);
    EXPECT_THAT(marked.colors, ElementsAre(red, kWhite, red, std::nullopt));

    // With tags switched off the markup itself is the text. Each Read replaces what the one before
    // it left.
    marked.Read("<color=#FF0000>a", false);
    EXPECT_EQ(ToUtf8(marked.characters), "<color=#FF0000>a");

    // A colour's name may stand in quotes.
    marked.Read(R"(<color="White">e</color><color=">f)", true);
    EXPECT_EQ(ToUtf8(marked.characters), R"(e<color=">f)");
    EXPECT_THAT(marked.colors, ElementsAre(kWhite, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

TEST(Characters, SurviveTheRoundTripAndDamage) {
    EXPECT_EQ(ToUtf8(ToCharacters("aж门😀")), "aж门😀");
    // A three-byte character cut short after two bytes becomes one replacement mark, and so does a
    // stray continuation byte. The z between them survives, so decoding picks up again at the
    // first byte that does not belong.
    EXPECT_EQ(ToCharacters("\xE9\x97z\x80"), U"\uFFFDz\uFFFD");
}

TEST(DistanceField, HasNoSeamWhereContoursOverlap) {
    std::vector<OutlineEdge> edges;
    for (const Area& square : {Area{{0, 0}, {20, 20}}, Area{{10, 0}, {30, 20}}}) {
        // The first corner is repeated at the end so that the fourth edge closes the square.
        const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
        for (int i = 0; i < 4; ++i) edges.push_back({square.At(corners[i]), square.At(corners[i + 1])});
    }
    const DistanceField field = FieldOfOutline(edges);
    // Texels are stored row by row, starting at the field's origin, which is negative here because
    // of the margin around the shape.
    const auto at = [&](int x, int y) { return field.texels[(y - field.origin.y) * field.width + x - field.origin.x]; };
    // This point lies on the second square's left edge but 10 units deep inside the union. Taking
    // the nearest edge of any contour would draw a seam here.
    EXPECT_EQ(at(10, 10), 255);
    // A texel is measured at its centre: -3 + 0.5 lies 2.5 units outside the left edge at 0.
    EXPECT_EQ(at(-3, 10), DistanceField::Encode(-2.5f));
}

TEST(Painter, OnlyTheMiddleOfABigOpaqueBoxGoesUnblended) {
    Atlas atlas;
    Painter painter(atlas);
    const auto batches = [&](const RoundedBox& box, float alpha) {
        painter.Clear();
        painter.Use({.alpha = alpha});
        painter.Fill(box);
        std::vector<bool> opaque;
        for (const DrawList::Batch& batch : painter.List().batches) opaque.push_back(batch.opaque);
        return opaque;
    };
    const Area big{{0, 0}, {400, 300}}, small{{0, 0}, {40, 30}};
    // Its soft edge is blended in a batch of its own.
    EXPECT_THAT(batches({big, 12, kWhite}, 1), ElementsAre(true, false));
    // One condition is broken at a time: a translucent fill, a translucent second colour, a
    // painter alpha just under 1, and a box too small to be worth splitting. Each one then goes
    // into a single blended batch.
    for (const auto& [box, alpha] : {std::pair(RoundedBox{big, 12, kWhite.WithAlpha(0.9f)}, 1.f),
                                     {RoundedBox{big, 12, kWhite, kWhite.WithAlpha(0.5f)}, 1.f},
                                     {RoundedBox{big, 12, kWhite}, 0.99f},
                                     {RoundedBox{small, 4, kWhite}, 1.f}}) {
        EXPECT_THAT(batches(box, alpha), ElementsAre(false)) << box.area.Size().x << " " << alpha;
    }
}

TEST(Atlas, StartsAgainOnceItIsFull) {
    Atlas atlas;
    // Two squares of 0.6 of the atlas's side cannot share it, since 0.6 + 0.6 is more than 1.
    const auto large = [] { return DistanceField::Around(Vec2(0), Vec2(Atlas::kSize * 0.6f)); };
    EXPECT_FALSE(atlas.Find(nullptr, 0, large).shape.IsEmpty());
    // A full atlas hands back an empty shape and keeps what it has; room is made only by
    // ClearIfFull(), after which the same request succeeds.
    EXPECT_TRUE(atlas.Find(nullptr, 1, large).shape.IsEmpty());
    atlas.ClearIfFull();
    EXPECT_FALSE(atlas.Find(nullptr, 1, large).shape.IsEmpty());
}

}  // namespace
}  // namespace tiptoe
