/*
 * Makes this folder's event components known to the type registry, in one call.
 */
#include "world/events/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/events/ContactEvents.h"
#include "world/events/EventMaganger.h"
#include "world/events/Event_Input.h"
#include "world/events/Event_Trigger.h"
#include "world/events/GameStateEvents.h"
#include "world/events/LookEvents.h"
#include "world/events/PlaceEvents.h"
#include "world/events/TimedEvents.h"

namespace tiptoe {

// A new concrete component needs an entry here. LatchedEvent, TimerEvent and PresenceEvent are
// left out because they are abstract, and LookTest is no component; their fields come in through
// Base<> in the Describe of the derived types.
void RegisterEventTypes(TypeRegistry& types) {
    types.Add<Event_TriggerStay, Event_Collision>();
    types.Add<EventMaganger>();
    types.Add<Event_Input>();
    types.Add<Event_Trigger>();
    types.Add<EventPractice, EventMirror, EventGraphic, EventInteractionGroup, CheckSittingPlayerEvent,
              Event_TriggerCheckRequiredItems>();
    types.Add<DetectLostEvent, DetectObjectEvent, TakeItClick>();
    types.Add<Event_IF_Transform, EventMovement, DistanceEvent>();
    types.Add<Event_Start, Event_Timer, Event_TimerUnscaled, Event_Build, Event_Platform, Event_EnableDisable>();
}

}  // namespace tiptoe
