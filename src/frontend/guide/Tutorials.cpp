#include "frontend/guide/Tutorials.h"

#include "core/gameflow/GameFlow.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Button.h"

namespace tiptoe {
namespace {

constexpr std::string_view kTutorialClip = "Tutorial";

}  // namespace

void Toturial::Describe(Type<Toturial>& type) {
    using T = Toturial;
    type.Field("toturialObject", &T::toturialObject).Field("AxisInput", &T::AxisInput);
    type.Field("ButtonInput", &T::ButtonInput).Field("ManualBtn", &T::ManualBtn);
    type.Field("OtherControls", &T::OtherControls).Field("OnEventDone", &T::OnEventDone);
    type.Field("OnEnableEvent", &T::OnEnableEvent).Field("ShowingToturial", &T::ShowingToturial);
    type.Field("MakeParent", &T::MakeParent);
    type.Operation("ShowToturial", static_cast<void (T::*)(float)>(&T::ShowToturial));
    type.Operation("ToturialSystem", &T::ToturialSystem).Operation("StopToturial", &T::StopToturial);
    type.Operation("controlsStatus", &T::controlsStatus);
}

void Toturial::OnEnable() {
    if (!toturialObject) return;
    DefaultParent = parent = toturialObject->Parent();
    IndexOrderNo = toturialObject->SiblingIndex();
    ToturialParent = &Owner();
    toturialObject->SetActive(true);
    if (ManualBtn) {
        ManualBtn->onClick.Remove(this, &Toturial::ManualBtnChk);
        ManualBtn->onClick.Add(this, &Toturial::ManualBtnChk);
    }
}

void Toturial::OnUpdate() {
    if (!ShowingToturial) return;
    AxisInputCheck();
    if (ShowingToturial) KeyInputCheck();
}

void Toturial::ToturialSystem() {
    if (toturialObject) {
        if (MakeParent) {
            toturialObject->SetParent(&Owner());
            toturialObject->SetSiblingIndex(0);
        } else {
            toturialObject->SetParent(ToturialParent.Get());
        }
    }
    OnEnableEvent.Invoke();
    Owner().SetActive(true);
    if (toturialObject) toturialObject->SetActive(true);
    ShowingToturial = true;
    controlsStatus(false);
}

void Toturial::AxisInputCheck() {
    if (AxisInput.empty() || Input::Axis(AxisInput) <= 0) return;
    OnEventDone.Invoke();
    StopToturial();
}

void Toturial::KeyInputCheck() {
    if (ButtonInput == Key::None || !Input::KeyDown(ButtonInput)) return;
    OnEventDone.Invoke();
    StopToturial();
}

void Toturial::ManualBtnChk() {
    StopToturial();
    OnEventDone.Invoke();
    if (ManualBtn) ManualBtn->onClick.Remove(this, &Toturial::ManualBtnChk);
}

void Toturial::StopToturial() {
    if (toturialObject) toturialObject->SetParent(nullptr);
    ShowingToturial = false;
    Owner().SetActive(false);
    controlsStatus(true);
    if (toturialObject && DefaultParent) {
        toturialObject->SetParent(DefaultParent.Get());
        toturialObject->SetSiblingIndex(IndexOrderNo);
    }
}

void Toturial::controlsStatus(bool val) {
    for (const Ref<Object>& control : OtherControls) {
        if (control) control->SetActive(val);
    }
}

void TutorialsManager::Describe(Type<TutorialsManager>& type) {
    using T = TutorialsManager;
    type.Field("hintTutorial", &T::hintTutorial).Field("hintButton", &T::hintButton);
    type.Field("hintAnimation", &T::hintAnimation).Field("gameManager", &T::gameManager);
    type.Operation("StartHintTutorial", &T::StartHintTutorial);
    type.Operation("StartHintTutorialCoroutine", &T::StartHintTutorialCoroutine);
    type.Operation("ToggleShowHintTutorial", &T::ToggleShowHintTutorial);
}

void TutorialsManager::StartHintTutorial() {
    if (Prefs::GetInt("HintUsedOnMobile") == 1) return;
    if (hintTutorial) hintTutorial->SetActive(true);
    if (hintAnimation) hintAnimation->Play(kTutorialClip);
}

void TutorialsManager::StartHintTutorialCoroutine(float waitTime) {
    waiting.Restart(*this, WaitForHintButton(waitTime));
}

Sequence TutorialsManager::WaitForHintButton(float waitTime) {
    co_await Seconds(waitTime);
    while (hintButton && !hintButton->IsActive()) co_await NextFrame();
    StartHintTutorial();
}

void TutorialsManager::ToggleShowHintTutorial(bool on) {
    if (on || !gameManager || gameManager->currentPlatform != "Mobile") return;
    if (hintTutorial) hintTutorial->SetActive(false);
    if (hintAnimation) hintAnimation->Rewind(kTutorialClip);
}

}  // namespace tiptoe
