#include "frontend/menus/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/menus/LoadingScene.h"

namespace tiptoe {

void RegisterMenuTypes(TypeRegistry& types) { types.Add<LoadingScene>(); }

}  // namespace tiptoe
