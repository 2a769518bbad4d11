/*
 * Picks the game's language at the start, applies later choices and reports untranslated texts in
 * the content check. `SetLanguage(int)` takes the full path: it sets the language of lookups
 * through `Localization`, updates the fields here, stores the number and raises the event. The
 * enum overload does only the first of these, and `NextLanguage` adds `languageId` and the
 * storing. The number is stored under a key of its own, apart from the one that `Localization`
 * keeps.
 */
#include "core/localisation/LocalizationUtils.h"

#include <set>

#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"

namespace tiptoe {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kFirstStartKey = "firstStartGame";

}  // namespace

void LocalizationUtils::Describe(Type<LocalizationUtils>& type) {
    using T = LocalizationUtils;
    type.Field("languageId", &T::languageId).Field("languagePhraseId", &T::languagePhraseId);
    type.Operation("SetLanguage", Overload<int>(&T::SetLanguage)).Operation("SaveLanguage", &T::SaveLanguage);
    type.Operation("NextLanguage", &T::NextLanguage).Operation("UpdateAll", &T::UpdateAll);
}

void LocalizationUtils::OnCheckContent() {
    for (const Text* text : FindAll<Text>(true)) {
        if (!text->Owner().GetInParents<Translator>()) Localization::CheckUntranslated(*text, text->GetText());
    }
    // A list's options are translated only by a translator that names it.
    std::set<const Dropdown*> translated;
    for (const Translator* translator : FindAll<Translator>(true)) {
        for (const Ref<Dropdown>& dropDown : translator->dropDowns) translated.insert(dropDown.Get());
    }
    for (const Dropdown* dropDown : FindAll<Dropdown>(true)) {
        if (translated.contains(dropDown)) continue;
        for (const std::string& option : dropDown->options) Localization::CheckUntranslated(*dropDown, option);
    }
}

void LocalizationUtils::OnStart() {
    firtStartGame = Prefs::GetInt(kFirstStartKey);
    if (firtStartGame != 0) {
        // English is the fallback when the first start is over but no language was stored.
        SetLanguage(Prefs::GetInt(kLanguageKey, static_cast<int>(LanguageType::eng)));
    } else {
        const LanguageType language = GetSystemLanguage();
        Log::Info("This system is in {0}. Setting game language to {1}.", Device::Current().language,
                  EnumName(language));
        SetLanguage(static_cast<int>(language));
        // From the next start on, the stored language is used and the device's is no longer asked
        // for.
        Prefs::SetInt(kFirstStartKey, 1);
    }
    Log::Info("languagePhraseId set to: {0}", languagePhraseId);
}

void LocalizationUtils::SetLanguage(int value) {
    Guarded("setting the language", [&] {
        const auto language = static_cast<LanguageType>(value);
        SetLanguage(language);
        // The listeners read `languageId` in their handlers, so it has to be set before the event
        // is raised.
        languageId = value;
        languagePhraseId = language == LanguageType::ru ? 0 : 1;
        Log::Info("Language changed. languagePhraseId set to: {0}", languagePhraseId);
        SaveLanguage(value);
        onChangeLanguage.Raise();
    });
}

void LocalizationUtils::SetLanguage(LanguageType language) {
    // The table comes first because the next call may raise an event at once, and a listener that
    // translates without a table would get empty text.
    Localization::Init();
    Localization::SetCurrentLanguage(language);
}

void LocalizationUtils::SaveLanguage(int index) { Prefs::SetInt(kLanguageKey, index); }

void LocalizationUtils::NextLanguage() {
    const auto current = static_cast<int>(Localization::CurrentLanguage());
    // Indonesian, number 10, goes on to 11 % 11 = 0, which is Russian. A stored number that is no
    // language also starts again at 0.
    const int next = IsLanguage(current) ? (current + 1) % kLanguageCount : 0;
    SetLanguage(static_cast<LanguageType>(next));
    languageId = next;
    // `OnStart` applies the number under this key, so without this line the next start would go
    // back to the earlier language.
    SaveLanguage(next);
}

void LocalizationUtils::UpdateAll() {
    for (Translator* translator : FindAll<Translator>(true)) translator->TranslateAll();
}

LanguageType LocalizationUtils::GetSystemLanguage() {
    // All but English are named by their ISO codes.
    return EnumFromName<LanguageType>(Device::Current().language).value_or(LanguageType::eng);
}

}  // namespace tiptoe
