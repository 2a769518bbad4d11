/*
 * Adds the chore components, from tools and their triggers to the mess and the punishment's
 * progress, to the registry it is given, in one call.
 */
#include "world/chores/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/chores/ChoreTools.h"
#include "world/chores/Mess.h"
#include "world/chores/ToiletPunishProgress.h"

namespace tiptoe {

void RegisterChoreTypes(TypeRegistry& types) {
    types.Add<BroomController>();
    types.Add<MopController>();
    types.Add<ToiletBrushController>();
    types.Add<BroomTrigger>();
    types.Add<MopTrigger>();
    types.Add<Garbage>();
    types.Add<Dirt>();
    types.Add<ToiletPunishProgress>();
}

}  // namespace tiptoe
