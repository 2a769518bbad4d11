/*
 * Adds the settings types to the registry that the caller passes in. It keeps no state of its own,
 * and a type from the headers above is registered here only if it is named in one of these calls.
 */
#include "core/settings/Types.h"

#include "core/settings/ChangeValue.h"
#include "core/settings/Clocks.h"
#include "core/settings/DebugWidgets.h"
#include "core/settings/DifficultyLevel.h"
#include "core/settings/Graphics.h"
#include "core/settings/InstanceManagerMirror.h"
#include "core/settings/MasterVolume.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<DifficultyLevel, MasterVolumeAtStart>();
    types.Add<GameTimer, Timer>();
    types.Add<GraphicManager, Performance_Setting>();
    types.Add<InstanceManagerMirror, ChangeValue>();
    types.Add<FPSDisplay, VersionText, ShowTimeScale, TimeScaleEdit, GameTimeController, PlayerSettings>();
}

}  // namespace tiptoe
