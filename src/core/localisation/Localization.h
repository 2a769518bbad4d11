#pragma once

#include "core/localisation/PhraseTable.h"
#include "engine/base/Event.h"

namespace tiptoe {

class Component;

/// The run's phrase table and its current language.
class Localization {
public:
    /// Loads the table, once.
    static void Init();
    static bool IsInited();
    static std::string LoadFile();
    static void ParseText(std::string_view text);
    static const std::vector<PhraseTable::Row>& Parsed();

    /// The phrase may be a key or any translation, in any case. Until the table is loaded it gives the empty text.
    static std::string Translate(std::string_view phrase);

    static LanguageType CurrentLanguage();
    static void SetCurrentLanguage(LanguageType language);
    /// Raised when the language changes.
    static Event<LanguageType>& OnLangaugeSet();

    /// The content check of the table itself.
    static void CheckTable();
    /// For a component's `OnCheckContent`: reports a phrase that it will show and the table lacks.
    static void CheckPhrase(const Component& shownBy, std::string_view phrase);
    /// For a text that nothing translates: reports it when it is a key of the table, which the player would see.
    static void CheckUntranslated(const Component& text, std::string_view phrase);
};

}  // namespace tiptoe
