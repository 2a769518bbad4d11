/*
 * Runs two clocks that advance once a frame while their running flag is set: one counts up into a
 * text, the other counts down onto four digit sprites. Both keep float seconds and cut them to
 * whole seconds only for drawing. Pausing the count-up clock just clears its flag, so it resumes
 * from the same time.
 */
#include "core/settings/Clocks.h"

#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace tiptoe {

void GameTimer::Describe(Type<GameTimer>& type) {
    using T = GameTimer;
    type.Field("time", &T::time).Field("isRunning", &T::isRunning).Field("timerText", &T::timerText);
    type.Operation("StartTimer", &T::StartTimer).Operation("PauseTimer", &T::PauseTimer);
    type.Operation("ResetTimer", &T::ResetTimer).Operation("StopTime", &T::StopTime);
}

void GameTimer::OnUpdate() {
    if (!isRunning) return;
    time += Time::Delta();
    UpdateUITimer();
}

void GameTimer::ResetTimer() {
    time = 0;
    UpdateUITimer();
}

void GameTimer::StopTime() {
    UpdateUITimer();
    isRunning = false;
}

void GameTimer::ShowTimer(bool shown) { timerText->Owner().SetActive(shown); }

void GameTimer::UpdateUITimer() {
    const int seconds = static_cast<int>(time);
    // The exchange stores the new second and returns the old one, so the text is rebuilt only when
    // the whole second changes. The initial -1 lets the first call through even at zero. 3725
    // seconds give "01:02:05".
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    timerText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void Timer::Describe(Type<Timer>& type) {
    type.Field("minuteSprite1", &Timer::minuteSprite1).Field("minuteSprite2", &Timer::minuteSprite2);
    type.Field("secondSprite1", &Timer::secondSprite1).Field("secondSprite2", &Timer::secondSprite2);
    type.Field("numberSprites", &Timer::numberSprites).Field("timeRemaining", &Timer::timeRemaining);
    type.Field("isTimerRunning", &Timer::isTimerRunning);
    type.Operation("StartTimer", &Timer::StartTimer).Operation("ToggleClockFace", &Timer::ToggleClockFace);
}

void Timer::OnUpdate() {
    if (!isTimerRunning) return;
    // Clamping at zero lets the final step still draw 00:00 before the cleared flag ends the
    // updates.
    timeRemaining = std::max(timeRemaining - Time::Delta(), 0.f);
    isTimerRunning = timeRemaining > 0;
    UpdateClock(timeRemaining);
}

void Timer::StartTimer(float seconds) {
    timeRemaining = seconds;
    isTimerRunning = true;
    UpdateClock(seconds);
}

void Timer::ToggleClockFace(bool shown) {
    for (const auto& digit : {minuteSprite1, minuteSprite2, secondSprite1, secondSprite2}) digit->SetEnabled(shown);
}

void Timer::UpdateClock(float time) {
    constexpr float kMostShown = 99 * 60 + 59;
    // The cap keeps the first index at 5999 / 600 = 9, so numberSprites needs ten sprites, ordered
    // 0 to 9. 754 seconds pick 1, 2, 3, 4 for 12:34.
    const int seconds = static_cast<int>(std::clamp(time, 0.f, kMostShown));
    minuteSprite1->sprite = numberSprites[seconds / 600];
    minuteSprite2->sprite = numberSprites[seconds / 60 % 10];
    secondSprite1->sprite = numberSprites[seconds % 60 / 10];
    secondSprite2->sprite = numberSprites[seconds % 10];
}

}  // namespace tiptoe
