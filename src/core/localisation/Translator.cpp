/*
 * Keeps a list of texts and dropdowns and rewrites them in the current language. The texts are
 * gathered at the start, and a language change runs over the same list again. The phrase last
 * shown serves as the key for the next lookup, so no original keys are stored. This relies on the
 * table finding a row by any of its cells.
 */
#include "core/localisation/Translator.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"

namespace tiptoe {

void LocalizationBehaviour::OnCreate() { Localization::Init(); }

std::string LocalizationBehaviour::Translate(std::string_view text) const { return Localization::Translate(text); }

void Translator::Describe(Type<Translator>& type) {
    using T = Translator;
    type.Field("nameColors", &T::nameColors).Field("dropDowns", &T::dropDowns);
    type.Operation("TranslateAll", &T::TranslateAll).Operation("TranslateText", &T::TranslateText);
    type.Operation("TranslateNameColorsText", &T::TranslateNameColorsText);
    type.Operation("TranslateAllDropDowns", &T::TranslateAllDropDowns)
        .Operation("TranslateDropDown", &T::TranslateDropDown);
    type.Operation("PrepareAdsTexts", &T::PrepareAdsTexts);
}

void Translator::OnStart() {
    // The list has to be filled first, because TranslateAll goes through what was collected and
    // does not search the scene.
    CollectTexts(Owner());
    Localization::OnLangaugeSet().Add(this, &Translator::TranslateAll);
    TranslateAll();
}

void Translator::OnCheckContent() {
    for (const Text* text : Owner().GetAllInChildren<Text>(true)) Localization::CheckPhrase(*text, text->GetText());
    for (const Ref<Dropdown>& dropDown : dropDowns) {
        for (const std::string& option : dropDown->options) Localization::CheckPhrase(*dropDown, option);
    }
}

void Translator::CollectTexts(const Object& root) {
    for (Text* text : root.GetAllInChildren<Text>(true)) texts.push_back(text);
}

void Translator::TranslateAll() {
    TranslateEach(texts);
    TranslateAllDropDowns();
}

void Translator::TranslateEach(const List<Ref<Text>>& some) {
    for (const Ref<Text>& text : some) {
        if (text) TranslateText(*text);
    }
}

// The present content is the key, whether it is a key just put there by other code or an earlier
// translation.
void Translator::TranslateText(Text& text) { Show(text, text.GetText()); }

void Translator::Show(Text& text, std::string_view phrase) {
    // Its own object may not have woken yet.
    Localization::Init();
    text.SetText(Translate(phrase));
}

void Translator::TranslateNameColorsText() { TranslateEach(nameColors); }

void Translator::TranslateAllDropDowns() {
    for (const Ref<Dropdown>& dropDown : dropDowns) {
        if (dropDown) TranslateDropDown(*dropDown);
    }
}

void Translator::TranslateDropDown(Dropdown& dropDown) {
    Localization::Init();
    // The option itself is overwritten, so the next language is looked up from this translation.
    for (std::string& option : dropDown.options) option = Translate(option);
}

void Translator::PrepareAdsTexts() {
    // This only extends the list; the added texts change at the next TranslateAll.
    for (const Object* object : FindAllWithTag("Ads")) CollectTexts(*object);
}

}  // namespace tiptoe
