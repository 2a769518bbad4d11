/*
 * Fires event lists when a matching visitor enters or leaves a trigger volume. The physics
 * callbacks decide who counts, then ScheduleEnter and ScheduleExit set the once-only flags, book
 * the event by name after its delay and may cancel the opposite one. CheckForTaggedObject is a
 * separate path that examines the volume on demand and fires without delay.
 */
#include "world/events/Event_Trigger.h"

#include "core/gameflow/FP_Mode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"

namespace tiptoe {

void Event_Trigger::Describe(Type<Event_Trigger>& type) {
    using T = Event_Trigger;
    type.Field("targetType", &T::targetType).Field("target", &T::target);
    type.Field("onceEnter", &T::onceEnter).Field("onEnterInvoked", &T::onEnterInvoked);
    type.Field("timerEnterType", &T::timerEnterType)
        .Field("timerEnter", &T::timerEnter)
        .Field("onEnterEvent", &T::onEnterEvent);
    type.Field("onceExit", &T::onceExit).Field("onExitInvoked", &T::onExitInvoked);
    type.Field("timerExitType", &T::timerExitType)
        .Field("timerExit", &T::timerExit)
        .Field("onExitEvent", &T::onExitEvent);
    type.Field("allowInInvisibility", &T::allowInInvisibility)
        .Field("allowInMode", &T::allowInMode)
        .Field("Allows", &T::Allows);
    type.Operation("EnterEvent", &T::EnterEvent).Operation("ExitEvent", &T::ExitEvent);
    type.Operation("ResetInvoked", &T::ResetInvoked).Operation("CheckForTaggedObject", &T::CheckForTaggedObject);
}

void Event_Trigger::OnTriggerEnter(Collider& other) {
    // This path looks at neither the visitor, the delay nor the once-only flag.
    if (Allows && Prefs::GetInt("Difficulty") == 0) onEnterEvent.Invoke();
    if (IsFreeWalker(other.Owner())) ScheduleEnter();
    if (!onEnterInvoked && IsTarget(other.Owner(), allowInInvisibility)) ScheduleEnter();
}

void Event_Trigger::OnTriggerExit(Collider& other) {
    if (IsFreeWalker(other.Owner())) ScheduleExit();
    // Hidden always counts on the way out, so a visitor whose tag became Hidden inside is still
    // noticed when leaving.
    if (!onExitInvoked && IsTarget(other.Owner(), true)) ScheduleExit();
}

bool Event_Trigger::IsTarget(const Object& visitor, bool hiddenCounts) const {
    if (targetType == SetTypeTarget::name) return visitor.Name() == target;
    return visitor.HasTag(target) || (hiddenCounts && visitor.HasTag("Hidden"));
}

bool Event_Trigger::IsFreeWalker(const Object& visitor) const {
    return allowInMode && FP_Mode::IsFreeWalking() && visitor.HasTag("Untagged");
}

void Event_Trigger::ScheduleEnter() {
    // The flag is set at booking, not at firing, so a second entry during the delay is already
    // turned away. The |= never clears a flag set earlier.
    onEnterInvoked |= onceEnter;
    CallLater("EnterEvent", timerEnter);
    // With timerStay the visitor must stay out for the whole delay: if timerExit is 5 and the
    // visitor is back after 2, the pending exit is dropped.
    if (timerExitType == SetTypeTimer::timerStay) CancelCall("ExitEvent");
}

void Event_Trigger::ScheduleExit() {
    onExitInvoked |= onceExit;
    CallLater("ExitEvent", timerExit);
    if (timerEnterType == SetTypeTimer::timerStay) CancelCall("EnterEvent");
}

void Event_Trigger::CheckForTaggedObject() {
    const Collider* volume = Owner().Get<Collider>();
    if (!volume) return;
    std::vector<Collider*> inside;
    Physics::OverlapBox(inside, volume->WorldBounds(), LayerMask::All());

    const auto isTarget = [this](const Collider* found) {
        // The volume's own object is not a visitor. Only the tag is compared here, whatever
        // targetType says.
        return &found->Owner() != &Owner() && found->Owner().HasTag(target);
    };
    if (std::ranges::any_of(inside, isTarget)) {
        onEnterEvent.Invoke();
        onEnterInvoked |= onceEnter;
    } else if (!onExitInvoked) {
        // Finding no target counts as an exit, even if none was inside before.
        onExitEvent.Invoke();
        onExitInvoked = onceExit;
    }
}

}  // namespace tiptoe
