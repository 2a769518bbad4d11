/*
 * Keeps the phrase table and the current language behind static calls. `Init` reads and parses the
 * file once; `Parsed` and the content checks call it themselves, while `Translate` loads nothing
 * and gives empty text until the table is there. The table lives in the state of the run, but the
 * language is kept in the preferences and read from them at each lookup.
 */
#include "core/localisation/Localization.h"

#include "engine/assets/Content.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Component.h"

namespace tiptoe {
namespace {

constexpr std::string_view kTableFile = "Localization/Localization.txt";
constexpr std::string_view kCurrentLanguageKey = "CurrentLanguage";

struct LocalizationState {
    std::optional<PhraseTable> table;
    Event<LanguageType> onLanguageSet;
};

std::optional<PhraseTable>& Table() { return PerRun<LocalizationState>().table; }

}  // namespace

void Localization::Init() {
    if (!IsInited()) ParseText(LoadFile());
}

bool Localization::IsInited() { return Table().has_value(); }

std::string Localization::LoadFile() {
    std::optional<std::string> text = Content::ReadFile(kTableFile);
    // Thrown out of `Init`, so its callers never go on without a table.
    if (!text) throw Fault(fmt::format("there is no {}", kTableFile));
    return std::move(*text);
}

// Replaces a table that is already there, which ends the life of the rows that `Parsed` gave out.
void Localization::ParseText(std::string_view text) { Table().emplace(text); }

const std::vector<PhraseTable::Row>& Localization::Parsed() {
    Init();
    return Table()->Rows();
}

std::string Localization::Translate(std::string_view phrase) {
    return IsInited() ? Table()->Translate(phrase, CurrentLanguage()) : "";
}

LanguageType Localization::CurrentLanguage() { return static_cast<LanguageType>(Prefs::GetInt(kCurrentLanguageKey)); }

void Localization::SetCurrentLanguage(LanguageType language) {
    if (language == CurrentLanguage()) return;
    // Stored before the event, so that a listener that translates already gets the new language.
    Prefs::SetInt(kCurrentLanguageKey, static_cast<int>(language));
    OnLangaugeSet().Raise(language);
}

Event<LanguageType>& Localization::OnLangaugeSet() { return PerRun<LocalizationState>().onLanguageSet; }

void Localization::CheckTable() {
    Init();
    const auto file = std::make_shared<const std::string>(kTableFile);
    for (const auto& [line, message] : Table()->Mistakes()) ReportMistake({file, line}, message);
}

void Localization::CheckPhrase(const Component& shownBy, std::string_view phrase) {
    Init();
    // A phrase with fewer than two letters, such as "10 %", is passed over.
    if (HasWords(phrase) && !Table()->Contains(phrase))
        shownBy.Mistake(fmt::format("'{}' is not in {}", phrase, kTableFile));
}

void Localization::CheckUntranslated(const Component& text, std::string_view phrase) {
    Init();
    if (HasWords(phrase) && Table()->IsKey(phrase))
        text.Mistake(fmt::format("'{}' is a key of {}, but no Translator translates it", phrase, kTableFile));
}

}  // namespace tiptoe
