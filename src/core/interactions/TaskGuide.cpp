/*
 * Describes the guide's flags to the engine and decides whether the scene's guide counts at the
 * moment.
 */
#include "core/interactions/TaskGuide.h"

#include "engine/platform/Prefs.h"

namespace tiptoe {

void TaskGuide::Describe(Type<TaskGuide>& type) {
    using T = TaskGuide;
    type.Field("I_am_not_required", &T::I_am_not_required)
        .Field("foundKey", &T::foundKey)
        .Field("hasBulb", &T::hasBulb);
    type.Field("hasHammer", &T::hasHammer)
        .Field("hasCarKEy", &T::hasCarKEy)
        .Field("hasScrewDriver", &T::hasScrewDriver);
    type.Field("hasBugSpray", &T::hasBugSpray).Field("hasNailpuller", &T::hasNailpuller);
    type.Field("hasNails", &T::hasNails).Field("hasmeat", &T::hasmeat);
    type.Operation("IndexIncreaser", &T::IndexIncreaser);
}

TaskGuide* TaskGuide::Active() {
    // The stored difficulty is read on each call, so a change takes effect at the next one;
    // callers must expect null.
    return current && !current->I_am_not_required && Prefs::GetInt("Difficulty") == 0 ? current.Get() : nullptr;
}

}  // namespace tiptoe
