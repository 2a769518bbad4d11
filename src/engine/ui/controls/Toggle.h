#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Theme.h"
#include "engine/ui/controls/Control.h"

namespace tiptoe {

/// A switch, drawn at the right end of its rectangle. A click anywhere in the rectangle flips it.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Invokes `onValueChanged` when that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on) { isOn = on; }

    void Paint(Painter& painter) override;

    EventListOf<bool> onValueChanged;

private:
    void Operate(const PointerEvent&) override;

    bool isOn = false;
    Color color = Theme::kAccent, trackColor = Theme::kGroove;
    float flippedAt = -kInfinity;
};

}  // namespace tiptoe
