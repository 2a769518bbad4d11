/*
 * Draws the chosen option with an arrow, and on a click builds a temporary list under the canvas:
 * a cover, a scrolling sheet and a button row for each option. A row's click leads back through
 * Close to SetValue. `list` alone tells whether the list is open, so Operate does nothing while it
 * is set and Close empties it.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {
namespace {

constexpr float kSidePadding = 18, kArrowRoom = 52, kArrowReach = 9, kArrowWidth = 6;
constexpr float kRowShare = 1.8f, kRowGap = 4, kSheetPadding = 8, kSheetRadius = 18, kSheetShadow = 6;
constexpr float kMostRows = 6.5f;
constexpr Color kRowColor{0.99f, 0.955f, 0.89f};

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>().Field("options", &Dropdown::options).Field("value", &Dropdown::value);
    type.Field("textSize", &Dropdown::textSize)
        .Field("color", &Dropdown::color)
        .Field("textColor", &Dropdown::textColor);
    type.Field("onValueChanged", &Dropdown::onValueChanged).Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

// The upper bound is applied first, so an empty list gives -1, which the lower bound lifts to 0.
// With three options, 5 becomes 2.
void Dropdown::SetValueSilently(int index) { value = std::max(0, std::min(index, options.Count() - 1)); }

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::Close() {
    // The reference is emptied before Destroy runs, so a Close called meanwhile finds nothing left
    // to do.
    if (list) std::exchange(list, nullptr)->Destroy();
}

/// The list lies over the whole canvas, on a cover that closes it when clicked.
void Dropdown::Operate(const PointerEvent&) {
    if (list || options.empty()) return;
    const Canvas& canvas = *GetCanvas();
    list = Object::Create("Dropdown List", &canvas.Owner());
    list->Add<Widget>().SetSizing({.free = true});
    Object& cover = Object::Create("Dropdown Cover", list.Get());
    cover.Add<Button>().onClick.Add(this, &Dropdown::Close);

    Object& sheet = AddSheet(canvas);
    const Button* chosen = nullptr;
    for (int index = 0; index < options.Count(); ++index) {
        const Button& row = AddRow(sheet, index);
        if (index == value) chosen = &row;
    }
    // Waits until all rows exist, since the distance that can be scrolled depends on them.
    // `chosen` stays null when `value` lies outside the options.
    if (chosen) sheet.Require<ScrollView>().ScrollTo(*chosen);
}

/// Below the control, or above it where there is more room there.
Object& Dropdown::AddSheet(const Canvas& canvas) {
    // Both areas must be in the canvas's space to be compared, so the control's bounds go out
    // through its own placement and back through the canvas's.
    const Area whole = canvas.Frame().area, onCanvas = Frame().placement.Bounds(Frame().area);
    const Area own{canvas.Frame().placement.Undo(onCanvas.low), canvas.Frame().placement.Undo(onCanvas.high)};
    const float rows = std::min(kMostRows, float(options.Count()));
    // There is a gap between rows but none after the last. Three options at text size 26 want 3 *
    // (46.8 + 4) - 4 + 16 = 164.4. From seven options on, the height stays at that of 6.5 rows.
    const float wanted = rows * (textSize * kRowShare + kRowGap) - kRowGap + 2 * kSheetPadding;
    const float below = own.low.y - whole.low.y, above = whole.high.y - own.high.y;
    // A wanted height of 164.4 needs 172.4 with a gap at both ends. With 100 below and 300 above,
    // the list opens upwards in full; with 100 below and 80 above, it opens downwards, cut to 92.
    const bool down = below >= wanted + 2 * kRowGap || below >= above;
    const float height = std::min(wanted, (down ? below : above) - 2 * kRowGap);

    Object& sheet = Object::Create("Options", list.Get());
    Widget& widget = sheet.Add<Widget>();
    widget.SetSize({own.Size().x, height});
    widget.SetAnchoredPosition(own.Centre() + Vec2(0, (down ? -1 : 1) * ((own.Size().y + height) / 2 + kRowGap)));
    Image& image = sheet.Add<Image>();
    image.radius = kSheetRadius;
    image.shadow = kSheetShadow;
    // When the rows don't all fit, the right padding grows from 8 to 16, so that they end clear of
    // the scroll bar.
    const float barRoom = height < wanted || rows < options.Count() ? kSheetPadding : 0;
    sheet.Add<ColumnLayout>().SetSpacing(kRowGap, {Vec2(kSheetPadding), {kSheetPadding + barRoom, kSheetPadding}});
    sheet.Add<ScrollView>();
    return sheet;
}

Button& Dropdown::AddRow(Object& sheet, int index) {
    Object& row = Object::Create("Option " + std::to_string(index), &sheet);
    row.Add<Widget>().SetSize({0, textSize * kRowShare});
    Image& image = row.Add<Image>();
    image.radius = kSheetRadius - kSheetPadding / 2;
    image.color = index == value ? color : kRowColor;
    Text& text = row.Add<Text>();
    text.SetText(options[index]);
    text.SetFormat({.size = textSize, .align = Align::Left, .wrap = false});
    // Less the sheet's own padding, so that option texts start where the caption does: 8 + 10 =
    // 18.
    text.SetPadding({{kSidePadding - kSheetPadding, 0}, {kSidePadding - kSheetPadding, 0}});
    text.SetColor(index == value ? kWhite : Theme::kInk);
    Button& button = row.Add<Button>();
    button.onClick.Add(this, [this, index] {
        // Closing comes first, so handlers of `onValueChanged` find IsOpen() false.
        Close();
        SetValue(index);
    });
    return button;
}

std::string_view Dropdown::ShownText() const {
    // `options` can shrink without `value` following, so an index outside it shows as no text.
    return options.HasIndex(value) ? std::string_view(options[value]) : std::string_view();
}

TextBlock& Dropdown::Caption() {
    caption.Set(ShownText(), {.size = textSize, .align = Align::Left, .wrap = false});
    return caption;
}

Area Dropdown::CaptionArea() const { return Insets{{kSidePadding, 0}, {kArrowRoom, 0}}.Inside(Frame().area); }

std::string Dropdown::TextTrouble() { return Caption().Trouble(CaptionArea().Size()); }

void Dropdown::Paint(Painter& painter) {
    Caption().Paint(painter, CaptionArea(), {textColor});
    const float drop = IsOpen() ? -kArrowReach : kArrowReach;
    // The arrow's middle lies 26 from the right edge. Closed, the tip is 4.5 below it and the arms
    // rise by 9; open, `drop` is negative and the arrow points up.
    const Vec2 tip = Frame().area.At({1, 0.5f}) - Vec2(kArrowRoom / 2, drop / 2);
    for (const float side : {-kArrowReach, kArrowReach}) painter.Line(tip, tip + Vec2(side, drop), kArrowWidth, color);
}

}  // namespace tiptoe
