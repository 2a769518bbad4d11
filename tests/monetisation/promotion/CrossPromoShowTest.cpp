/*
 * Plays the cross-promotion slots in a scene whose lists, pictures and clips come from a local web
 * server, and checks what is shown, logged and opened. The descriptors a test needs are served
 * before its scene opens, because the slots fetch them as the scene plays. The fixture is also the
 * application's host, so a store page that would open lands in its list together with the number
 * of analytics lines at that moment. Waits for downloads run against real time, while countdowns
 * and refreshes are stepped with played time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PromoFixtures.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/analytics/AnalyticsSdk.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_AdsManager.h"
#include "monetisation/promotion/IH_VideoAdsManager.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "monetisation/promotion/LevelsAdsHandler.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

// The store address that the fixture configures, plus the path and query that a link gets; the id
// of the entry completes it.
constexpr std::string_view kStore = "https://store.example/store/apps/details?id=";

/// Counts the lines of the analytics file, so that a test sees what was sent before a page opened.
size_t EventLines() {
    // With no file yet, the stream fails to open, the loop ends at once and the count is 0.
    std::ifstream file(AnalyticsSdk::File());
    size_t lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    return lines;
}

// The members are built before the constructor's body runs, so the body can already use the run's
// data folder to make its pictures. They go in reverse order: the run first, while the server and
// the list of opened pages still exist.
struct CrossPromoShowTest : testing::Test, Host {
    CrossPromoShowTest() {
        Application::SetHost(this);
        InhouseAdsHost::Current().StoreAddress = [] { return "https://store.example"; };
        server.Serve("/red.png", Png(run, {1, 0, 0, 1}));
        server.Serve("/blue.png", Png(run, {0, 0, 1, 1}));
        server.Serve("/video.y4m", TinyVideo());
    }
    // The count has to be taken here, at the moment of opening; read later, it could not tell an
    // event sent before the page from one sent after it.
    void OpenUrl(const std::string& url) override { opened.push_back({url, EventLines()}); }
    void Rumble(float) override {}

    /// The slots of a scene with their lists, fetched as the ad layer's start-up does.
    void Open(std::string_view extra = {}) {
        // Doubled braces come out as single ones in the scene text. The full-screen and the big
        // slot share one list, and the extra text follows as further items, so it must begin with
        // a dash at the left margin.
        run.OpenText(fmt::format(R"(
- {{ prefab: Analytics }}
- prefab: InhouseAds
  with: {{ icons: '{}', fullScreen: '{}', big: '{}', videos: '{}' }}
{})",
                                 server.Url("/icons.json"), server.Url("/games.json"), server.Url("/games.json"),
                                 server.Url("/videos.json"), extra));
        run.Play(3.2f);  // the slots start 3 s after the scene without an ad configuration
        // The wait holds as soon as no controller is loading, which is also true when there are
        // none. A timeout is recorded as a failure but does not stop the test that called this.
        EXPECT_TRUE(PlayUntilReal(
            run, [] { return std::ranges::none_of(FindAll<CrossPromoController>(), &CrossPromoController::IsLoading); },
            10));
    }
    CrossPromoController& Slot(std::string_view name) const { return run.Get<CrossPromoController>(name); }

    struct Opened {
        std::string url;
        size_t eventsBefore;
    };
    std::vector<Opened> opened;
    LocalWebServer server;
    TestRun run;
};

// The countdown is longer than its number suggests: after 3.5 s the count has gone from 5 to 3,
// and the button is still locked at 3.5 + 3.8 = 7.3 s. It unlocks by 7.6 s, and the page opens in
// that same span without a tap.
TEST_F(CrossPromoShowTest, TheFullScreenAdCountsDownItsRingAndThenOpensTheStorePageByItself) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    Open();
    ASSERT_TRUE(IH_AdsManager::ShowInHouseAd(InHouseSlot::InHouseAd));
    run.Frames(1);
    const Button& close = run.Get<Button>("Full Close");
    const Image& ring = run.Get<Image>("Full Close/Ring");
    const Text& count = run.Get<Text>("Full Close/Count");
    EXPECT_TRUE(IH_AdsManager::IsShowing(InHouseSlot::InHouseAd) && run["Full Window"].IsActive());
    EXPECT_EQ(run.Get<Text>("Full Title").GetText(), "Red Racer");
    EXPECT_TRUE(run.Get<Image>("Full Picture").sprite && run.Get<Image>("Full App Icon").sprite);
    EXPECT_FALSE(close.IsInteractable());
    EXPECT_EQ(count.GetText(), "5");
    EXPECT_EQ(ring.fill, 0);

    run.Play(3.5f);
    EXPECT_NEAR(ring.fill, 0.5f, 0.05f);
    EXPECT_EQ(count.GetText(), "3");
    EXPECT_FALSE(close.IsInteractable());
    run.Play(3.8f);
    EXPECT_FALSE(close.IsInteractable());
    EXPECT_TRUE(opened.empty());
    run.Play(0.3f);
    EXPECT_TRUE(close.IsInteractable() && run["Full Close/Cross"].IsActive() && !run["Full Close/Ring"].IsActive());
    // Stops the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].url, std::string(kStore) + "com.example.red");

    // A tap sends its event first and then opens the page.
    run.Get<Button>("Full Play").Click();
    ASSERT_EQ(opened.size(), 2);
    // An event written after the opening would make the present count larger than the stored one,
    // for example 8 against 7.
    EXPECT_EQ(opened[1].eventsBefore, EventLines());
    EXPECT_TRUE(run.Logged("Image_InhouseAd_Inhouse_Clicked"));
    run.Get<Button>("Full Close").Click();
    EXPECT_FALSE(IH_AdsManager::IsShowing(InHouseSlot::InHouseAd) || run["Full Window"].IsActive());
}

TEST_F(CrossPromoShowTest, TheAppOpenCardShowsOurIconAndAPictureShapedForTheDevice) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    // This text is formatted here, so its braces are already single when it reaches the scene.
    // There it is an argument and is not searched for braces again.
    Open(fmt::format("- {{ prefab: PromoAppOpen, name: Open, with: {{ url: '{}' }} }}", server.Url("/games.json")));
    CrossPromoController& open = Slot("Open");
    // The test asks this card to fetch by itself and then waits for its entries, as showing it
    // needs at least one.
    open.FetchInhouseData();
    ASSERT_TRUE(PlayUntilReal(
        run, [&] { return !open.Apps.empty(); }, 10));

    Device& device = Device::Current();
    // A tall phone, then a large tablet: the picture is wide on the one and square on the other.
    const std::tuple<int, int, float, float> devices[] = {{2400, 1080, 400, 1.8f}, {2560, 1600, 200, 1.f}};
    // The phone measures about 6.6 inches across the diagonal (2632 pixels at 400 dpi) with sides
    // of 2.22 to 1, the tablet about 15.1 inches (3019 at 200 dpi) with 1.6 to 1. The values are
    // set before the show, so that the card is laid out for them.
    for (const auto& [width, height, dpi, ratio] : devices) {
        device.screenWidth = width, device.screenHeight = height, device.dpi = dpi;
        open.ShowAd();
        run.Frames(2);
        ASSERT_TRUE(open.IsShowing);
        const Vec2 picture = run.Get<Image>("Open Picture").Size();
        EXPECT_NEAR(picture.x / picture.y, ratio, 0.01f) << width << "x" << height;
        EXPECT_EQ(run.Get<Image>("Open Own Icon").sprite, CrossPromoController::GetAppIcon());
        EXPECT_EQ(run.Get<Text>("Open Title").GetText(), "Red Racer");
        EXPECT_TRUE(run.Get<Image>("Open App Icon").sprite);
        // Its icon pops in again at every show.
        EXPECT_LT(run["Open App Icon"].LocalScale().x, 1.f);
        run.Play(1);
        EXPECT_FLOAT_EQ(run["Open App Icon"].LocalScale().x, 1.f);
        // Hiding the card makes the next round a new show, in which the icon has to start small
        // again.
        open.HideInhouseAd();
    }
    // Two missing sprites would also compare equal in the loop, so the icon itself must be there.
    EXPECT_TRUE(CrossPromoController::GetAppIcon());
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(CrossPromoShowTest, AFullScreenEntryBeyondTheIconsShowsWithoutAnIcon) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"},
                                            {"Blue Boat", server.Url("/blue.png"), "com.example.blue"}}));
    Open();
    CrossPromoController& full = Slot("Promo Full Screen");
    // The entry is chosen by hand before the show. Index 1 exists in the full-screen list but not
    // in the icon list, which ends at 0.
    full.SelectedIndex = 1;
    full.ShowAd();
    run.Frames(1);
    EXPECT_TRUE(full.IsShowing);
    EXPECT_EQ(run.Get<Text>("Full Title").GetText(), "Blue Boat");
    EXPECT_FALSE(run["Full App Icon"].IsActiveSelf());
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(CrossPromoShowTest, ASlotWithNothingToShowStaysHiddenAndASecondEntryIsDrawnOnTheNextRefresh) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"},
                                            {"Blue", server.Url("/blue.png"), "com.example.blue"}}));
    // A valid descriptor with an empty list: the download succeeds and still leaves nothing to
    // show.
    server.Serve("/games.json", R"({"AppsList-Android": []})");
    Open();
    EXPECT_FALSE(IH_AdsManager::ShowInHouseAd(InHouseSlot::InHouseAd));
    // The scene gives this slot no list at all, unlike the full-screen one, whose list is empty.
    EXPECT_FALSE(IH_AdsManager::ShowInHouseAd(InHouseSlot::TopBanner));

    CrossPromoController& icon = Slot("Promo Icon");
    ASSERT_TRUE(IH_AdsManager::ShowInHouseAd(InHouseSlot::Icon));
    run.Frames(3);
    // The starting entry is remembered instead of assumed. With two entries the refresh must take
    // the other one, so 0 has to become 1 and 1 has to become 0.
    const int first = icon.SelectedIndex;
    EXPECT_TRUE(icon.IsShowing);
    run.Play(5.2f);
    EXPECT_NE(icon.SelectedIndex, first);
    EXPECT_EQ(icon.LastIndex, icon.SelectedIndex);
}

TEST_F(CrossPromoShowTest, AVideoTakesThePicturesPlaceAndTheNextRefreshComesAfterOneRun) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/videos.json", Descriptor({{"Red Racer", server.Url("/video.y4m"), "com.example.red"}}));
    Open();
    run.Get<IH_VideoAdsManager>().FetchVideos();
    // The clip must be ready before the slot is shown, or there would be no video to take the
    // picture's place.
    EXPECT_TRUE(PlayUntilReal(
        run, [this] { return Slot("Promo Big").CanShowVideoAd(); }, 10));
    ASSERT_TRUE(IH_AdsManager::ShowInHouseAd(InHouseSlot::Big));
    run.Frames(3);
    EXPECT_TRUE(run["Big Picture/Promo Video"].IsActive());
    run.Get<Button>("Big Play").Click();
    // The event starts with the kind of ad that was tapped, followed by its slot: a picture in the
    // full-screen slot gives Image_InhouseAd instead.
    EXPECT_TRUE(run.Logged("Video_Big_Inhouse_Clicked"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].url, std::string(kStore) + "com.example.red");
}

TEST_F(CrossPromoShowTest, AClipThatGivesNoRateNorLengthRefreshesAfterTheUsualTimeNotAtOnce) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/games.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/still.mkv", ClipWithoutRate());
    server.Serve("/videos.json", Descriptor({{"Red Racer", server.Url("/still.mkv"), "com.example.red"},
                                             {"Blue Boat", server.Url("/still.mkv"), "com.example.blue"}}));
    Open();
    run.Get<IH_VideoAdsManager>().FetchVideos();
    // Both entries name the same address, yet two files are expected, one for each entry. With
    // both present the refresh has another clip to change to.
    ASSERT_TRUE(PlayUntilReal(
        run, [] { return IH_VideoAdsManager::Instance->downloadedFiles.size() == 2; }, 10));
    CrossPromoController& big = Slot("Promo Big");
    ASSERT_TRUE(IH_AdsManager::ShowInHouseAd(InHouseSlot::Big));
    run.Frames(3);
    ASSERT_TRUE(run["Big Picture/Promo Video"].IsActive());
    const int first = big.SelectedIndex;
    // Taking its length as nothing would draw the other clip at once, and again every frame.
    run.Play(4.5f);
    EXPECT_EQ(big.SelectedIndex, first);
    // This brings the time to 5.5 s, so the change must fall between 4.5 and 5.5 s after the first
    // check.
    run.Play(1);
    EXPECT_NE(big.SelectedIndex, first);
    EXPECT_EQ(run.TakeFaults(), 0);
}

TEST_F(CrossPromoShowTest, ListTilesShowTheirOwnEntryAtMostThreeAndATileWithoutOneStaysOutOfTheList) {
    server.Serve("/tiles.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"},
                                            {"Blue Boat", server.Url("/blue.png"), "com.example.blue"}}));
    // One address fills all four tiles through the numbered placeholder. The tiles stand between
    // ordinary buttons, so that their places in the list can be checked.
    run.OpenText(fmt::format(R"(
- name: Levels
  Canvas:
  children:
    - prefab: ScrollView
      name: List
      children:
        - {{ prefab: Button, name: Level 1 }}
        - {{ prefab: PromoTile, name: Tile A, with: {{ url: '{0}' }} }}
        - {{ prefab: Button, name: Level 2 }}
        - {{ prefab: PromoTile, name: Tile B, with: {{ url: '{0}' }} }}
        - {{ prefab: PromoTile, name: Tile C, with: {{ url: '{0}' }} }}
        - {{ prefab: PromoTile, name: Tile D, with: {{ url: '{0}' }} }}
)",
                             server.Url("/tiles.json")));
    run.Frames(1);
    EXPECT_EQ(FindObject("Tile D", true), nullptr) << "a fourth tile removes itself";
    EXPECT_TRUE(PlayUntilReal(
        run, [] { return std::ranges::none_of(FindAll<CrossPromoController>(), &CrossPromoController::IsLoading); },
        10));
    run.Frames(2);

    // The list is taken from a button's parent, whichever object the scroll view keeps its
    // children under.
    Object& list = *run["Level 1"].Parent();
    EXPECT_EQ(run["Tile A"].Parent(), &list);
    EXPECT_EQ(run["Tile A"].SiblingIndex(), 1);
    EXPECT_EQ(run["Tile B"].Parent(), &list);
    // The index counts tiles, not children: Tile B is the second tile and gets 1, although it was
    // written as the fourth child.
    EXPECT_EQ(run.Get<LevelsAdsHandler>("Tile B").GetIndex(), 1);
    // Two entries for three tiles: the third has nothing of its own and stays out.
    EXPECT_EQ(run["Tile C"].Parent(), nullptr);
    // Unlike the fourth tile, this one still exists and can be looked up; it just has no parent.
    EXPECT_FALSE(run.Get<CrossPromoController>("Tile C").IsShowing);
    EXPECT_EQ(run.TakeFaults(), 0);

    // A tile never refreshes: it keeps its entry.
    run.Play(6);
    EXPECT_EQ(run.Get<CrossPromoController>("Tile A").SelectedIndex, 0);
    EXPECT_EQ(run.Get<CrossPromoController>("Tile B").SelectedIndex, 1);
}

TEST_F(CrossPromoShowTest, WithInHouseAdsSwitchedOffNoSlotAsksForAnythingAndAllGo) {
    server.Serve("/icons.json", Descriptor({{"Red", server.Url("/red.png"), "com.example.red"}}));
    // The switch is set before the scene opens, so it already holds when the slots come up.
    InhouseAdsHost::Current().InhouseDisabled = [] { return true; };
    run.OpenText(fmt::format("[{{ prefab: InhouseAds, with: {{ icons: '{}' }} }}]", server.Url("/icons.json")));
    // Plays past the 3 s start delay, so that missing requests are not merely requests yet to
    // come.
    run.Play(3.2f);
    EXPECT_TRUE(FindAll<CrossPromoController>(true).empty());
    EXPECT_TRUE(IH_AdsManager::Instance()->promoControllers.empty());
    EXPECT_FALSE(IH_AdsManager::ShowInHouseAd(InHouseSlot::Icon));
    // The list is being served, so a request would have been counted.
    EXPECT_EQ(server.Hits("/icons.json"), 0);
}

}  // namespace
}  // namespace tiptoe
