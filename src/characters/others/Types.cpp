/*
 * Hands the component types of the dogs, fish and other people outside the family to the registry
 * in one call. A component added to this folder needs an entry in these lists too.
 */
#include "characters/others/Types.h"

#include "characters/others/AIGetRandomPoint.h"
#include "characters/others/AI_Fish.h"
#include "characters/others/Dog.h"
#include "characters/others/DogAudio.h"
#include "characters/others/DogHeadLookAt.h"
#include "characters/others/Explorers.h"
#include "characters/others/Fishman.h"
#include "characters/others/Zavaru.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterOtherCharacterTypes(TypeRegistry& types) {
    types.Add<Dog, DogAudio, DogHeadLookAt>();
    types.Add<Zavaru, Fishman, Vavi, Radu>();
    types.Add<AI_Fish, FishController, ScaryFish, AIGetRandomPoint>();
}

}  // namespace tiptoe
