/*
 * Registers the minigame's component types in one call: the player's controls, interactions,
 * inventory, game control and characters.
 */
#include "minigame/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "minigame/characters/VuviState.h"
#include "minigame/characters/Zozev.h"
#include "minigame/game/VeskControlPanel.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/game/VeskHelpers.h"
#include "minigame/interactions/VeskCompanions.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/interactions/VeskInteractionRaycaster.h"
#include "minigame/inventory/VeskInventory.h"
#include "minigame/player/VeskPlayer.h"

namespace tiptoe {

// The types are passed as template arguments, so their headers are included above. A new component
// needs its header there and its name in one of these lists, or this call does not pass it to the
// registry. An Add call takes several types at once, and the grouping loosely follows the folders
// the headers come from.
void RegisterMinigameTypes(TypeRegistry& types) {
    types.Add<VeskFP_Control, VeskFP_Body, VeskFP_Head, VeskFP_Foots, VeskFP_Audio>();
    types.Add<VeskFP_Button, VeskFP_Joystick, VeskFP_Lookpad>();
    types.Add<VeskInteractable, VeskInteractionRaycaster, VeskAnimationInteraction, VeskAudioInteraction>();
    types.Add<VeskEventInteraction, VeskEventInteractionNpc, VeskEventInteractionPlayer>();
    types.Add<VeskHoverHighlight, VeskMessageInteraction>();
    types.Add<VeskItem, VeskInventory, VeskInventoryUI, VeskItemUI, VeskInventoryMessageController>();
    types.Add<VeskTrajectoryRenderer, VeskGlobalAudioSource>();
    types.Add<VeskGameController, VeskPauseController, VeskAudioManager, VeskAds, VeskSpawnedItems>();
    types.Add<VeskEvent_Timer>();
    types.Add<VeskInteractionController, VeskInteractableForCheck, VeskControlPanel, VeskLiftController>();
    types.Add<VeskFP_Mode, VuviState, Zozev, WayPointZozev>();
}

}  // namespace tiptoe
