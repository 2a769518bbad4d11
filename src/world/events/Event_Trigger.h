#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Fires a list, perhaps after a delay, when its target enters the volume, and another when it leaves.
class Event_Trigger : public Component, public TriggerListener {
public:
    enum class SetTypeTarget { tag, name };
    /// With `timerStay` a delayed event fires only if the target stays on that side for the whole delay.
    enum class SetTypeTimer { timerInvoke, timerStay };

    static void Describe(Type<Event_Trigger>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void EnterEvent() { onEnterEvent.Invoke(); }
    void ExitEvent() { onExitEvent.Invoke(); }
    void ResetInvoked() { onEnterInvoked = onExitInvoked = false; }
    /// Fires the enter list if the target is in the volume right now, else the exit list.
    void CheckForTaggedObject();

private:
    bool IsTarget(const Object& visitor, bool hiddenCounts) const;
    bool IsFreeWalker(const Object& visitor) const;
    void ScheduleEnter();
    void ScheduleExit();

    SetTypeTarget targetType = SetTypeTarget::tag;
    std::string target;

    bool onceEnter = false, onEnterInvoked = false;
    SetTypeTimer timerEnterType = SetTypeTimer::timerInvoke;
    float timerEnter = 0;
    EventList onEnterEvent;

    bool onceExit = false, onExitInvoked = false;
    SetTypeTimer timerExitType = SetTypeTimer::timerInvoke;
    float timerExit = 0;
    EventList onExitEvent;

    /// The invisible player counts on entering too; on leaving he always does.
    bool allowInInvisibility = false;
    /// The player counts also in the free-walk mode, in which he has no tag.
    bool allowInMode = false;
    /// In Practice anything that enters fires the list at once.
    bool Allows = false;
};

}  // namespace tiptoe
