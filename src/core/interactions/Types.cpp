/*
 * Adds the interaction components to the registry it is given, in one call.
 */
#include "core/interactions/Types.h"

#include "core/interactions/AnimationInteraction.h"
#include "core/interactions/AudioInteraction.h"
#include "core/interactions/EventInteraction.h"
#include "core/interactions/HoverHighlight.h"
#include "core/interactions/InteractableToggles.h"
#include "core/interactions/InteractionPrompt.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/interactions/MessageInteraction.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterInteractionTypes(TypeRegistry& types) {
    types.Add<Interactable, AnimationInteraction, AudioInteraction, MessageInteraction>();
    types.Add<EventInteraction, EventInteractionNpc, EventInteractionPlayer>();
    types.Add<Event_Toggle_Interactable, InteractableToggleObjects>();
    // InteractionRaycasterBase has pure virtual methods and cannot be created, so just its
    // concrete class is listed; that class brings in the base's fields through its own Describe.
    types.Add<InteractionRaycaster, HoverHighlight, InteractionPrompt, PromptLine>();
}

}  // namespace tiptoe
