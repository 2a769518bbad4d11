/*
 * Switches the shop between tabs by index. ActivePanelsAccordingly hides the panels, shows the
 * requested one and passes the same index to MakeSelectorButton, which repaints the tabs through
 * Paint. The panel and button lists are therefore matched by position and have to be kept in the
 * same order.
 */
#include "monetisation/services/IApCategorize.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tiptoe {
namespace {

void Paint(Image& tab, const Asset<Sprite>& sprite, Color labelColor) {
    tab.sprite = sprite;
    const List<Object*>& children = tab.Owner().Children();
    // The label counts only as the tab's first child; a tab whose first child has no Text just
    // changes its sprite.
    if (Text* label = children.empty() ? nullptr : children.front()->Get<Text>()) label->SetColor(labelColor);
}

}  // namespace

void IApCategorize::Describe(Type<IApCategorize>& type) {
    using T = IApCategorize;
    type.Field("PanelsFor_InApps", &T::PanelsFor_InApps).Field("AllSelectorButtons", &T::AllSelectorButtons);
    type.Field("SelectorSprite", &T::SelectorSprite).Field("UnSelectorSprite", &T::UnSelectorSprite);
    type.Field("SelectorColor", &T::SelectorColor).Field("UnSelectorColor", &T::UnSelectorColor);
    type.Operation("ActivePanelsAccordingly", &T::ActivePanelsAccordingly);
    type.Operation("MakeSelectorButton", &T::MakeSelectorButton);
}

void IApCategorize::ActivePanelsAccordingly(int i) {
    // A bad index returns before anything is hidden, so the current panel stays up.
    if (i < 0 || i >= static_cast<int>(PanelsFor_InApps.size())) return Log::Warning("The shop has no tab {}", i);
    for (const Ref<Object>& panel : PanelsFor_InApps) {
        if (panel) panel->SetActive(false);
    }
    if (PanelsFor_InApps[i]) PanelsFor_InApps[i]->SetActive(true);
    MakeSelectorButton(i);
}

void IApCategorize::MakeSelectorButton(int ButtonIndex) {
    for (const Ref<Image>& tab : AllSelectorButtons) {
        if (tab) Paint(*tab, UnSelectorSprite, UnSelectorColor);
    }
    // Checked apart from the panels, as the lists may differ in length: with 4 panels and 3
    // buttons, index 3 shows its panel and leaves all tabs unselected.
    if (ButtonIndex >= 0 && ButtonIndex < static_cast<int>(AllSelectorButtons.size()) &&
        AllSelectorButtons[ButtonIndex]) {
        Paint(*AllSelectorButtons[ButtonIndex], SelectorSprite, SelectorColor);
    }
}

}  // namespace tiptoe
