/*
 * Keeps a button's shortcut key registered with the run's PointerRouter only from OnEnable to
 * OnDisable. Clicks take another path: Control checks them and calls Operate, which calls Click.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace tiptoe {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick).Field("key", &Button::key);
    type.Operation("Click", &Button::Click);
}

void Button::OnEnable() {
    Control::OnEnable();
    if (key != Key::None) PerRun<PointerRouter>().AddShortcut(*this);
}

void Button::OnDisable() {
    Control::OnDisable();
    if (key != Key::None) PerRun<PointerRouter>().RemoveShortcut(*this);
}

Image& Button::GetImage() const { return Owner().Require<Image>(); }

}  // namespace tiptoe
