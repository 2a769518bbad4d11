#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Widget;

/// One place of the hide-banner button, over one banner.
struct BannerPrompts {
    static void Describe(Type<BannerPrompts>& type);

    /// The ad unit of the banner under the button.
    std::string bannerId;
    bool IsSet = false;
    bool IsLevelPlayBanner = false;
    Ref<Widget> BtnContainer;
};

/// The button that sits on a live banner and, when tapped, hides it for a minute in exchange for an ad, with its
/// first-time tutorial.
class HideBannerHandler : public Component {
public:
    static void Describe(Type<HideBannerHandler>& type);
    static inline Ref<HideBannerHandler> _Instance;
    static HideBannerHandler* Instance() { return _Instance.Get(); }

    void OnCreate() override;

    /// Places the button over a banner that has just loaded. `screenDensity` is not used.
    void ShowBannerHideBtn(float screenDensity, float width, float height, bool IsLevelPlay, std::string id,
                           bool IsDualBanner);
    void ShowTutorial();
    void HideBannerBtn();
    void TutorialComplete();
    void HideBanner(bool isRewarded);
    /// The LevelPlay banner has gone: its button goes too.
    void HideWithFailed(bool destroyBanner);
    /// A banner of that unit has gone.
    void HideWithFailed(const std::string& adUnitId, bool destroyBanner);

    static bool TutorialDone();

    int refNo = 0;
    bool isTutorial = false;
    float waitTime = 60;

private:
    void ResetBanner(bool isToturial);
    void HideEveryButton();
    Sequence ShowAgain(int entry, bool plain);
    BannerPrompts* Entry(int index);

    Ref<Widget> ToturialBannerImage;
    Ref<Object> HideBannerPrompt;
    List<BannerPrompts> bannerContainers;
    Ref<Object> TutorialBanner, TutorialConfirm;
    bool IsRewardedTimer = false;
    float m_Width = 0, m_Height = 0;
    std::string BannerId;
    /// The banner that the button is placed over, as its place in bannerContainers.
    int bannerIndex = 0;
    /// Canvas units for each unit of a banner's size outside the tutorial: our banners are laid out in canvas units.
    float ScreenDensityMultiplier = 3;
    SequenceSlot reshow;
};

/// A hide-banner button; `RefNo` is the place it belongs to.
class HideBannerBtnController : public Component {
public:
    static void Describe(Type<HideBannerBtnController>& type);
    void HideBannerBtn();

    int RefNo = 0;
};

}  // namespace tiptoe
