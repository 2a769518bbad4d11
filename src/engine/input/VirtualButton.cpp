/*
 * Forwards a widget's presses to `InputFeed` under the button's name.
 */
#include "engine/input/VirtualButton.h"

#include "engine/input/InputFeed.h"
#include "engine/input/InputState.h"

namespace tiptoe {

void VirtualButton::Describe(Type<VirtualButton>& type) {
    type.Field("button", &VirtualButton::button);
    type.Operation("Press", &VirtualButton::Press).Operation("Release", &VirtualButton::Release);
}

void VirtualButton::OnCheckContent() {
    // Asks `contains`, since looking up an unknown name is itself a fault.
    if (!PerRun<InputState>().controls.buttons.contains(button)) {
        Mistake(fmt::format("project.yaml has no input button \"{}\"", button));
    }
}

void VirtualButton::Hold(bool on) {
    // Only a change is fed, so `OnDisable` sends nothing for a button that is not held.
    if (std::exchange(held, on) != on) InputFeed::SetButton(button, on);
}

}  // namespace tiptoe
