#include "world/environment/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/environment/InstanceManagerMirror.h"
#include "world/environment/MirrorFollowers.h"

namespace tiptoe {

void RegisterEnvironmentTypes(TypeRegistry& types) {
    types.Add<InstanceManagerMirror, CameraMirror, SwitchMirror, InvertCullingOnStart>();
}

}  // namespace tiptoe
