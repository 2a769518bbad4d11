/*
 * Registers the reward wheel and its counters with the type registry.
 */
#include "frontend/rewards/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/rewards/WheelManager.h"

namespace tiptoe {

void RegisterRewardTypes(TypeRegistry& types) { types.Add<WheelManager, ResourceTracker>(); }

}  // namespace tiptoe
