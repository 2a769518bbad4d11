/*
 * Checks the user interface as a player meets it: scenes are written as text, the screen is
 * resized, and mouse, fingers and keys are fed in as a device would. The Widgets fixture opens the
 * objects on a canvas, turns names into screen points, and plays input out over frames so that
 * presses, drags and releases are seen in order. Results are read back as edges in pixels, as the
 * events a Witness wrote down, as the problem Ui::Locate reports, or as a rendered picture. Screen
 * coordinates have their origin at the bottom left, with y pointing up.
 */
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Writes down what the pointer does to its object.
struct Witness : Component, PressListener, DragListener, HoverListener, ColliderPressListener {
    void Note(std::string_view what, const PointerEvent& event) {
        // Entries read like "down 0". The id tells the fingers apart, and the mouse has -1.
        seen.push_back(fmt::format("{} {}", what, event.id));
    }
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
    void OnColliderPressed(const PointerEvent& event) override { Note("collider", event); }

    std::vector<std::string> seen;
};

class Widgets : public testing::Test {
protected:
    /// Opens a scene with these objects on a canvas.
    void Show(std::string_view objects) {
        // The doubled braces are fmt's escape for single ones; only the last pair of single braces
        // takes the objects.
        run.OpenText(fmt::format("- {{ name: Canvas, Canvas: {{}}, children: [{}] }}", objects));
        run.Frames();
    }
    void Resize(int width, int height) {
        // Runs no frame. Tests read edges straight after this, so the arrangement has to be
        // brought up to date when it is asked for.
        Device::Current().screenWidth = width;
        Device::Current().screenHeight = height;
    }
    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> Edges(std::string_view name) {
        const UiFrame& frame = run.Get<UiElement>(name).Frame();
        const Area area = frame.placement.Bounds(frame.area);
        const glm::ivec4 edges = glm::round(Vec4(area.low, area.high));
        return {edges.x, edges.y, edges.z, edges.w};
    }
    // Dereferenced without a check, so the element must have a point on the screen.
    Vec2 At(std::string_view name) { return *run.Get<UiElement>(name).ScreenPoint(); }
    std::string Problem(std::string_view name) { return Ui::Locate(run[name]).problem; }
    // Press, movement and release each get a frame of their own; within one frame the interface
    // could not tell a drag from a jump.
    void Drag(Vec2 from, Vec2 to) {
        InputFeed::MouseTo(from);
        InputFeed::SetMouseButton(kLeftMouse, true);
        run.Frames();
        InputFeed::MouseTo(to);
        run.Frames();
        InputFeed::SetMouseButton(kLeftMouse, false);
        run.Frames();
    }
    // A click is a drag that goes nowhere, so it takes three frames as well.
    void Click(std::string_view name) { Drag(At(name), At(name)); }
    void Tap(Key key) {
        // Key down and key up arrive before the same frame, so a tap shorter than a frame must
        // still count.
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        run.Frames(2);
    }
    void Type(std::string_view text) {
        InputFeed::Text(text);
        run.Frames();
    }
    void CountClicks(std::string_view name) {
        run.Get<Button>(name).onClick.Add(&run[name], [this] { ++clicks; });
    }

    // Witness has to be registered with the run before a scene's text can name it.
    TestRun run{{}, {}, TestRun::TypesWith<Witness>()};
    int clicks = 0;
};

TEST_F(Widgets, AnchorsFollowTheScreen) {
    Show(R"({ name: Corner, Widget: { anchor: TopRight, size: [100, 50], margin: 10, at: [-5, 0] } },
            { name: Bar, Widget: { anchor: Bottom, size: [0, 40], margin: [20, 0] } })");
    // On a 1280 by 720 screen a canvas unit is a pixel. The right edge is 1280 - 10 - 5 = 1265 and
    // the top 720 - 10 = 710. A width of 0 under the Bottom anchor means the full width less the
    // margins.
    EXPECT_THAT(Edges("Corner"), ElementsAre(1165, 660, 1265, 710));
    EXPECT_THAT(Edges("Bar"), ElementsAre(20, 0, 1260, 40));
    Resize(2400, 1080);
    // The scale is the smaller of 2400 / 1280 and 1080 / 720, which is 1.5. The right edge is 2400
    // - 15 * 1.5 = 2377.5, rounded to 2378, and the width grows from 100 to 150.
    EXPECT_THAT(Edges("Corner"), ElementsAre(2228, 990, 2378, 1065));
    EXPECT_THAT(Edges("Bar"), ElementsAre(30, 0, 2370, 60));
}

