/*
 * Turns touch widgets into input: the stick's coordinates are copied into two named axes at each
 * update, presses and releases set a named button, and drag deltas are passed on as swipes. The
 * widgets fetch the stick or trigger that they need from their owner in OnCreate. One further
 * component picks an event list by device.
 */
#include "core/player/TouchFeeds.h"

#include "core/player/FP_Joystick.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Device.h"
#include "engine/ui/pointer/EventTrigger.h"

namespace tiptoe {

namespace {

void SetMoveAxes(Vec2 push) {
    InputFeed::SetAxis("Horizontal", push.x);
    InputFeed::SetAxis("Vertical", push.y);
}

}  // namespace

void TouchAxes::OnCreate() { joystick = Owner().Require<FP_Joystick>(); }
void TouchAxes::OnUpdate() { SetMoveAxes(joystick->Coordinates()); }
// Without these zeros, the last push fed would stay the latest word on both axes.
void TouchAxes::OnDisable() { SetMoveAxes(Vec2(0)); }

void TouchButton::Describe(Type<TouchButton>& type) { type.Field("button", &TouchButton::button); }

void TouchButton::OnCreate() {
    EventTrigger& trigger = Owner().Require<EventTrigger>();
    trigger.onDown.Add(this, [this] { Hold(true); });
    trigger.onUp.Add(this, [this] { Hold(false); });
}

void TouchButton::Hold(bool held) { InputFeed::SetButton(button, held); }

void TouchLookArea::OnCreate() {
    Owner().Require<EventTrigger>().onDrag.Add(this, [](const PointerEvent& event) { InputFeed::Swipe(event.delta); });
}

void ControlsByDevice::Describe(Type<ControlsByDevice>& type) {
    type.Field("onMobile", &ControlsByDevice::onMobile).Field("onDesktop", &ControlsByDevice::onDesktop);
}

// Just one of the two lists is invoked, once per creation.
void ControlsByDevice::OnCreate() { (Device::Current().IsMobile() ? onMobile : onDesktop).Invoke(); }

}  // namespace tiptoe
