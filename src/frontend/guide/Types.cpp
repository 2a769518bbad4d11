/*
 * Adds the guide's component types to the registry it is given, grouped by what they serve: hints,
 * the easy mode bell, paths and tutorials.
 */
#include "frontend/guide/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/guide/PathManager.h"
#include "frontend/guide/Tutorials.h"

namespace tiptoe {

void RegisterGuideTypes(TypeRegistry& types) {
    types.Add<HintManagerV2>();
    types.Add<HintForEasyMode, UnlockHelperEasyMode, IndexIncreasingManually>();
    types.Add<EasyModeBellSizer, EasyModeDetectionEventTriggers>();
    types.Add<PathManager, PathTarget>();
    types.Add<Toturial, TutorialsManager>();
}

}  // namespace tiptoe
