#include "core/gameflow/Types.h"

#include "core/gameflow/FP_Mode.h"
#include "core/gameflow/GameManager.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterGameFlowTypes(TypeRegistry& types) { types.Add<GameManager, FP_Mode>(); }

}  // namespace tiptoe
