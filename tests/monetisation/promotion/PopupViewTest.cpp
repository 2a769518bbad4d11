/*
 * Drives the rating dialog through its buttons and checks when it opens, what it logs and which
 * store page rating leads to. The fixture writes the settings before it opens the scene, and as
 * the application's host it collects the opened addresses. The dialog is reached both through its
 * view and through the ad controller's fallback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "monetisation/promotion/PopupView.h"
#include "monetisation/promotion/PromoSettings.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

struct PopupViewTest : testing::Test, Host {
    PopupViewTest() {
        Application::SetHost(this);
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the scene opens.
        std::ofstream(run.DataFolder() / PromoSettings::kFile)
            << R"({"amazonStoreAddress": "https://other-store.example"})";
        // The ad controller asks for the dialog as its rating fallback.
        AdsSettings::Silence(run.DataFolder());
        run.OpenText("[{ prefab: Ads }, { prefab: RatingPopup, name: Rating Popup }]");
        run.Frames(1);
    }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void Rumble(float) override {}

    // Valid only while the scene's dialog exists, since the instance is dereferenced without a
    // check.
    NativePopup& Popup() const { return *NativePopup::Instance; }
    void Press(std::string_view button) { run.Get<Button>(button).Click(); }

    std::vector<std::string> opened;
    TestRun run;
};

TEST_F(PopupViewTest, TheFirstCallOnlyArmsThePopupAndEveryLaterOneShowsIt) {
    PopupView& view = *PopupView::Instance();
    view.ShowRNow();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Prefs::GetInt("CanShowRate"), 1);
    // Two rounds show that opening the dialog does not use up the armed state.
    for (int call = 0; call < 2; ++call) {
        view.ShowRNow();
        ASSERT_TRUE(Popup().IsOpen());
        run.Frames(1);
        EXPECT_EQ(run.Get<Text>("Rating Title").GetText(), "Like this game?");
        EXPECT_EQ(run.Get<Text>("Rating Message").GetText(),
                  "Please take a moment to rate it. Thanks for your support!");
        Press("Rating Later");
        EXPECT_FALSE(Popup().IsOpen());
    }
    EXPECT_TRUE(run.Logged("Remind Button pressed"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PopupViewTest, RatingOpensThePageOfTheStoreTheGameCameFromAndOnlyWhereOneIsConfigured) {
    const std::string id = Application::Identifier();
    // No store address in the ad settings: the dialog shows, and rating opens nothing.
    AdsManager::ShowNativeRating(false);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().Shown().rateLink, "");
    Press("Rating Rate");
    EXPECT_TRUE(run.Logged("Rate Button pressed"));
    EXPECT_TRUE(opened.empty());

    InhouseAdsHost::Current().StoreAddress = [] { return "https://store.example"; };
    const std::pair<int, std::string> stores[] = {
        {0, "https://store.example/store/apps/details?id=" + id},
        {1, "https://other-store.example/gp/mas/dl/android?p=" + id},
        {2, "https://store.example/store/apps/details?id=" + id},
    };
    // Only the value 1 leads to the other store; 0 and 2 both give the configured address. The
    // preference is set before the dialog is shown, and clearing the list first lets the
    // comparison prove exactly one opening.
    for (const auto& [amazon, link] : stores) {
        Prefs::SetInt("AmazonAds", amazon);
        opened.clear();
        PopupView::Instance()->ShowNativeRating();
        Press("Rating Rate");
        EXPECT_EQ(opened, std::vector<std::string>{link}) << "AmazonAds " << amazon;
    }
    PopupView::Instance()->ShowNativeRating();
    Press("Rating Decline");
    EXPECT_TRUE(run.Logged("Declined Button pressed"));
    // The one address left is from the last round of the loop, so declining added none.
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace
}  // namespace tiptoe
