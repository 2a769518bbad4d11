/*
 * Adds the environment components to the type registry in one call.
 */
#include "world/environment/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/environment/AtmosphereChanges.h"
#include "world/environment/LightIntensityController.h"
#include "world/environment/LightMap.h"
#include "world/environment/MeshRendersController.h"
#include "world/environment/MirrorFollowers.h"
#include "world/environment/SkyParticles.h"
#include "world/environment/SwitchFollowers.h"

namespace tiptoe {

// Each component needs its own entry in these lists, as nothing here finds types by itself.
// SwitchFollower and MaterialFollower are left out: they are abstract, and their concrete classes
// describe them as bases.
void RegisterEnvironmentTypes(TypeRegistry& types) {
    types.Add<CameraMirror, SwitchMirror, InvertCullingOnStart>();
    types.Add<LightMap, LightMapStateToggle, BakeLightMap, LightIntensityController, LightMapEnterenceController>();
    types.Add<DarkController, FrenselController, FrenselControllerWithIndex, MirrorSwitch, MeshRendersController>();
    types.Add<ChangeAmbientFog, ChangeAmbientLight, ChangeSkybox, UnderWaterEffect, DynamicSnow, ManagerFireworks>();
}

}  // namespace tiptoe
