#pragma once

#include "core/localisation/LocalizationUtils.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Text;
class Widget;

/// Base of what follows the choice of language while it is enabled. Without its `localizationUtils` it does nothing.
class LanguageListener : public Component {
public:
    static void Describe(Type<LanguageListener>& type);

    void OnEnable() override;
    void OnDisable() override;

    Ref<LocalizationUtils> localizationUtils;

protected:
    virtual void OnChangeLanguage() = 0;
    /// -1 while there is none.
    int LanguageId() const { return localizationUtils ? localizationUtils->languageId : -1; }
};

/// Tightens the lines of a note for the scripts with tall letters.
class ChangeLineTextOnLanguage : public LanguageListener {
public:
    static void Describe(Type<ChangeLineTextOnLanguage>& type);

    void ChangeLine();

    Ref<Text> textEditorNote;

private:
    void OnChangeLanguage() override { ChangeLine(); }
};

/// Keeps a widget next to a caption whose width depends on the language.
class ChangeRectPosXOnLanguage : public LanguageListener {
public:
    static void Describe(Type<ChangeRectPosXOnLanguage>& type);

    void ChangePosX();
    static void SetRectTransformPositionX(Widget& rect, float x);

    Ref<Widget> rectTransform;

private:
    void OnChangeLanguage() override { ChangePosX(); }
};

/// Raises the event list of the chosen language. Indonesian has none.
class EventOnChangeLanguage : public LanguageListener {
public:
    static void Describe(Type<EventOnChangeLanguage>& type);

    void StartEvent();

    EventList onRu, onEn, onDe, onFr, onEs, onPt, onHi, onZh, onJa, onKo;

private:
    void OnChangeLanguage() override { StartEvent(); }
};

}  // namespace tiptoe
