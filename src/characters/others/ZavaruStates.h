#pragma once

#include "characters/others/Zavaru.h"

namespace tiptoe {

// His phrase groups.
inline constexpr const char* kDayChatter = "Main menu phrases waiting Day";
inline constexpr const char* kNightChatter = "Main menu phrases waiting Night";
inline constexpr const char* kPartingWords = "Main menu phrases start";

class ZavaruState : public State {
protected:
    Ref<Zavaru> zavaru = Zavaru::Instance();
};

/// The chatter of the title screen.
class ZavaruIdleState : public ZavaruState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void CheckNewYearTime();
    Sequence Greet();
    void StartAnimationGesture();

    float timeUntilNextPhrase = 0;
};

class ZavaruRunawayState : public ZavaruState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Sequence RunOff();
};

class ZavaruDisableState : public ZavaruState {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// He takes over from the player and runs to the chosen exit, where the level is complete.
class ZavaruEndingDoorState : public ZavaruState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Sequence RunToExit();

    bool isEnded = false;
};

}  // namespace tiptoe
