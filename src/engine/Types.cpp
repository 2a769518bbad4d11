/*
 * Fills one registry with the engine's types by passing it to the registration function of each
 * area in turn, platform first and render last. A new area needs both its header and its call here
 * to take part.
 */
#include "engine/Types.h"

#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/cinematics/Types.h"
#include "engine/describe/TypeRegistry.h"
#include "engine/input/Types.h"
#include "engine/navigation/Types.h"
#include "engine/physics/Types.h"
#include "engine/platform/Types.h"
#include "engine/render/Types.h"
#include "engine/ui/Types.h"

namespace tiptoe {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterPlatformTypes(types);
    RegisterInputTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    RegisterCinematicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterRenderTypes(types);
}

}  // namespace tiptoe
