/*
 * Switches a power on and off through SetInUse, with an optional tutorial video before the first
 * use. StartUtilizingThePower either opens the video or starts the power; closing the video stores
 * that it was seen and calls the same method again, which then gets past the check. Invisibility
 * changes the player's tag and the parents' obstacle mask, while the other power makes the parents
 * ignore noises.
 */
#include "frontend/hud/Power.h"

#include "characters/dad/Dad.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/Mom.h"
#include "core/gameflow/GameFlow.h"
#include "core/localisation/Localization.h"
#include "core/player/FP_Control.h"
#include "core/services/TolvHaptics.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {

void Power::Describe(Type<Power>& type) {
    using T = Power;
    type.Field("TypeofPower", &T::TypeofPower)
        .Field("FillerImage", &T::FillerImage)
        .Field("PowerButton", &T::PowerButton);
    type.Field("GlobalVolume", &T::GlobalVolume)
        .Field("MaskForNon_Detection", &T::MaskForNon_Detection)
        .Field("MaskForDetection", &T::MaskForDetection);
    type.Field("useTutthroughHere", &T::useTutthroughHere)
        .Field("PrefVal", &T::PrefVal)
        .Field("PlayerForVideo", &T::PlayerForVideo);
    type.Field("PowerMsg", &T::PowerMsg)
        .Field("PlayerVideo", &T::PlayerVideo)
        .Field("PowerMsgContainer", &T::PowerMsgContainer);
    type.Field("PanelForContainingTheVideo", &T::PanelForContainingTheVideo)
        .Field("Closing_Button", &T::Closing_Button);
    type.Field("OnCompleteTutEvent", &T::OnCompleteTutEvent);
    // Reads the key that marks the power as used, not PrefVal itself, which marks the video as
    // seen.
    type.Property("prefval", [](const T& self) { return Prefs::GetInt(self.UsedKey()); });
    type.Operation("StartUtilizingThePower", &T::StartUtilizingThePower)
        .Operation("EndUtilizingThePower", &T::EndUtilizingThePower);
    type.Operation("BookTriggerActivator", &T::BookTriggerActivator);
}

void Power::OnCheckContent() { Localization::CheckPhrase(*this, PowerMsg); }

void Power::StartUtilizingThePower() {
    TolvHaptics::Play(VibrationTypes::ButtonClick, 1, false);
    // Returning here keeps the power off and unrecorded while the video is up.
    if (useTutthroughHere && Prefs::GetInt(PrefVal) == 0) return ShowTutorial();
    FillerImage->fill = 1;
    Prefs::SetInt(UsedKey(), 1);
    SetInUse(true);
}

void Power::EndUtilizingThePower() {
    SetInUse(false);
    // The event fires at each end of use for as long as the Tut preference is 0.
    if (Prefs::GetInt("Tut") == 0) OnCompleteTutEvent.Invoke();
}

void Power::BookTriggerActivator() { UiManager::Instance->BookTrigger->SetActive(true); }

void Power::ShowTutorial() {
    UiManager::Instance->Focus(true);
    PanelForContainingTheVideo->SetActive(true);
    PlayerVideo->SetFile(PlayerForVideo);
    PlayerVideo->Play();
    PowerMsgContainer->SetText(Localization::Translate(PowerMsg));
    // Without this, a second showing would add CloseTutorial again and one click would run it
    // twice.
    Closing_Button->RemoveListeners();
    Closing_Button->onClick.Add(this, &Power::CloseTutorial);
}

void Power::CloseTutorial() {
    // Must be stored before the call to StartUtilizingThePower below, which would otherwise open
    // the video again.
    Prefs::SetInt(PrefVal, 1);
    PanelForContainingTheVideo->SetActive(false);
    PlayerVideo->Stop();
    PowerMsgContainer->SetText("");
    UiManager::Instance->Focus(false);
    StartUtilizingThePower();
}

void Power::SetInUse(bool inUse) {
    constexpr float kFadeSeconds = 1;
    FillerImage->Owner().SetActive(inUse);
    PowerButton->SetInteractable(!inUse);
    // Ends the earlier fade so that two tweens do not pull at one weight. The new fade starts from
    // the weight reached so far, so an early end does not jump.
    effectFade.Kill();
    effectFade = Tween::To(*GlobalVolume, GlobalVolume->weight, inUse ? 1 : 0, kFadeSeconds);

    const bool hides = TypeofPower == PowerType::invisibility;
    if (hides) GameFlow::instance->controller->Owner().SetTag(inUse ? "Hidden" : "Player");
    for (Parent* parent : std::array<Parent*, 2>{Mom::Instance(), Dad::Instance()}) {
        if (hides) {
            // Ending puts in MaskForDetection rather than the mask found at the start, so that
            // field has to match the parents' normal setting.
            parent->vision->obstacleLayer = inUse ? MaskForNon_Detection : MaskForDetection;
        } else {
            parent->ignoreNoises = inUse;
        }
    }
}

}  // namespace tiptoe
