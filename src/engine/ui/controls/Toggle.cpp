/*
 * Flips a switch on a click and slides its knob for 0.1 seconds. Nothing runs between frames:
 * Paint works out the knob's place from `flippedAt`, which only Operate sets, so SetOn by itself
 * starts no slide.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/Knob.h"
#include "engine/ui/paint/Painter.h"

namespace tiptoe {
namespace {

constexpr float kTallest = 44, kAspect = 1.85f, kKnobInset = 5, kFlipSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>().Field("isOn", &Toggle::isOn).Field("onValueChanged", &Toggle::onValueChanged);
    type.Field("color", &Toggle::color).Field("trackColor", &Toggle::trackColor).Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // The new state is stored before handlers run.
    if (std::exchange(isOn, on) != on) onValueChanged.Invoke(on);
}

void Toggle::Operate(const PointerEvent&) {
    flippedAt = Time::RealNow();
    SetOn(!isOn);
}

void Toggle::Paint(Painter& painter) {
    const Area& area = Frame().area;
    const float height = std::min(kTallest, area.Size().y), width = height * kAspect;
    const Area track = Area::Around({area.high.x - width / 2, area.Centre().y}, {width, height});
    // Goes from the old state to the new: 0.05 seconds after switching on, it is 0.5. Starting at
    // minus infinity, `flippedAt` counts as long past.
    const float share = Lerp(!isOn, isOn, (Time::RealNow() - flippedAt) / kFlipSeconds);
    painter.Fill({track, height, Lerp(trackColor, color, share)});
    PaintKnob(painter, track.Inset(height / 2).At({share, 0.5f}), height - 2 * kKnobInset, kClear);
}

}  // namespace tiptoe
