/*
 * Edits one line of UTF-8 text as a row of characters, converting it for each edit and writing it
 * back through SetText. A single static reference names the field with the focus, and only that
 * field reads the keyboard in OnUpdate. Focus and Unfocus also switch text entry in Input, so they
 * must stay paired. LineArea lays out the block and slides it, and has to run before offsets are
 * read for a click or the caret.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

constexpr float kSidePadding = 18, kCaretWidth = 3, kCaretHeight = 1.1f, kBlinkSeconds = 1;
constexpr Key kEditingKeys[] = {Key::Backspace, Key::Delete, Key::LeftArrow, Key::RightArrow, Key::Home, Key::End};

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>().Field("text", &InputField::text).Field("placeholder", &InputField::placeholder);
    type.Field("characterLimit", &InputField::characterLimit).Field("accepts", &InputField::accepts);
    type.Field("textSize", &InputField::textSize).Field("align", &InputField::align);
    type.Field("color", &InputField::color).Field("textColor", &InputField::textColor);
    type.Field("onValueChanged", &InputField::onValueChanged).Field("onEndEdit", &InputField::onEndEdit);
    type.Field("onSubmit", &InputField::onSubmit).Property("focused", &InputField::IsFocused);
    type.Operation("SetText", &InputField::SetText);
    type.Operation("Focus", &InputField::Focus).Operation("Unfocus", &InputField::Unfocus);
}

void InputField::OnCreate() {
    // Brings the initial text within the limit and sets caret and placeholder to match, without an
    // event.
    SetTextSilently(text);
    PerRun<PointerRouter>().onAnyPress.Add(this, [this](const PointerEvent& event) {
        if (!event.IsOver(Owner())) Guarded("losing the focus", [this] { Unfocus(); });
    });
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Otherwise `focused` would still name this field and text entry would stay on.
    Unfocus();
}

void InputField::SetTextSilently(std::string_view newText) {
    std::u32string characters = ToCharacters(newText);
    // The limit counts characters, not bytes, so a cut never splits a UTF-8 sequence.
    if (characterLimit > 0 && int(characters.size()) > characterLimit) characters.resize(characterLimit);
    text = ToUtf8(characters);
    caret = characters.size();
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::SetText(std::string_view newText) {
    const std::string before = text;
    SetTextSilently(newText);
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::Focus() {
    if (IsFocused() || !IsUsable()) return;
    // The other field goes first: its Unfocus turns text entry off, which must not happen after it
    // is turned on below.
    if (focused) focused->Unfocus();
    focused = this;
    focusFrame = Time::Frame();
    editedAt = Time::RealNow();
    Input::SetTextEntry(true);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so a handler that calls Unfocus again returns at once.
    focused = nullptr;
    Input::SetTextEntry(false);
    onEndEdit.Invoke(text);
}

void InputField::Operate(const PointerEvent& event) {
    // Asked before the caret is reset, so that the line is measured where the old caret has slid
    // it.
    const float x = ToLocal(event.position).value_or(Vec2(0)).x - LineArea().low.x;
    const std::size_t length = ToCharacters(text).size();
    // The caret passes each character whose middle lies left of the click. With offsets 0, 10 and
    // 24, a click at 12 passes the first middle, 5, and stops before the second, 17, so the caret
    // is 1.
    caret = 0;
    while (caret < length && (block.OffsetOf(caret) + block.OffsetOf(caret + 1)) / 2 < x) ++caret;
    Focus();
}

void InputField::OnUpdate() {
    // The key that led to the focus is not typed.
    if (!IsFocused() || Time::Frame() == focusFrame) return;
    // Ends the editing without `onSubmit`. What was typed stays, as the text is stored with each
    // edit.
    if (!IsUsable() || Input::KeyTyped(Key::Escape)) return Unfocus();
    // Comes before Enter is handled, so characters typed in the same frame are part of what is
    // submitted.
    if (!Input::TypedText().empty() || std::ranges::any_of(kEditingKeys, Input::KeyTyped)) Edit();
    if (!Input::KeyTyped(Key::Enter)) return;
    onSubmit.Invoke(text);
    Unfocus();
}

bool InputField::Takes(char32_t character) const {
    if (accepts == Accepts::Anything) return character >= U' ';
    // Characters are judged one by one, not the number they form, so handlers can get a lone "-".
    const std::u32string_view allowed = accepts == Accepts::Digits ? U"0123456789" : U"0123456789-.,";
    return allowed.find(character) != allowed.npos;
}

void InputField::Edit() {
    std::u32string characters = ToCharacters(text);
    std::size_t at = std::min(caret, characters.size());
    for (const char32_t typed : ToCharacters(Input::TypedText())) {
        const bool full = characterLimit > 0 && int(characters.size()) >= characterLimit;
        if (!full && Takes(typed)) characters.insert(at++, 1, typed);
    }
    // Backspace needs the check, as `at` is unsigned and would wrap below 0. Delete needs none:
    // erasing at the very end removes nothing.
    if (Input::KeyTyped(Key::Backspace) && at > 0) characters.erase(--at, 1);
    if (Input::KeyTyped(Key::Delete)) characters.erase(at, 1);
    if (Input::KeyTyped(Key::LeftArrow) && at > 0) --at;
    if (Input::KeyTyped(Key::RightArrow) && at < characters.size()) ++at;
    if (Input::KeyTyped(Key::Home)) at = 0;
    if (Input::KeyTyped(Key::End)) at = characters.size();
    SetText(ToUtf8(characters));
    // SetText has moved the caret to the end, so its place is restored afterwards.
    caret = at;
    editedAt = Time::RealNow();
}

TextBlock& InputField::Block() {
    block.Set(text, {.size = textSize, .shrink = 1, .align = Align::Left, .wrap = false, .tags = false});
    return block;
}

Area InputField::LineArea() {
    const Area room = Frame().area.Inset(Vec2(kSidePadding, 0));
    const float spare = room.Size().x - Block().OffsetOf(text.size()), caretOffset = block.OffsetOf(caret);
    // Moves the line only as far as the caret requires, and leaves no gap after its end. In a room
    // of 200, a text of 300 with the caret at 260 slides by 60; with the caret at 0 it slides back
    // to 0. Text that fits never slides, and `spare` then serves the alignment.
    slid = std::max({0.f, caretOffset - room.Size().x, std::min({slid, caretOffset, -spare})});
    return room.Moved({std::max(0.f, spare) * ShareOf(align).x - slid, 0});
}

// The width is unlimited because a long line slides instead of having to fit.
std::string InputField::TextTrouble() { return Block().Trouble({kInfinity, Size().y}); }

void InputField::Paint(Painter& painter) {
    const Area line = LineArea(), view = Frame().area.Inset(kSidePadding / 2);
    painter.Cut(view.low, view.low - Vec2(0, 1));
    painter.Cut(view.high, view.high + Vec2(0, 1));
    block.Paint(painter, line, {textColor});
    // Counted from the last edit or focus, so the caret shows at once: 1.3 seconds later it is
    // visible, at 1.7 hidden.
    if (!IsFocused() || Repeat(Time::RealNow() - editedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 middle(line.low.x + block.OffsetOf(caret), line.Centre().y);
    painter.Fill({Area::Around(middle, {kCaretWidth, textSize * kCaretHeight}), kCaretWidth, color});
}

}  // namespace tiptoe
