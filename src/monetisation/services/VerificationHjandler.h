#pragma once

#include "engine/base/List.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Canvas;
class Dropdown;
class Text;

/// The panel of the first start that asks for an age bracket and a gender; its Continue lets the held menu in.
/// The bracket is kept from launch to launch: the difficulty cards recommend by it.
class VerificationHjandler : public Component {
public:
    static void Describe(Type<VerificationHjandler>& type);
    static inline Ref<VerificationHjandler> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnCheckContent() override;

    /// Stores the bracket, marks it and readies Continue. An index without an outline is refused.
    void SaveAge(int index);
    void ActivePanel();
    void SelectMale() { Prefs("Gender", 0); }
    void SelectFemale() { Prefs("Gender", 1); }
    void DisableContinue();
    void OnDropdownChanged(int index);

private:
    static void Prefs(std::string_view key, int value);
    /// Marks the bracket and readies Continue; false when there is no such bracket.
    bool Select(int index);
    void Continue();

    Ref<Object> Panel;
    Ref<Button> Continue_btn;
    Ref<Canvas> CanvasOfTolvloading;
    Ref<Object> SplashPanel;
    Ref<Dropdown> dropdown;
    Ref<Text> OnResultText;
    bool ComingFromSplash = false;
    List<Ref<Object>> Outlines;
    /// Ask only when no bracket has been chosen yet.
    bool askOnce = true;

    int chosenAge = 0;
    /// The loading screen's own order, given back once the panel has gone.
    int loadingOrder = 0;
};

}  // namespace tiptoe
