#pragma once

// Small components for links and for the panels around an ad.

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class LocalizationUtils;

/// A link that the scene names. Where it names none, its object goes away, so that no button leads nowhere.
class GoToLink : public Component {
public:
    static void Describe(Type<GoToLink>& type);

    void OnStart() override;
    void OpenLink();

private:
    /// A desktop game opens the desktop link; the others are kept for the scenes that give them.
    std::string androidLink, desktopLink, iosLink, url;
};

/// One link for those who play in Russian, and another for everyone else. With neither, its object goes away.
class OpenTgOrYoutube : public Component {
public:
    static void Describe(Type<OpenTgOrYoutube>& type);

    void OnStart() override;
    void OpenLink();

private:
    Ref<LocalizationUtils> localizationUtils;
    std::string tgLink, youTubeLink;
};

/// A puzzle's skip button. The reward does not wait for the ad.
class SkipPuzzleAds : public Component {
public:
    static void Describe(Type<SkipPuzzleAds>& type);

    void SkipPuzzle();
    void StartEvent() { onWatchedReward.Invoke(); }

private:
    EventList onWatchedReward;
};

/// All but stops the game while it is enabled.
class PauseOnShow : public Component {
public:
    static void Describe(Type<PauseOnShow>& type);

    void OnEnable() override { PauseApp(true); }
    void OnDisable() override { PauseApp(false); }
    void PauseApp(bool state);

private:
    /// What it was before.
    float currentTimeScale = 1;
};

}  // namespace tiptoe
