#include "characters/framework/Types.h"

#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterCharacterFrameworkTypes(TypeRegistry& types) {
    types.Add<PhraseManager, WakeUpPhrase>();
    types.Add<PhraseGroup>();
    types.AddCheck(VoiceLines::CheckAll);
}

}  // namespace tiptoe
