/*
 * Adds this folder's components to the type registry in one call; a further component needs its
 * header and its name here.
 */
#include "core/services/Types.h"

#include "core/services/Audio_Pause.h"
#include "core/services/CallWithDelay.h"
#include "core/services/ServicesBootstrapper.h"
#include "core/services/SharedAudio.h"
#include "core/services/TolvHaptics.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<ServicesBootstrapper, CallWithDelay, KeepMe, GlobalAudioSource, TolvHaptics, Audio_Pause>();
}

}  // namespace tiptoe
