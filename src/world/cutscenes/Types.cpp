/*
 * Adds the cutscene components, from clip controllers and the fade to the act choice and the
 * timeline buttons, to the registry it is given, in one call.
 */
#include "world/cutscenes/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/cutscenes/Acts.h"
#include "world/cutscenes/AnimationEvents.h"
#include "world/cutscenes/Animation_Controller.h"
#include "world/cutscenes/Controller_Animation.h"
#include "world/cutscenes/Fading.h"
#include "world/cutscenes/Timelines.h"

namespace tiptoe {

void RegisterCutsceneTypes(TypeRegistry& types) {
    types.Add<Animation_Controller>();
    types.Add<Controller_Animation>();
    types.Add<Fading, Acts>();
    types.Add<TimelineController, SkipTimeline, AnimationEvents>();
}

}  // namespace tiptoe
