#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/SpriteRenderer.h"

namespace tiptoe {

class Terminal;

/// A 24-hour digital clock that runs with game time.
class WallClock : public Component {
public:
    static void Describe(Type<WallClock>& type);

    void OnStart() override { UpdateDisplay(); }
    void OnUpdate() override;

    void ToggleClockFace(bool on);
    // A value outside the dial wraps round.
    void SetHours(int hour);
    void SetMinutes(int minute);

    int currentHours = 0, currentMinutes = 0;
    Event<> onUpdateTime;

private:
    void UpdateDisplay();

    Ref<SpriteRenderer> hourSprite1, hourSprite2, minuteSprite1, minuteSprite2;
    List<Asset<Sprite>> numberSprites;
    float currentSeconds = 0;
};

/// Base of what follows a clock while it is enabled.
class ClockFollower : public Component {
public:
    static void Describe(Type<ClockFollower>& type) { type.Field("clock", &ClockFollower::clock); }

    void OnEnable() override { clock->onUpdateTime.Add(this, &ClockFollower::OnTime); }
    void OnDisable() override;

protected:
    virtual void OnTime() = 0;

    Ref<WallClock> clock;
};

/// Keeps a console command's code equal to the time: 07:05 is 705.
class CopyTimeToCode : public ClockFollower {
public:
    static void Describe(Type<CopyTimeToCode>& type);

private:
    void OnTime() override;

    std::string nameCommand;
    Ref<Terminal> terminal;
};

/// Shows the blot late at night.
class ClotSpawan : public ClockFollower {
public:
    static void Describe(Type<ClotSpawan>& type);

private:
    void OnTime() override;

    Ref<Object> clot;
};

}  // namespace tiptoe
