#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Sprite;
class SpriteRenderer;
class Text;

/// The time played, in game time.
class GameTimer : public Component {
public:
    static void Describe(Type<GameTimer>& type);

    void OnUpdate() override;
    void StartTimer() { isRunning = true; }
    void PauseTimer() { isRunning = false; }
    void ResetTimer();
    void StopTime();
    /// Shows or hides the text it keeps up to date.
    void ShowTimer(bool shown);

private:
    void UpdateUITimer();

    float time = 0;
    bool isRunning = false;
    Ref<Text> timerText;
    int shownSeconds = -1;
};

/// A countdown in the world, drawn with four digit sprites. It shows at most 99:59.
class Timer : public Component {
public:
    static void Describe(Type<Timer>& type);

    void OnUpdate() override;
    void StartTimer(float seconds);
    void ToggleClockFace(bool shown);

private:
    void UpdateClock(float time);

    Ref<SpriteRenderer> minuteSprite1, minuteSprite2, secondSprite1, secondSprite2;
    List<Asset<Sprite>> numberSprites;
    float timeRemaining = 0;
    bool isTimerRunning = false;
};

}  // namespace tiptoe
