#pragma once

#include "engine/input/Key.h"
#include "engine/scene/EventList.h"
#include "engine/ui/controls/Control.h"

namespace tiptoe {

class Image;

/// Invokes `onClick` when it is clicked or tapped, or when its key is pressed while it could be.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);
    Button() { sink = 4; }
    void OnEnable() override;
    void OnDisable() override;

    void Click() { onClick.Invoke(); }
    /// Forgets the handlers that code has added; the calls that content binds stay.
    void RemoveListeners() { onClick.RemoveHandlers(); }
    /// The image on its own object; a fault when there is none.
    Image& GetImage() const;
    Key Shortcut() const { return key; }

    EventList onClick;

private:
    void Operate(const PointerEvent&) override { Click(); }

    Key key = Key::None;
};

}  // namespace tiptoe
