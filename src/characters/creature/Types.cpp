/*
 * Adds the creature's component types to the given registry: first body, movement, legs and mesh,
 * then the two that direct its behaviour.
 */
#include "characters/creature/Types.h"

#include "characters/creature/AI_Lurker.h"
#include "characters/creature/AdditionLurker.h"
#include "characters/creature/CylinderMesh.h"
#include "characters/creature/Leg.h"
#include "characters/creature/Lurker.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterCreatureTypes(TypeRegistry& types) {
    types.Add<Lurker, Movement, Leg, CylinderMesh>();
    types.Add<AI_Lurker, AdditionLurker>();
}

}  // namespace tiptoe
