#include "world/cutscenes/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/cutscenes/Animation_Controller.h"
#include "world/cutscenes/Controller_Animation.h"

namespace tiptoe {

void RegisterCutsceneTypes(TypeRegistry& types) {
    types.Add<Animation_Controller>();
    types.Add<Controller_Animation>();
}

}  // namespace tiptoe
