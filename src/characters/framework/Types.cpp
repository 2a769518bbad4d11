/*
 * Enters the components of the character framework in the type registry, grouped roughly by the
 * header that declares them, together with one content check for the voice lines.
 */
#include "characters/framework/Types.h"

#include "characters/framework/AI_Vision.h"
#include "characters/framework/CharacterHelpers.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/NpcSettings.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "characters/framework/WayPoint.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterCharacterFrameworkTypes(TypeRegistry& types) {
    types.Add<PhraseManager, WakeUpPhrase>();
    types.Add<PhraseGroup>();
    types.Add<AI_FootSteps, AntiGlitchAI, WakeUpRBInterval>();
    types.Add<AI_Vision, CoverEyes, HeadLookAt, AI_LookAt>();
    types.Add<WayPointPlayer, WayPointZavaru, WayPointFishman, WayPointVavi, WayPointRadu>();
    types.Add<NpcSettings>();
    // Passed as a function, not called here; VoiceLines itself is not among the types added above.
    types.AddCheck(VoiceLines::CheckAll);
}

}  // namespace tiptoe
