#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/text/TextBlock.h"

namespace tiptoe {

/// The characters that an input field takes from the keyboard.
enum class Accepts { Anything, Digits, Number };

/// One line of text that the player types. While it has the focus, the game sees no keys.
class InputField : public Control {
public:
    static void Describe(Type<InputField>& type);
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    const std::string& GetText() const { return text; }
    /// Cuts it to the character limit, and invokes `onValueChanged` when that changes it.
    void SetText(std::string_view newText);
    void SetTextSilently(std::string_view newText);

    bool IsFocused() const { return focused.Get() == this; }
    /// Takes the focus from any other field. A field that is not usable ignores it.
    void Focus();
    /// Gives up the focus, which invokes `onEndEdit`.
    void Unfocus();

    void Paint(Painter& painter) override;
    std::string TextTrouble() override;
    std::string_view ShownText() const override { return text; }

    int characterLimit = 0;  ///< 0 is none.
    EventListOf<std::string> onValueChanged, onEndEdit;
    EventListOf<std::string> onSubmit;  ///< Enter was pressed; the focus goes right after it.

private:
    void Operate(const PointerEvent& event) override;
    void Edit();
    bool Takes(char32_t character) const;
    TextBlock& Block();
    /// Where the line lies, slid along so that the caret is in view.
    Area LineArea();

    static inline Ref<InputField> focused;

    std::string text;
    Ref<Object> placeholder;  ///< Shown while the field is empty.
    Accepts accepts = Accepts::Anything;
    float textSize = 26;
    Align align = Align::Left;
    Color color = Theme::kAccent, textColor = Theme::kInk;

    TextBlock block;
    std::size_t caret = 0;  ///< In characters.
    float slid = 0, editedAt = 0;
    std::uint64_t focusFrame = 0;
};

}  // namespace tiptoe