TEST_F(Widgets, LayoutsShareTheRoomAndCloseGaps) {
    Show(R"({ name: Column, Widget: { anchor: BottomLeft, size: [300, 0], fit: Height },
              ColumnLayout: { gap: 10, padding: 5 }, children: [
                { name: Row, Widget: { fit: Height }, RowLayout: { gap: 10 }, children: [
                    { name: Fixed, Widget: { size: [80, 40] } }, { name: Rest, Widget: {} } ] },
                { name: Badge, Widget: { size: 20, anchor: TopLeft, free: true } },
                { name: Grid, Widget: { fit: Height }, GridLayout: { cell: [140, 30], gap: 10 }, children: [
                    { name: A, Widget: {} }, { name: B, Widget: {} }, { name: C, Widget: {} } ] } ] })");
    // Two cells of 140 and a gap of 10 fill the 290 units between the paddings, so three cells
    // take two rows, 70 high. With the row that makes 5 + 40 + 10 + 70 + 5 = 130. The free Badge
    // takes no part in this.
    EXPECT_THAT(Edges("Column"), ElementsAre(0, 0, 300, 130));
    EXPECT_THAT(Edges("Rest"), ElementsAre(95, 85, 295, 125));
    EXPECT_THAT(Edges("Badge"), ElementsAre(0, 110, 20, 130));
    EXPECT_THAT(Edges("C"), ElementsAre(5, 5, 145, 35));
    run["A"].SetActive(false);
    // Without A the grid has just one row, and C moves up into its second cell: 5 + 140 + 10 =
    // 155.
    EXPECT_THAT(Edges("C"), ElementsAre(155, 5, 295, 35));
    run["C"].SetSiblingIndex(0);
    EXPECT_THAT(Edges("C"), ElementsAre(5, 5, 145, 35));
}

TEST_F(Widgets, MoveToAPixelAndKeepItUnderANewParent) {
    Show(
        R"({ name: Stick, scale: 2, Widget: { anchor: BottomLeft, size: 200 }, children: [{ name: Knob, Widget: { size: 50 } }] })");
    Resize(2560, 1440);
    Widget& knob = run.Get<Widget>("Knob");
    knob.MoveToScreenPoint({280, 160});
    // The screen doubles the canvas and Stick doubles it again, so a knob unit is 4 pixels.
    // Stick's middle is at (200, 200), and (280 - 200) / 4 = 20, (160 - 200) / 4 = -10.
    EXPECT_THAT(knob.AnchoredPosition(), IsNear(Vec2(20, -10), 0.01f));
    knob.Reparent(run["Canvas"]);
    // The new parent has neither Stick's scale nor its place, so the knob's own position has to
    // change for the pixel to stay the same.
    EXPECT_THAT(At("Knob"), IsNear(Vec2(280, 160), 0.01f));
}

TEST_F(Widgets, NothingIsArrangedWhileNothingChanges) {
    Show("{ prefab: Button, with: { text: Play }, CanvasGroup: {} }");
    InputFeed::MouseTo(At("Button"));
    // Lets the opening and the hover under the mouse settle first, as those may arrange things
    // rightly.
    run.Frames(3);
    const int before = PerRun<Stage>().Arrangements();
    for (int frame = 0; frame < 10; ++frame) {
        // Both setters are given the value already held. They have to compare before they mark
        // anything as changed, or code that sets a label each frame would pay for a new layout
        // each time.
        run.Get<CanvasGroup>().SetAlpha(1);
        run.Get<Text>().SetText("Play");
        run.Frames();
    }
    EXPECT_EQ(PerRun<Stage>().Arrangements(), before);
}

