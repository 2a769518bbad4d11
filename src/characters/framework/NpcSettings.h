#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class Button;
class ChangeValue;
class Dad;
class Dog;
class Dropdown;
class Mom;

/// One character's page of the developer panel.
struct NpcControls {
    static void Describe(Type<NpcControls>& type);

    Ref<Object> panelSetting;
    Ref<Dropdown> dropdownState;
    Ref<Button> buttonStartSelectedState, buttonReset;
    Ref<ChangeValue> changeScale;
};

/// The developer panel: forces a character into a state, resets it or scales it.
class NpcSettings : public Component {
public:
    static void Describe(Type<NpcSettings>& type);

    void OnStart() override;

    void OnDropdownNpcValueChanged(int index);

    // Each acts on the entry chosen in that character's list.
    void OnStartSelectedStateMomClicked();
    void OnStartSelectedStateDadClicked();
    void OnStartSelectedStateDogClicked();
    void OnStartSelectedStateVaviClicked();
    void OnStartSelectedStateRaduClicked();

    // A parent's reset lets the other parent go of the player.
    void OnResetMomClicked();
    void OnResetDadClicked();
    void OnResetDogClicked();
    void OnResetVaviClicked();
    void OnResetRaduClicked();

    void DadAnimReset();

private:
    enum Page { kMom, kDad, kDog, kVavi, kRadu };

    /// Scales the character of the page evenly; the scale widgets and content call it as `OnScaleMomChanged` and so on.
    template <Page page>
    void OnScaleChanged(float scale);
    Object* Body(Page page) const;

    void Connect(Page page, void (NpcSettings::*start)(), void (NpcSettings::*reset)(),
                 void (NpcSettings::*scale)(float));
    int Choice(Page page) const;
    void PlayChoice(Page page, Animator& animator, const std::array<const char*, 3>& states) const;

    Ref<Dropdown> dropdownNpc;
    /// In the order of the pages.
    List<NpcControls> pages;
    Ref<Animator> animatorVavi, animatorRadu;
    Ref<Mom> mom;
    Ref<Dad> dad;
    Ref<Dog> dog;
};

}  // namespace tiptoe
