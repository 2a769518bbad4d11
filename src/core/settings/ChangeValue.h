#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class InputField;

/// A number with a text field and plus and minus buttons.
class ChangeValue : public Component {
public:
    using ValueChangedEventHandler = Event<float>;

    static void Describe(Type<ChangeValue>& type);

    void OnStart() override;
    void IncrementValue() { Change(currentValue + stepChange); }
    void DecrementValue() { Change(currentValue - stepChange); }
    /// Text that is not a finite number changes nothing.
    void UpdateFromInputField(const std::string& newValue);
    void UpdateUI();
    void NotifyValueChanged() { OnValueChanged.Raise(currentValue); }

    float currentValue = 0;
    ValueChangedEventHandler OnValueChanged;

private:
    void Change(float value);

    Ref<InputField> inputField;
    Ref<Button> buttonPlus, buttonMinus;
    float stepChange = 0.25f, minValue = 0, maxValue = 100;
    bool noLimits = false;
};

}  // namespace tiptoe
