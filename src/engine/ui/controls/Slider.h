#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Theme.h"
#include "engine/ui/controls/Control.h"

namespace tiptoe {

/// A value between two ends, drawn as a bar with a knob. Without the knob it is a progress bar and takes no input.
class Slider : public Control, public DragListener {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Keeps it within the ends, and invokes `onValueChanged` when that changes it.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    bool CatchesPointer() const override { return knob; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Paint(Painter& painter) override;

    float min = 0, max = 1;
    bool wholeNumbers = false;
    EventListOf<float> onValueChanged;

private:
    /// The line along which the knob's middle moves.
    Area Travel() const;

    float value = 0;
    bool knob = true;
    Color color = Theme::kAccent, trackColor = Theme::kGroove;
};

}  // namespace tiptoe
