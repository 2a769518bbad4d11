#pragma once

#include "core/localisation/LanguageType.h"
#include "engine/scene/Component.h"

namespace tiptoe {

/// Chooses the language: the device's at the very first start, and the player's ever after.
class LocalizationUtils : public Component {
public:
    static void Describe(Type<LocalizationUtils>& type);

    void OnStart() override;
    /// Reports a text of its scene that is a key of the table and has no `Translator` above it, and such an option
    /// of a list that no `Translator` names.
    void OnCheckContent() override;

    /// The player's choice: applies it, stores it and raises `onChangeLanguage`.
    void SetLanguage(int value);
    /// Only makes it the language of lookups.
    void SetLanguage(LanguageType language);
    void SaveLanguage(int index);
    /// Steps through the languages. Voices and `onChangeLanguage` are left out of it.
    void NextLanguage();
    /// Has every translator translate again.
    void UpdateAll();
    static LanguageType GetSystemLanguage();

    int firtStartGame = 0;
    /// -1 until a language is set in this scene.
    int languageId = -1;
    /// Which recordings the voices use: 0 for Russian, 1 for every other language.
    int languagePhraseId = 1;
    Event<> onChangeLanguage;
};

}  // namespace tiptoe
