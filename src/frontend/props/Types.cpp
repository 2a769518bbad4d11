/*
 * Registers the scene prop components, ViewObject among them, through one call.
 */
#include "frontend/props/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/props/SceneProps.h"
#include "frontend/props/ViewObject.h"

namespace tiptoe {

void RegisterScenePropTypes(TypeRegistry& types) {
    types.Add<ViewObject>();
    types.Add<ThingsWeNeedToTurnOff>();
    // FullBodyIk is not listed: it is a plain struct held by BoyHoldingDiary, not a component.
    types.Add<Shukher, BoyHoldingDiary, DisplayAnimation>();
    types.Add<Rotate, RotateOnTap, RotateWheels>();
    types.Add<SpawnAndChangeAnimator, MousePositionTracker, AdjustWidthToImage>();
}

}  // namespace tiptoe
