#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/text/TextBlock.h"

namespace tiptoe {

class Button;

/// Shows one of several options, and opens a list of them when clicked. The list's rows are objects named "Option 0",
/// "Option 1" and so on.
class Dropdown : public Control {
public:
    static void Describe(Type<Dropdown>& type);
    void OnDisable() override;

    int Value() const { return value; }
    /// Keeps it within the options, and invokes `onValueChanged` when that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);
    bool IsOpen() const { return bool(list); }
    void Close();

    void Paint(Painter& painter) override;
    std::string TextTrouble() override;
    std::string_view ShownText() const override;

    /// May be changed at any time; what is shown follows.
    List<std::string> options;
    EventListOf<int> onValueChanged;

private:
    void Operate(const PointerEvent&) override;
    Object& AddSheet(const Canvas& canvas);
    Button& AddRow(Object& sheet, int index);
    TextBlock& Caption();
    Area CaptionArea() const;

    int value = 0;
    float textSize = 26;
    Color color = Theme::kAccent, textColor = Theme::kInk;
    TextBlock caption;
    Ref<Object> list;
};

}  // namespace tiptoe
