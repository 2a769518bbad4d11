/*
 * Runs the cover from one alpha to the other as a sequence and tells OnFadeEnd when it is through.
 * The opening fade starts from OnStart or from an outside call to Init, and only if FadeOutOnLoad
 * is set.
 */
#include "world/cutscenes/Fading.h"

#include "engine/scene/Find.h"
#include "engine/ui/Widget.h"

namespace tiptoe {

void Fading::Describe(Type<Fading>& type) {
    type.Field("InitFromGameManager", &Fading::InitFromGameManager).Field("Fader", &Fading::Fader);
    type.Field("FadeOutOnLoad", &Fading::FadeOutOnLoad).Field("OnFadeEnd", &Fading::OnFadeEnd);
    type.Operation("DoFadingDo", &Fading::DoFadingDo).Operation("Init", &Fading::Init);
}

Ref<Fading> Fading::Instance() { return _Instance.Get(); }

void Fading::OnCreate() { _Instance.KeepFirst(*this); }

void Fading::OnStart() {
    if (!InitFromGameManager) Init();
}

void Fading::Init() {
    if (FadeOutOnLoad) DoFadingDo();
}

Sequence Fading::Fade(FadingMode mode, float wait, float speed) {
    const float target = mode == FadingMode::FadeIn ? 1 : 0;
    // Input does not reach what lies under the cover until the fade is over.
    Fader->SetBlocksRaycasts(true);
    Fader->SetAlpha(1 - target);
    Fader->Owner().SetActive(true);
    co_await RealSeconds(wait);

    // The exact comparison relies on MoveTowards landing on the target itself. The speed must be
    // above 0, or the loop would not end.
    while (Fader->Alpha() != target) {
        Fader->SetAlpha(MoveTowards(Fader->Alpha(), target, speed * Time::RealDelta()));
        co_await NextFrame();
    }
    Fader->SetBlocksRaycasts(false);
    OnFadeEnd.Invoke();
    Fader->Owner().SetActive(false);
    Fader->SetAlpha(1);
}

}  // namespace tiptoe
