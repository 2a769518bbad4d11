/*
 * Advances a 24-hour clock by frame time, shows it as four digits and tells its followers after
 * each redraw. Passing minutes and the setters both go through `UpdateDisplay`, which brings the
 * values into range before it uses them. The followers are called without arguments and read the
 * time from the clock: one turns it into a terminal code, the other switches an object on.
 */
#include "world/props/WallClock.h"

#include "core/console/Terminal.h"
#include "core/settings/DifficultyLevel.h"

namespace tiptoe {
namespace {

constexpr int kHours = 24, kMinutes = 60, kSeconds = 60;
constexpr int kClotHour = 21, kClotMinute = 30;

// In C++ the remainder of a negative number is negative, hence the second step: for -1 in 24 it
// goes from -1 to 23, and for 25 from 1 to 25 to 1.
int Wrapped(int value, int range) { return (value % range + range) % range; }

}  // namespace

void WallClock::Describe(Type<WallClock>& type) {
    using T = WallClock;
    type.Field("hourSprite1", &T::hourSprite1).Field("hourSprite2", &T::hourSprite2);
    type.Field("minuteSprite1", &T::minuteSprite1).Field("minuteSprite2", &T::minuteSprite2);
    type.Field("numberSprites", &T::numberSprites).Field("currentHours", &T::currentHours);
    type.Field("currentMinutes", &T::currentMinutes).Field("currentSeconds", &T::currentSeconds);
    type.Operation("ToggleClockFace", &T::ToggleClockFace);
    type.Operation("SetHours", &T::SetHours).Operation("SetMinutes", &T::SetMinutes);
    type.Operation("AddHours", &T::SetHours).Operation("AddMinutes", &T::SetMinutes);
}

void WallClock::OnUpdate() {
    currentSeconds += Time::Delta();
    if (currentSeconds < kSeconds) return;
    currentSeconds = 0;
    // The division carries one hour when the minutes reach 60 and nothing before that;
    // `UpdateDisplay` then wraps the 60 to 0.
    currentHours += ++currentMinutes / kMinutes;
    UpdateDisplay();
}

void WallClock::ToggleClockFace(bool on) {
    // Only the digits are hidden; the time runs on.
    for (const auto& digit : {hourSprite1, hourSprite2, minuteSprite1, minuteSprite2}) digit->SetEnabled(on);
}

void WallClock::SetHours(int hour) {
    currentHours = hour;
    UpdateDisplay();
}

void WallClock::SetMinutes(int minute) {
    currentMinutes = minute;
    UpdateDisplay();
}

void WallClock::UpdateDisplay() {
    // Wrapped first, since the digits index `numberSprites`, which must hold 0 to 9 in order:
    // 21:05 takes 2, 1, 0 and 5.
    currentHours = Wrapped(currentHours, kHours);
    currentMinutes = Wrapped(currentMinutes, kMinutes);
    hourSprite1->sprite = numberSprites[currentHours / 10];
    hourSprite2->sprite = numberSprites[currentHours % 10];
    minuteSprite1->sprite = numberSprites[currentMinutes / 10];
    minuteSprite2->sprite = numberSprites[currentMinutes % 10];
    // Raised last, so that followers read values already in range.
    onUpdateTime.Raise();
}

void ClockFollower::OnDisable() {
    if (clock) clock->onUpdateTime.RemoveAll(this);
}

void CopyTimeToCode::Describe(Type<CopyTimeToCode>& type) {
    type.Base<ClockFollower>();
    type.Field("nameCommand", &CopyTimeToCode::nameCommand).Field("terminal", &CopyTimeToCode::terminal);
}

void CopyTimeToCode::OnTime() {
    // Leading zeros are lost: 21:30 gives 2130, but 00:05 gives 5.
    terminal->ChangeDigitalCode(nameCommand, clock->currentHours * 100 + clock->currentMinutes);
}

void ClotSpawan::Describe(Type<ClotSpawan>& type) {
    type.Base<ClockFollower>();
    type.Field("clot", &ClotSpawan::clot);
}

void ClotSpawan::OnTime() {
    const bool isLate = clock->currentHours >= kClotHour && clock->currentMinutes >= kClotMinute;
    // The object is only switched on here; at other times it is left as it is.
    if (isLate && DifficultyLevel::Instance->CurrentIsNight()) clot->SetActive(true);
}

}  // namespace tiptoe
