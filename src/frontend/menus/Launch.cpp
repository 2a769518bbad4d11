/*
 * Starts the app and carries it between scenes: the splash asks for the main menu, a loading
 * picture covers a background load, and small components react when a scene starts. Loading holds
 * the new scene back until it is ready and a least time has passed, then fades the picture.
 * MenuRoad keeps a flag for the run, which has to be set before the house's MenuRoad starts.
 */
#include "frontend/menus/Launch.h"

#include "core/gameflow/MenuAgreement.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "monetisation/services/TolvLoading.h"

namespace tiptoe {
namespace {

constexpr float kFadeSeconds = 1;

/// What the menus remember for the rest of the run.
struct MenuRun {
    bool travelled = false;
};

}  // namespace

void Splash::OnStart() {
    Device::Current().neverSleep = true;
    if (TolvLoading::Instance) TolvLoading::Instance->SplashLoad("MainMenu");
}

void LoaderScreen::Describe(Type<LoaderScreen>& type) {
    type.Field("LoadScreenPanel", &LoaderScreen::LoadScreenPanel).Field("Canvas", &LoaderScreen::Canvas);
}

void LoaderScreen::OnCreate() {
    // The object is made persistent if the claim succeeds, so a LoaderScreen that fails to claim
    // the instance does not outlive its scene by this call.
    if (ClaimInstance(instance, *this)) Owner().MakePersistent();
}

void Loading::Describe(Type<Loading>& type) { type.Field("LoadingScreen", &Loading::LoadingScreen); }

void Loading::OnCreate() {
    // The first one created keeps the place; a later one does not replace it while it is set.
    if (!instance) instance = this;
}

Sequence Loading::Loads(std::string name, float delay, float startDelay) {
    Time::SetScale(1);
    CanvasGroup& group = LoadingScreen->Require<CanvasGroup>();
    // A fade still running from an earlier load would lower the alpha again and hide the picture
    // in the middle of this one.
    fade.Kill();
    group.SetAlpha(1);
    LoadingScreen->SetActive(true);
    float elapsed = 0;
    co_await Seconds(startDelay);
    _asyncLoad = Scenes::LoadInBackground(name);
    if (!_asyncLoad) co_return LoadingScreen->SetActive(false);
    // Holds the loaded scene back, so that it cannot appear before the least time is over.
    _asyncLoad->allowActivation = false;
    while (_asyncLoad->progress < SceneLoad::kReady) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Time spent loading counts towards the delay, but startDelay does not. With a delay of 3 and
    // a load of 2 seconds, this waits about 1 more.
    while (elapsed < delay) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    _asyncLoad->allowActivation = true;
    // Both lambdas keep a reference to the group, so LoadingScreen must live until the fade ends.
    const auto get = [&group] { return group.Alpha(); };
    const auto set = [&group](float alpha) { group.SetAlpha(alpha); };
    fade = Tween::To(*this, get, set, 0.f, kFadeSeconds);
    fade.OnComplete([this] { LoadingScreen->SetActive(false); });
}

void MenuWarning::Describe(Type<MenuWarning>& type) {
    type.Operation("Agree", &MenuWarning::Agree).Property("hasAgreed", [](const MenuWarning&) { return HasAgreed(); });
}

bool MenuWarning::HasAgreed() { return MenuAgreement::HasAgreed(); }

void MenuWarning::Agree() {
    MenuAgreement::Agree();
    Owner().SetActive(false);
}

void CityActivator::Describe(Type<CityActivator>& type) { type.Field("Cities", &CityActivator::Cities); }

void CityActivator::OnCreate() {
    for (const Ref<Object>& city : Cities) {
        if (city) city->SetActive(true);
    }
}

void EventTriggers::Describe(Type<EventTriggers>& type) {
    type.Field("OnEnableEvent", &EventTriggers::OnEnableEvent).Field("OnDisableEvent", &EventTriggers::OnDisableEvent);
}

void MenuRoad::Describe(Type<MenuRoad>& type) {
    type.Field("onFromMenus", &MenuRoad::onFromMenus).Property("Travelled", [](const MenuRoad&) {
        return Travelled();
    });
}

bool MenuRoad::Travelled() { return PerRun<MenuRun>().travelled; }

// Kept for the run and not in the preferences, so the next run starts with false again.
void MenuRoad::Travel() { PerRun<MenuRun>().travelled = true; }

void MenuRoad::OnStart() {
    if (Travelled()) onFromMenus.Invoke();
}

}  // namespace tiptoe
