/*
 * Makes the localisation components known to the type registry and hands it the phrase table's
 * check, to run with its other checks.
 */
#include "core/localisation/Types.h"

#include "core/localisation/LanguageListeners.h"
#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterLocalisationTypes(TypeRegistry& types) {
    types.Add<Translator, LocalizationUtils, ChangeLineTextOnLanguage, ChangeRectPosXOnLanguage,
              EventOnChangeLanguage>();
    types.AddCheck(Localization::CheckTable);
}

}  // namespace tiptoe
