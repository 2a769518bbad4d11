#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Dropdown;
class Text;

/// Base of a component that needs the phrase table.
class LocalizationBehaviour : public Component {
public:
    void OnCreate() override;
    virtual std::string Translate(std::string_view text) const;
};

/// Translates every text below its object in place, at its first frame and whenever the language changes.
/// Code that shows a phrase puts its key into a text and calls `TranslateText`.
class Translator : public LocalizationBehaviour {
public:
    static void Describe(Type<Translator>& type);

    void OnStart() override;
    void OnCheckContent() override;

    void TranslateAll();
    void TranslateText(Text& text);
    /// Sets the text to the phrase's translation.
    void Show(Text& text, std::string_view phrase);
    void TranslateNameColorsText();
    void TranslateAllDropDowns();
    void TranslateDropDown(Dropdown& dropDown);
    /// Takes on the texts below every object tagged "Ads".
    void PrepareAdsTexts();

    /// The labels of the colour safe.
    List<Ref<Text>> nameColors;
    List<Ref<Dropdown>> dropDowns;

private:
    void CollectTexts(const Object& root);
    void TranslateEach(const List<Ref<Text>>& some);

    List<Ref<Text>> texts;
};

}  // namespace tiptoe
