/*
 * Hands the flow types, here just GameManager, to the registry.
 */
#include "flow/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "flow/GameManager.h"

namespace tiptoe {

void RegisterFlowTypes(TypeRegistry& types) { types.Add<GameManager>(); }

}  // namespace tiptoe