TEST_F(Widgets, AButtonClicksWhilePausedUnlessLeftCoveredOrDisabled) {
    // Cover comes after the button and so lies over it. It also has the only CanvasGroup in the
    // scene text, which is the one fetched below without a name.
    Show("{ prefab: Button, with: { icon: play } }, { name: Cover, active: false, Image: {}, CanvasGroup: {} }");
    CountClicks("Button");
    // The interface must not run on game time, or no menu could be used in a pause.
    Time::SetScale(0);
    Click("Button");
    EXPECT_EQ(clicks, 1);
    // Pressed on the button but released away from it, which must not click; the check of clicks
    // after the next Click covers this drag too.
    Drag(At("Button"), {5, 5});

    run["Cover"].SetActive(true);
    EXPECT_EQ(Problem("Button"), "is covered by /Canvas/Cover");
    Click("Button");
    EXPECT_EQ(clicks, 1);
    // Cover is still drawn, but the pointer now passes through it to the button.
    run.Get<CanvasGroup>().SetBlocksRaycasts(false);
    Click("Button");
    EXPECT_EQ(clicks, 2);

    run.Get<Button>().SetInteractable(false);
    EXPECT_EQ(Problem("Button"), "is not interactable");
    Click("Button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, OneKeyOpensAndClosesAPanel) {
    Show(R"({ prefab: IconButton, Button: { key: Escape, onClick: [Backdrop:Object.SetActive: true] } },
            { prefab: Backdrop, active: false, children: [
                { prefab: CloseButton, Widget: { at: 0 }, Button: { onClick: [Backdrop:Object.SetActive: false] } } ] })");
    Tap(Key::Escape);
    EXPECT_TRUE(run["Backdrop"].IsActive());
    // The first button can only switch the panel on, so this second tap has to reach the
    // CloseButton inside it. If the button underneath still took the key, the panel would stay
    // open.
    Tap(Key::Escape);
    EXPECT_FALSE(run["Backdrop"].IsActive());
}

TEST_F(Widgets, FingersAreFollowedApartAndLetGoOfWhatWasSwitchedOff) {
    Show(R"({ name: Stick, Widget: { anchor: Left, size: 200 }, Image: {}, Witness: {} },
            { name: Pad, Widget: { anchor: Right, size: 200 }, Image: {}, Witness: {} })");
    InputFeed::FingerDown(0, At("Stick"));
    InputFeed::FingerDown(1, At("Pad"));
    run.Frames();
    InputFeed::FingerMove(0, {640, 360});
    // Two pixels are within what a resting finger may wander, so Pad notes no drag and still gets
    // its click.
    InputFeed::FingerMove(1, At("Pad") + 2.f);
    run.Frames();
    InputFeed::FingerUp(1);
    // Stick goes inactive while finger 0 is still down, before a frame has seen either change. It
    // gets its "up 0" all the same, as a control that follows a finger would otherwise stay held.
    run["Stick"].SetActive(false);
    InputFeed::FingerUp(0);
    run.Frames(2);
    EXPECT_THAT(run.Get<Witness>("Stick").seen, ElementsAre("enter 0", "down 0", "exit 0", "drag 0", "up 0"));
    // A finger does not hover, so lifting it also brings an exit, after the click.
    EXPECT_THAT(run.Get<Witness>("Pad").seen, ElementsAre("enter 1", "down 1", "up 1", "click 1", "exit 1"));
}

TEST_F(Widgets, TogglesAndSlidersPassTheirValuesOn) {
    // The action is written without an argument, so the toggle passes its own new value to
    // SetActive; one click makes that true.
    Show(R"({ prefab: Toggle, Widget: { anchor: Top }, Toggle: { onValueChanged: [Slider:Object.SetActive] } },
            { prefab: Slider, active: false, Widget: { size: [440, 40] }, Slider: { min: 2, max: 10, value: 2 } })");
    Click("Toggle");
    ASSERT_TRUE(run["Slider"].IsActive());
    std::vector<float> values;
    run.Get<Slider>().onValueChanged.Add(&run["Slider"], [&](float value) { values.push_back(value); });
    Drag({540, 360}, {1200, 100});
    run.Get<Slider>().SetValue(99);
    // The press at x 540 gives 4, a quarter of the way from 2 to 10. The drag ends far past the
    // slider and below it, which holds the value at 10. SetValue(99) is limited to 10 as well, and
    // a value that does not change is not announced again.
    EXPECT_THAT(values, ElementsAre(4, 10));
}

TEST_F(Widgets, ADropdownListsItsOptionsOnScreenAndCloses) {
    // Anchored to the bottom edge, where a list that opened downwards would leave the screen.
    Show("{ prefab: Dropdown, with: { options: [Easy, Normal, Hard] }, Widget: { anchor: Bottom, size: [300, 58] } }");
    Click("Dropdown");
    EXPECT_EQ(Problem("Option 2"), "");
    // Options are numbered from 0, so this is the third, Hard. Choosing it also removes the list's
    // objects.
    Click("Option 2");
    EXPECT_EQ(run.Get<Dropdown>().ShownText(), "Hard");
    EXPECT_EQ(FindObject("Option 2"), nullptr);

    Click("Dropdown");
    // A press anywhere outside closes the list and leaves the choice as it was.
    Drag({10, 700}, {10, 700});
    EXPECT_FALSE(run.Get<Dropdown>().IsOpen());
    EXPECT_EQ(run.Get<Dropdown>().Value(), 2);
}

TEST_F(Widgets, AFieldEditsByCharacterAndGivesTheKeysBack) {
    Show("{ prefab: InputField, InputField: { characterLimit: 4 } }");
    InputField& field = run.Get<InputField>();
    std::vector<std::string> submitted;
    field.onSubmit.Add(&field, [&](const std::string& text) { submitted.push_back(text); });
    // The field has no focus yet, so these letters must go nowhere.
    Type("unheard");
    Click("InputField");
    // The limit of 4 counts characters, not bytes, so the last of these five is refused. The arrow
    // puts the cursor before р, Backspace removes the whole two-byte е, and the o goes in at that
    // place.
    Type("дверь");
    Tap(Key::LeftArrow);
    Tap(Key::Backspace);
    Type("o");
    EXPECT_FALSE(run["Placeholder"].IsActive());
    Tap(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("двoр"));
    EXPECT_FALSE(Input::IsTextEntry());

    // Enter has given the keys back once already. A press elsewhere and switching the field off
    // must do so too, or the game would stay deaf to its keys.
    field.Focus();
    Drag({5, 5}, {5, 5});
    EXPECT_FALSE(Input::IsTextEntry());
    field.Focus();
    field.Owner().SetActive(false);
    EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(Widgets, AScrollViewTakesADragFromItsButtonsAndClipsThem) {
    Show("{ prefab: ScrollView, children: [{ for: { i: 8 }, prefab: Button, name: Row $i }] }");
    CountClicks("Row 1");
    EXPECT_EQ(Problem("Row 7"), "is out of view");
    const Vec2 start = At("Row 1");
    Drag(start, start + Vec2(0, 30));
    // At least 30, since the content may glide on after the release. The drag began on the button,
    // yet it must not end as its click.
    EXPECT_GE(At("Row 1").y, start.y + 30);
    EXPECT_EQ(clicks, 0);

    // Zero is the bottom end, so Row 7 comes into view and Row 3 leaves it. What is clipped must
    // not be hit either, though its point is still on the screen.
    run.Get<ScrollView>().SetNormalizedPosition({0, 0});
    EXPECT_EQ(Problem("Row 7"), "");
    EXPECT_EQ(Ui::ObjectAt(At("Row 3")), nullptr);
    InputFeed::Wheel(50);
    run.Frames();
    // The wheel turns further than the content is long, so it stops at the top, exactly where the
    // row began.
    EXPECT_EQ(At("Row 1"), start);
}

TEST_F(Widgets, InTheWorldTheyAndCollidersArePressedThroughTheCamera) {
    run.OpenText(R"(
- { name: Eye, tag: MainCamera, Camera: {} }
- name: Screen
  position: [.5, 0, 2]
  Canvas: { size: [400, 300], metres: 1 }
  children: [{ prefab: Button, Widget: { anchor: TopLeft } }]
- { name: Wall, active: false, position: [0, 0, 1], BoxCollider: { size: [3, 3, .1] }, Witness: {} }
)");
    run.Frames();
    CountClicks("Button");
    Click("Button");
    EXPECT_EQ(clicks, 1);

    // The wall stands 1 metre from the camera and the canvas 2, so the ray meets the wall first.
    // Witness hears of it as a collider only, with no "down" or "click", because Wall is not part
    // of a canvas.
    run["Wall"].SetActive(true);
    EXPECT_EQ(Problem("Button"), "is out of reach");
    Click("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(run.Get<Witness>().seen, ElementsAre("collider -1"));
}

TEST_F(Widgets, OnlyOpaqueBoxesHideTheWorldAndOnlyWithinTheirRoundedCornersAndLip) {
    // One canvas unit is one pixel at this size, so the sizes in the scene can be compared
    // directly.
    Resize(1280, 720);
    Show(R"({ name: Solid, Widget: { anchor: BottomLeft, size: [200, 100] }, Image: { radius: 10, lip: 6 } },
            { name: Faint, Widget: { size: 100 }, Image: { color: "#ffffff80" } },
            { name: Faded, Widget: { anchor: Top, size: 100 }, Image: {}, CanvasGroup: { alpha: 0.5 } },
            { name: Icon, Widget: { anchor: Right, size: 100 }, Image: { sprite: star } })");
    const std::span<const ScreenRect> hidden = HiddenByUi();
    // Only Solid counts. Faint has a translucent colour, Faded a translucent group, and a sprite
    // such as Icon's does not fill its box.
    ASSERT_EQ(hidden.size(), 1u);
    // The rectangle's corners lie on the round corners' arcs, 2 pixels of smoothed edge within, and above the lip.
    const float inset = 10 - 10 / std::sqrt(2.f) + 2;
    EXPECT_THAT(hidden[0].low, IsNear(Vec2(inset, inset + 6), 0.01f));
    EXPECT_THAT(hidden[0].high, IsNear(Vec2(200 - inset, 100 - inset), 0.01f));
}

TEST_F(Widgets, WhatAnOpaqueBoxCoversIsLeftOutAndWhatLiesOverItShows) {
    Resize(1280, 720);
    // Declared before the renderer, so it is destroyed after it and still there when the renderer
    // lets go of what it made.
    const OffscreenContext context(1280, 720);
    WorldRenderer world;
    // Under sticks out to the left of Over, whose shadow falls on it; Mark lies over Over.
    Show(R"({ name: Under, Widget: { size: [200, 120] }, Image: { color: "#ff0000" } },
            { name: Over, Widget: { size: [100, 60], at: [40, 10] }, Image: { color: "#00ff00", radius: 8, shadow: 6 } },
            { name: Mark, Widget: { size: 10, at: [40, 10] }, Image: { color: "#0000ff" } })");
    // Painted ahead, while the world is finished, it is the same picture.
    world.Draw(1280, 720, {}, PaintUi);
    DrawUi();
    const Bitmap paintedAhead = ReadScreen(1280, 720);
    world.Draw(1280, 720);
    DrawUi();
    const Bitmap picture = ReadScreen(1280, 720);
    EXPECT_EQ(picture.pixels, paintedAhead.pixels);
    // The bitmap counts its rows from the top and the interface from the bottom, so y is turned
    // over: 0 becomes 719.
    const auto at = [&](int x, int y) { return Vec3(picture.Get(x, 719 - y)); };
    const auto [left, bottom, right, top] = Edges("Over");
    // Over spans 630 to 730 and Under 540 to 740, so a point 20 pixels to the left is still on
    // Under and clear of the shadow of 6.
    EXPECT_THAT(at(left - 20, (bottom + top) / 2), IsNear(kRed, 0.05f));
    EXPECT_THAT(at(left + 10, top - 10), IsNear(kGreen, 0.05f));
    EXPECT_THAT(Vec3(picture.Get(int(At("Mark").x), 719 - int(At("Mark").y))), IsNear(kBlue, 0.05f));
    // The shadow below the box darkens what lies under it.
    const Vec3 shaded = at((left + right) / 2, bottom - 3);
    // Darker than plain red, yet not black: Under must still be painted where only the shadow
    // covers it. Leaving it out there as if the shadow were solid would fail the second check.
    EXPECT_LT(shaded.x, 0.95f);
    EXPECT_GT(shaded.x, 0.3f);
}

TEST_F(Widgets, TroubledTextsAreFound) {
    Show(R"({ name: Tight, Widget: { size: [40, 10] }, Text: { text: Far too many words } },
            { name: Runes, Text: { text: ᚠ } },
            { name: Astray, Widget: { size: 200, at: [600, 0] }, Text: { text: Hello } },
            { name: Faded, CanvasGroup: { alpha: 0 }, Text: { text: ᚠ } })");
    std::vector<std::string> troubles;
    for (const Ui::VisibleText& text : Ui::VisibleTexts()) troubles.push_back(text.trouble);
    // Astray is centred at 640 + 600 = 1240 and 200 wide, so it reaches 1340 on a screen of 1280.
    // Faded has the same missing glyph as Runes but cannot be seen, so it is not listed.
    EXPECT_THAT(troubles, ElementsAre("does not fit", "has no glyph for ᚠ", "leaves the screen"));
}

TEST_F(Widgets, TheGalleryReadsWellOnEveryScreen) {
    run.OpenText((std::stringstream() << std::ifstream(TestFile("engine/ui/gallery.yaml")).rdbuf()).str());
    for (const auto& [width, height] : {std::pair(1280, 720), {2400, 1080}, {3840, 2160}}) {
        Resize(width, height);
        const std::vector<Ui::VisibleText> texts = Ui::VisibleTexts();
        // Guards the loop below, which would pass without checking anything if the gallery gave no
        // texts.
        EXPECT_GT(texts.size(), 11u);
        for (const Ui::VisibleText& text : texts) EXPECT_THAT(text.trouble, IsEmpty()) << text.text;
    }
}

}  // namespace
}  // namespace tiptoe
