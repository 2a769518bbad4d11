/*
 * Keeps a number within limits and in step with its input field. The buttons and the end of an
 * edit are wired up at the start, and typed text is parsed and handed to Change.
 */
#include "core/settings/ChangeValue.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace tiptoe {

void ChangeValue::Describe(Type<ChangeValue>& type) {
    using T = ChangeValue;
    type.Field("inputField", &T::inputField).Field("buttonPlus", &T::buttonPlus).Field("buttonMinus", &T::buttonMinus);
    type.Field("stepChange", &T::stepChange).Field("minValue", &T::minValue).Field("maxValue", &T::maxValue);
    type.Field("currentValue", &T::currentValue).Field("noLimits", &T::noLimits);
    type.Operation("IncrementValue", &T::IncrementValue).Operation("DecrementValue", &T::DecrementValue);
    type.Operation("UpdateFromInputField", &T::UpdateFromInputField).Operation("UpdateUI", &T::UpdateUI);
    type.Operation("NotifyValueChanged", &T::NotifyValueChanged);
}

void ChangeValue::OnStart() {
    buttonPlus->onClick.Add(this, &ChangeValue::IncrementValue);
    buttonMinus->onClick.Add(this, &ChangeValue::DecrementValue);
    inputField->onEndEdit.Add(this, &ChangeValue::UpdateFromInputField);
}

void ChangeValue::UpdateFromInputField(const std::string& newValue) {
    const std::optional<double> number = ParseNumber(Trim(newValue));
    // The range is checked as a double, since a larger number would not fit the float. NaN fails
    // the comparison as well, and currentValue then stays as it was.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) Change(static_cast<float>(*number));
}

// Seven significant digits hide the rounding of a float: 0.1 shows as 0.1, not 0.100000001.
void ChangeValue::UpdateUI() { inputField->SetText(fmt::format("{:.7g}", currentValue)); }

void ChangeValue::Change(float value) {
    // The upper limit is applied last and wins if the two cross: with a minimum of 5 and a maximum
    // of 3, a 4 becomes 3.
    currentValue = noLimits ? value : std::min(std::max(value, minValue), maxValue);
    UpdateUI();
    // Comes last, when the limited value is already stored and shown.
    NotifyValueChanged();
}

}  // namespace tiptoe
