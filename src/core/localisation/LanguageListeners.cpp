/*
 * Adjusts a scene's widgets and raises events when the language changes. `LanguageListener`
 * subscribes to `onChangeLanguage` while it is enabled, and each subclass answers with its own
 * operation, which uses the number from `LanguageId` as an index. The tables and the list of
 * events therefore have to keep the order of `LanguageType`.
 */
#include "core/localisation/LanguageListeners.h"

#include <array>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

// In the order of LanguageType.
constexpr std::array<float, kLanguageCount> kLineSpacings = {0, 0, 0, 0, 0, 0, -22.21f, -25.95f, -33.7f, -10.28f, 0};
constexpr std::array<float, kLanguageCount> kPositionsX = {112.8f, 77,    59.3f, 124.7f, 106.9f, 119.8f,
                                                           84.4f,  65.4f, 176,   43.5f,  77};

}  // namespace

void LanguageListener::Describe(Type<LanguageListener>& type) {
    type.Field("localizationUtils", &LanguageListener::localizationUtils);
}

void LanguageListener::OnEnable() {
    if (localizationUtils) localizationUtils->onChangeLanguage.Add(this, &LanguageListener::OnChangeLanguage);
}

void LanguageListener::OnDisable() {
    // Unsubscribes from the `localizationUtils` held now, so the field must not change while the
    // listener is enabled.
    if (localizationUtils) localizationUtils->onChangeLanguage.RemoveAll(this);
}

void ChangeLineTextOnLanguage::Describe(Type<ChangeLineTextOnLanguage>& type) {
    type.Base<LanguageListener>().Field("textEditorNote", &ChangeLineTextOnLanguage::textEditorNote);
    type.Operation("ChangeLine", &ChangeLineTextOnLanguage::ChangeLine);
}

void ChangeLineTextOnLanguage::ChangeLine() {
    // The number is checked before it indexes the table. Hindi, number 6, gets -22.21; a number
    // that is no language gets 0.
    if (localizationUtils) textEditorNote->SetLineSpacing(IsLanguage(LanguageId()) ? kLineSpacings[LanguageId()] : 0);
}

void ChangeRectPosXOnLanguage::Describe(Type<ChangeRectPosXOnLanguage>& type) {
    type.Base<LanguageListener>().Field("rectTransform", &ChangeRectPosXOnLanguage::rectTransform);
    type.Operation("ChangePosX", &ChangeRectPosXOnLanguage::ChangePosX);
}

void ChangeRectPosXOnLanguage::ChangePosX() {
    // A number that is no language leaves the widget where it is.
    if (IsLanguage(LanguageId())) SetRectTransformPositionX(*rectTransform, kPositionsX[LanguageId()]);
}

void ChangeRectPosXOnLanguage::SetRectTransformPositionX(Widget& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void EventOnChangeLanguage::Describe(Type<EventOnChangeLanguage>& type) {
    using T = EventOnChangeLanguage;
    type.Base<LanguageListener>().Operation("StartEvent", &T::StartEvent);
    type.Field("onRu", &T::onRu).Field("onEn", &T::onEn).Field("onDe", &T::onDe).Field("onFr", &T::onFr);
    type.Field("onEs", &T::onEs).Field("onPt", &T::onPt).Field("onHi", &T::onHi).Field("onZh", &T::onZh);
    type.Field("onJa", &T::onJa).Field("onKo", &T::onKo);
}

void EventOnChangeLanguage::StartEvent() {
    const List<const EventList*> lists = {&onRu, &onEn, &onDe, &onFr, &onEs, &onPt, &onHi, &onZh, &onJa, &onKo};
    // Korean, number 9, takes the last list. Indonesian, number 10, is past the end and raises
    // nothing.
    if (lists.HasIndex(LanguageId())) lists[LanguageId()]->Invoke();
}

}  // namespace tiptoe
