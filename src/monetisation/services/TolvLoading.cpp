/*
 * Covers the screen while a scene loads in the background, then fades or switches the cover off. A
 * held load runs through LoadSceneWait, which keeps the new scene from activating until Release,
 * reached by a tap, by the prompt's timer or by a tap made before loading began. A plain load runs
 * through DefaultLoading and uncovers as soon as the scene is done. Both share one sequence slot,
 * so starting either replaces the one under way.
 */
#include "monetisation/services/TolvLoading.h"

#include "core/services/TolvHaptics.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

// The same name registers the operation, schedules it and cancels it, so it must match in all
// three uses.
constexpr std::string_view kRelease = "TurnOfClicktoContinue";
constexpr float kCoverSeconds = 3, kPromptSeconds = 5, kTypingSeconds = 1;
constexpr float kFadeDelay = 1, kFadeSeconds = 0.65f;

}  // namespace

void TolvLoading::Describe(Type<TolvLoading>& type) {
    using T = TolvLoading;
    type.Field("IsPersistent", &T::IsPersistent).Field("Delay", &T::Delay).Field("IsCalled", &T::IsCalled);
    type.Field("Loading", &T::Loading).Field("LoadingTxt", &T::LoadingTxt);
    type.Field("ClickForContinue", &T::ClickForContinue).Field("ClickForContinueTxt", &T::ClickForContinueTxt);
    type.Operation("SplashLoad", &T::SplashLoad).Operation("DefaultLoadScene", &T::DefaultLoadScene);
    type.Operation(kRelease, &T::TurnOfClicktoContinue);
}

void TolvLoading::OnCreate() {
    if (ClaimInstance(Instance, *this) && IsPersistent) Owner().MakePersistent();
}

void TolvLoading::TypeEffect(Text& label) {
    // The text has to be read before the label is cleared, as the label is its only source.
    const std::string whole = label.GetText();
    label.SetText({});
    const auto show = [&label](std::string_view typed) { label.SetText(typed); };
    Tween::TypeText(label, whole, show, kTypingSeconds).WithEase(Ease::InOutSine).InRealTime();
}

void TolvLoading::Cover() {
    Time::SetScale(1);
    // An old fade is finished before the overlay is switched on, since its ending switches the
    // overlay off. The cancelled call likewise keeps an earlier prompt's timer from releasing the
    // new load.
    fade.Complete();
    CancelCall(kRelease);
    _asyncLoad = nullptr;
    Loading->Owner().SetActive(true);
    LoadingTxt->Owner().SetActive(true);
}

void TolvLoading::Uncover() {
    // Back to opaque while being hidden, so the next Cover does not start from a faded overlay.
    Loading->SetAlpha(1);
    Loading->Owner().SetActive(false);
}

void TolvLoading::BeforeGameplayLoadScene(std::string scene, float customDelay) {
    // Cleared before the sequence starts, so that a release arriving during the opening three
    // seconds is remembered and acted on once the load exists.
    IsCalled = false;
    loading.Restart(*this, LoadSceneWait(std::move(scene), customDelay == kOwnDelay ? Delay : customDelay));
}

Sequence TolvLoading::LoadSceneWait(std::string scene, float leastSeconds) {
    Cover();
    TypeEffect(*LoadingTxt);
    // One line at a time: "Loading..." while the scene loads, and only then the prompt in its place.
    ClickForContinueTxt->Owner().SetActive(false);
    co_await Seconds(kCoverSeconds);

    _asyncLoad = Scenes::LoadInBackground(scene);
    if (!_asyncLoad) co_return Uncover();
    if (IsCalled) co_return Release();
    _asyncLoad->allowActivation = false;
    // Both conditions must be met: with leastSeconds at 5, a scene ready after 2 seconds waits
    // until 5, and one ready after 8 goes on at 8. The three seconds of cover before this are not
    // counted.
    for (float elapsed = 0; _asyncLoad->progress < SceneLoad::kReady || elapsed < leastSeconds;) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }

    LoadingTxt->Owner().SetActive(false);
    ClickForContinueTxt->Owner().SetActive(true);
    ClickForContinue->SetActive(true);
    TypeEffect(*ClickForContinueTxt);
    haptics.Restart(*this, IEnumHaptic());
    CallLater(kRelease, kPromptSeconds);
}

Sequence TolvLoading::IEnumHaptic() {
    TolvHaptics::Play(VibrationTypes::Strong);
    co_await Seconds(0.5f);
    TolvHaptics::Play(VibrationTypes::Normal, 1, true);
}

void TolvLoading::TurnOfClicktoContinue() {
    // The first call leaves its mark even when there is no load yet; LoadSceneWait then finds it.
    // Repeated calls do nothing.
    if (std::exchange(IsCalled, true) || !_asyncLoad) return;
    // Otherwise the sequence could go on to show the prompt after the release.
    loading.Stop();
    Release();
}

void TolvLoading::Release() {
    CancelCall(kRelease);
    _asyncLoad->allowActivation = true;
    ClickForContinue->SetActive(false);
    LoadingTxt->Owner().SetActive(false);
    ClickForContinueTxt->Owner().SetActive(false);
    // The sequence stops first, or its second vibration could still start after the haptics were
    // silenced.
    haptics.Stop();
    TolvHaptics::Stop();

    const auto get = [this] { return Loading->Alpha(); };
    const auto set = [this](float alpha) { Loading->SetAlpha(alpha); };
    // The overlay is gone about 1.65 seconds after the release: 1 of delay and 0.65 of fading.
    fade = Tween::To(*this, get, set, 0.f, kFadeSeconds).WithDelay(kFadeDelay).WithEase(Ease::InOutSine);
    fade.OnComplete([this] { Uncover(); });
}

Sequence TolvLoading::DefaultLoading(std::string scene) {
    Cover();
    // Held locally, with _asyncLoad left null by Cover, so a tap during a plain load has nothing
    // to release.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(scene);
    while (load && !load->isDone) co_await NextFrame();
    Uncover();
}

}  // namespace tiptoe
