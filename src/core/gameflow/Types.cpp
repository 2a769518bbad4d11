/*
 * Adds FP_Mode, the player's mode component, to the given type registry.
 */
#include "core/gameflow/Types.h"

#include "core/gameflow/FP_Mode.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterGameFlowTypes(TypeRegistry& types) { types.Add<FP_Mode>(); }

}  // namespace tiptoe
