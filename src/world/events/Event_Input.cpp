/*
 * Polls named buttons on every update and fires the lists tied to their press and release. OnStart
 * works out `enable` from the two editor flags, replacing any earlier value.
 */
#include "world/events/Event_Input.h"

#include "engine/input/Input.h"

namespace tiptoe {

void Event_Input_Data::Describe(Type<Event_Input_Data>& type) {
    using T = Event_Input_Data;
    type.Field("nameMapping", &T::nameMapping);
    type.Field("onceEventButtonDown", &T::onceEventButtonDown).Field("eventButtonDown", &T::eventButtonDown);
    type.Field("onceEventButtonUp", &T::onceEventButtonUp).Field("eventButtonUp", &T::eventButtonUp);
}

void Event_Input::Describe(Type<Event_Input>& type) {
    using T = Event_Input;
    type.Field("eventArray", &T::eventArray).Field("onlyInEditor", &T::onlyInEditor).Field("inEditor", &T::inEditor);
    type.Field("enable", &T::enable);
}

void Event_Input::OnUpdate() {
    if (!enable) return;
    // Taken by reference because the invoked flags must last from one update to the next.
    for (Event_Input_Data& button : eventArray) {
        if (!button.invokedEventButtonDown && Input::ButtonDown(button.nameMapping)) {
            button.eventButtonDown.Invoke();
            // Without the once option this stays false and each press fires; with it, the first
            // press is the last. Press and release keep separate flags.
            button.invokedEventButtonDown = button.onceEventButtonDown;
        }
        if (!button.invokedEventButtonUp && Input::ButtonUp(button.nameMapping)) {
            button.eventButtonUp.Invoke();
            button.invokedEventButtonUp = button.onceEventButtonUp;
        }
    }
}

}  // namespace tiptoe
