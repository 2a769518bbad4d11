/*
 * Enters the prop components into the type registry, so that the registry knows them by the
 * descriptions each class gives of itself. It is one flat list in a single function, and some
 * entries add two related types together.
 */
#include "world/props/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/props/Carryable.h"
#include "world/props/CodeLock.h"
#include "world/props/Computer.h"
#include "world/props/Filling_Water.h"
#include "world/props/Fishing.h"
#include "world/props/Furnishings.h"
#include "world/props/ItemProps.h"
#include "world/props/Noisemakers.h"
#include "world/props/RandomSpawn.h"
#include "world/props/Reach.h"
#include "world/props/SafeColorLock.h"
#include "world/props/SmsManager.h"
#include "world/props/SteamController.h"
#include "world/props/WallClock.h"

namespace tiptoe {

void RegisterPropTypes(TypeRegistry& types) {
    types.Add<Computer, ComputerUIReset>();
    types.Add<WallClock>();
    types.Add<CopyTimeToCode>();
    types.Add<ClotSpawan>();
    types.Add<GenerateSpriteCode>();
    types.Add<CodeLock>();
    types.Add<PlaceholderAnimation>();
    types.Add<Filling_Water>();
    types.Add<FishingController>();
    types.Add<Nightstand>();
    types.Add<CurtainTriggerController>();
    types.Add<ShadowClosetController>();
    types.Add<TextBookController>();
    types.Add<FanController>();
    types.Add<MeatinMicrowave>();
    types.Add<UpdateStateItemAfterTake>();
    types.Add<TakeItemWithTag>();
    types.Add<ResetGlassShards>();
    types.Add<SpillWhenTurned>();
    types.Add<Kattle>();
    types.Add<RadioController>();
    types.Add<SteamController>();
    types.Add<MoveKeyInVase>();
    types.Add<VariationSpawn>();
    types.Add<RandomSpawn>();
    types.Add<LocalRandomSpawn>();
    // `ColorNames` has no entry of its own: it is abstract, and its field comes in through `Base`
    // in the descriptions of the lock and the cube. The same goes for `ClockFollower` and the two
    // classes that follow the clock.
    types.Add<SafeColorLock>();
    types.Add<RubikCube>();
    types.Add<SmsManager, ScrollToBottom>();
    types.Add<Carryable>();
    types.Add<OutOfReach, KeepInReach>();
}

}  // namespace tiptoe
