/*
 * Tests when the button that hides a banner appears, which place it takes and when it goes. The
 * fixture opens the ads and the buttons, and the tests change the Adds settings in place between
 * calls. Place asks the handler for a button as a banner would, and Shown tells whether a place is
 * active. The unit's identifier decides the place, so the two banners get different ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widget.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/Adds.h"
#include "monetisation/placement/HideBannerHandler.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

struct HideBannerTest : testing::Test {
    // The members are built before this body runs, so the scene is already open when the
    // identifiers are set.
    HideBannerTest() {
        AddIds::Get().AppLovinBannerId = "banner-1";
        AddIds::Get().AppLovinBanner2Id = "banner-2";
    }
    void Place(const std::string& unit) {
        HideBannerHandler::Instance()->ShowBannerHideBtn(1, 320, 50, false, unit, true);
    }
    bool Shown(std::string_view place) const { return run[place].IsActiveSelf(); }

    // Must stay above adds: members are built in this order, and Adds::Instance comes from the
    // scene that run opens.
    TestRun run{"[{ prefab: Ads }, { prefab: HideBannerButtons, name: Buttons }]"};
    Adds& adds = *Adds::Instance;
};

TEST_F(HideBannerTest, OnlyAnOfferedFullShareShowsTheButtonAndTheSecondBannerGetsTheSecondPlace) {
    const std::string first = AddIds::Get().AppLovinBannerId, second = AddIds::Get().AppLovinBanner2Id;
    Place(first);
    EXPECT_FALSE(Shown("Hide Banner Place 1")) << "the button is not offered by default";
    adds.CanShowBannerHideBtn = Adds::Status::Yes;
    // The button is offered now, but half the share still refuses it; both conditions have to
    // hold.
    adds.Ads = Adds::AdsPercentage::P50;
    Place(first);
    EXPECT_FALSE(Shown("Hide Banner Place 1"));

    adds.Ads = Adds::AdsPercentage::P100;
    Place(first);
    Place(second);
    EXPECT_TRUE(Shown("Hide Banner Place 1") && Shown("Hide Banner Place 2"));
    EXPECT_EQ(run.Get<Widget>("Hide Banner Place 1").GetSizing().anchor, Align::TopLeft);
    // RefNo counts from 0, so the second place carries 1.
    EXPECT_EQ(run.Get<HideBannerBtnController>("Hide Banner Place 2/Hide Banner Button").RefNo, 1);

    // A failure takes away the button of its own unit and leaves the other place alone.
    HideBannerHandler::Instance()->HideWithFailed(second, false);
    EXPECT_TRUE(Shown("Hide Banner Place 1") && !Shown("Hide Banner Place 2"));
}

TEST_F(HideBannerTest, ABannerOrATapWithoutAPlaceIsRefusedAndNothingBreaks) {
    adds.CanShowBannerHideBtn = Adds::Status::Yes;
    run.OpenText(R"(
- { prefab: Ads }
- name: One Place
  Canvas:
  HideBannerHandler: { bannerContainers: [{ BtnContainer: Only }] }
  children: [{ name: Only, active: false, Widget: { size: [320, 50] } }]
)");
    // The new scene brings its own Adds, and the fixture's reference was bound to the earlier one,
    // so the setting is made again through Instance.
    Adds::Instance->CanShowBannerHideBtn = Adds::Status::Yes;
    Place(AddIds::Get().AppLovinBanner2Id);
    // The scene has one container, number 0, while the second banner asks for number 1.
    EXPECT_TRUE(run.Logged("There is no place for the button of banner 1"));
    // 3 lies beyond the single container, so the tap must be refused before the list is indexed.
    HideBannerHandler::Instance()->refNo = 3;
    HideBannerHandler::Instance()->HideBanner(false);
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(HideBannerTest, TheTutorialShowsOnceAndNotAtAllWhileAdsAreOff) {
    run.Frames(1);
    adds.CanShowBannerHideBtn = Adds::Status::Yes;
    adds.DisableAds = Adds::Status::Yes;
    // A call while ads are off shows nothing and does not use the tutorial up: the next call, with
    // ads on, still shows it.
    HideBannerHandler::Instance()->ShowTutorial();
    EXPECT_FALSE(Shown("Banner Tutorial") || Shown("Sample Banner"));

    adds.DisableAds = Adds::Status::No;
    HideBannerHandler::Instance()->ShowTutorial();
    EXPECT_TRUE(Shown("Banner Tutorial") && Shown("Sample Banner") && Shown("Hide Banner Place 1"));
    HideBannerHandler::Instance()->TutorialComplete();
    // Once completed, the tutorial stays away although it is asked for again.
    HideBannerHandler::Instance()->ShowTutorial();
    EXPECT_FALSE(Shown("Banner Tutorial"));
}

}  // namespace
}  // namespace tiptoe
