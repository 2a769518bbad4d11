#include "characters/parents/Types.h"

#include "characters/dad/Dad.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/KnockingDoor.h"
#include "characters/mom/Mom.h"
#include "characters/parents/NoiseEmitters.h"
#include "characters/parents/WatchedByParent.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterParentTypes(TypeRegistry& types) {
    types.Add<Mom, WayPointMom, Dad, WayPointDad, PlayerState>();
    types.Add<KnockingDoor>();
    types.Add<InteractableForCheck, FindEvidenceWithTrigger>();
    types.Add<DetectActiveInteractable, DetectActiveInteractableHose, DetectActiveDoorStoreroom>();
    types.Add<DetectActiveInteractableTrunk>();
    types.Add<MadeLittleNoisePlace, DadMadeLittleNoise, MadeBigNoise, FP_Foots>();
}

}  // namespace tiptoe
