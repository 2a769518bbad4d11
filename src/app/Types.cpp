/*
 * Gathers the types of the engine and of every part of the game into one registry, which Play and
 * the benchmarks give to each Run. RegisterAll passes a single registry through the parts' own
 * functions in turn, and GameTypes keeps the result for the life of the program.
 */
#include "app/Types.h"

#include "characters/creature/Types.h"
#include "characters/framework/Types.h"
#include "characters/others/Types.h"
#include "characters/parents/Types.h"
#include "core/console/Types.h"
#include "core/gameflow/Types.h"
#include "core/interactions/Types.h"
#include "core/inventory/Types.h"
#include "core/localisation/Types.h"
#include "core/player/Types.h"
#include "core/saving/Types.h"
#include "core/services/Types.h"
#include "core/settings/Types.h"
#include "engine/Types.h"
#include "engine/describe/TypeRegistry.h"
#include "flow/Types.h"
#include "frontend/customisation/Types.h"
#include "frontend/gifts/Types.h"
#include "frontend/guide/Types.h"
#include "frontend/hud/Types.h"
#include "frontend/menus/Types.h"
#include "frontend/props/Types.h"
#include "frontend/rewards/Types.h"
#include "minigame/Types.h"
#include "monetisation/ads/Types.h"
#include "monetisation/analytics/Types.h"
#include "monetisation/placement/Types.h"
#include "monetisation/promotion/Types.h"
#include "monetisation/services/Types.h"
#include "prank/Types.h"
#include "world/audio/Types.h"
#include "world/chores/Types.h"
#include "world/cutscenes/Types.h"
#include "world/environment/Types.h"
#include "world/events/Types.h"
#include "world/helpers/Types.h"
#include "world/props/Types.h"

namespace tiptoe {
namespace {

// A new group of types needs its header included above and its call added here; nothing finds it
// by itself. Each function gets the same registry by reference, so what earlier calls put in is
// there for later ones.
TypeRegistry RegisterAll() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    RegisterPlayerTypes(types);
    RegisterEnvironmentTypes(types);
    RegisterEventTypes(types);
    RegisterWorldAudioTypes(types);
    RegisterHelperTypes(types);
    RegisterCutsceneTypes(types);
    RegisterChoreTypes(types);
    RegisterPropTypes(types);
    RegisterServicesTypes(types);
    RegisterSavingTypes(types);
    RegisterLocalisationTypes(types);
    RegisterSettingsTypes(types);
    RegisterConsoleTypes(types);
    RegisterInteractionTypes(types);
    RegisterInventoryTypes(types);
    RegisterGameFlowTypes(types);
    RegisterFlowTypes(types);
    RegisterMinigameTypes(types);
    RegisterGuideTypes(types);
    RegisterHudTypes(types);
    RegisterMenuTypes(types);
    RegisterCustomisationTypes(types);
    RegisterRewardTypes(types);
    RegisterScenePropTypes(types);
    RegisterGiftTypes(types);
    RegisterAdPlacementTypes(types);
    RegisterAdTypes(types);
    RegisterAppServiceTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterPromotionTypes(types);
    RegisterPrankTypes(types);
    RegisterOtherCharacterTypes(types);
    RegisterCreatureTypes(types);
    RegisterCharacterFrameworkTypes(types);
    RegisterParentTypes(types);
    return types;
}

}  // namespace

// Callers get a const reference to the one shared registry, so they cannot register more through
// it, and it stays valid when a Run made from it is gone.
const TypeRegistry& GameTypes() {
    // Built on the first call and not at program start. C++ makes other threads wait while that
    // happens, and later calls skip it: a benchmark that makes a new Run in each iteration pays
    // for registration once at most. If registering throws, the next call tries again.
    static const TypeRegistry types = RegisterAll();
    return types;
}

}  // namespace tiptoe
