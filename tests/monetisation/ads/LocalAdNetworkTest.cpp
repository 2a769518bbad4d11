/*
 * Drives a LocalAdNetwork on its own and compares the callbacks it makes, word for word and in
 * order. Network builds the settings, Heard turns each callback into a line of text, and Play
 * advances the game and the network together. The network answers from later updates and not
 * inside the call, so each request is followed by a stretch of play before its answer is looked
 * for. The fixture's AdRun owns the ad screen, where the tests see what a network has opened.
 */
#include "AdsFixture.h"
#include "monetisation/ads/LocalAdNetwork.h"

namespace tiptoe {
namespace {

// Gives every format the same fill and a latency of one second, and half a second for starting,
// which is why the tests wait .6 and 1.1 seconds. The tests use fill only as 1, which brings an
// ad, and 0, which answers "no fill".
TestNetworkSettings Network(float fill, bool failToShow = false) {
    TestNetworkSettings settings{.name = "Test", .key = "right", .initSeconds = .5f};
    for (auto& format : settings.formats) format = {.fill = fill, .latencySeconds = 1, .failToShow = failToShow};
    return settings;
}

/// What the network said, in order.
struct Heard {
    // The callbacks capture this, so a Heard has to stay at one address for as long as the network
    // may call it.
    explicit Heard(LocalAdNetwork& network) {
        auto& on = network.listener;
        on.initialised = [this] { said.push_back("initialised"); };
        on.loaded = [this](AdFormat format, const std::string&) {
            said.push_back(fmt::format("loaded {}", NameOf(format)));
        };
        on.loadFailed = [this](AdFormat, const std::string&, const std::string& error) {
            said.push_back("failed: " + error);
        };
        on.displayed = [this](AdFormat, const std::string&) { said.push_back("displayed"); };
        on.displayFailed = [this](AdFormat, const std::string&, const std::string& error) {
            said.push_back("not displayed: " + error);
        };
        on.hidden = [this](AdFormat, const std::string&) { said.push_back("hidden"); };
        on.rewarded = [this](const std::string&) { said.push_back("rewarded"); };
    }
    std::vector<std::string> said;
};

struct LocalAdNetworkTest : testing::Test {
    // Plays whole frames only: the division is cut to an integer, and a rest shorter than a frame
    // is dropped. The tests therefore ask for about a tenth of a second more than the wait they
    // mean.
    void Play(LocalAdNetwork& network, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / TestRun::kFrame); ++frame) {
            run.run.Frames();
            network.Update();
        }
    }
    AdRun run{ScriptedAdSettings()};
};

TEST_F(LocalAdNetworkTest, AnswersComeAfterTheirTimeAndNeverInsideTheCall) {
    LocalAdNetwork network(Network(1));
    Heard heard(network);
    network.Initialise("right");
    network.Update();
    // The half second of starting has not passed, so an update in the same frame brings nothing.
    EXPECT_TRUE(heard.said.empty());
    Play(network, .6f);
    network.Load(AdFormat::Interstitial, "unit");
    // A second load of the same unit while the first is under way adds no second answer: the list
    // below holds one "loaded" line.
    network.Load(AdFormat::Interstitial, "unit");
    network.Update();
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "unit"));
    Play(network, 1.1f);
    EXPECT_THAT(heard.said, testing::ElementsAre("initialised", "loaded interstitial"));
    network.Show(AdFormat::Interstitial, "unit");
    EXPECT_TRUE(run.Screen().IsFullScreenOpen());
    EXPECT_EQ(run.Screen().OpenNetwork(), "Test");
    // The screen opens inside Show, but "displayed" waits for a later update, so two lines are
    // still all that was heard.
    EXPECT_EQ(heard.said.size(), 2);
    Play(network, AdScreen::kCloseAfter + .1f);
    run.Screen().CloseFullScreen();
    // "displayed" came during the wait, which makes three. Closing the ad adds "hidden" only with
    // the updates that follow.
    EXPECT_EQ(heard.said.size(), 3);
    Play(network, .1f);
    EXPECT_THAT(heard.said, testing::ElementsAre("initialised", "loaded interstitial", "displayed", "hidden"));
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "unit"));
}

TEST_F(LocalAdNetworkTest, ItStartsOnlyWithItsKeyAndShowsOnlyWhatItHasLoaded) {
    // The three differ in one thing each: the first is started with the wrong key, the second has
    // no fill, and the third loads an ad that will not show.
    LocalAdNetwork wrongKey(Network(1)), noFill(Network(0)), failing(Network(1, true));
    Heard refused(wrongKey), empty(noFill), broken(failing);
    wrongKey.Initialise("wrong");
    noFill.Initialise("right");
    failing.Initialise("right");
    // Play updates one network only, so each of the three gets a wait of its own in which its
    // answers can arrive.
    for (LocalAdNetwork* network : {&wrongKey, &noFill, &failing}) Play(*network, .6f);
    for (LocalAdNetwork* network : {&wrongKey, &noFill, &failing}) network->Load(AdFormat::Rewarded, "unit");
    for (LocalAdNetwork* network : {&wrongKey, &noFill, &failing}) Play(*network, 1.1f);
    for (LocalAdNetwork* network : {&wrongKey, &noFill, &failing}) network->Show(AdFormat::Rewarded, "unit");
    for (LocalAdNetwork* network : {&wrongKey, &noFill, &failing}) Play(*network, .1f);
    // A network that did not start still answers each request with a failure. The refused key
    // itself brings no callback, only the log line checked at the end.
    EXPECT_THAT(refused.said,
                testing::ElementsAre("failed: the network has not started", "not displayed: no ad is ready"));
    EXPECT_THAT(empty.said, testing::ElementsAre("initialised", "failed: no fill", "not displayed: no ad is ready"));
    EXPECT_THAT(broken.said,
                testing::ElementsAre("initialised", "loaded rewarded", "not displayed: the ad would not show"));
    EXPECT_FALSE(run.Screen().IsFullScreenOpen());
    EXPECT_TRUE(run.run.Logged("its key is not the one it takes"));
}

TEST_F(LocalAdNetworkTest, ABannerAppearsOnceItHasComeAndGoesWithItsNetwork) {
    const int before = run.Screen().BannersShown();
    {
        // The inner scope destroys the network while its banner is visible, so the last check is
        // about what its end takes away.
        LocalAdNetwork network(Network(1));
        network.Initialise("right");
        Play(network, .6f);
        network.CreateBanner(AdFormat::Banner, "top", BannerPlace::TopCentre, 320);
        // Visibility is asked for before the banner has loaded. The wish is kept and takes effect
        // when the load arrives, about a second later.
        network.SetBannerVisible("top", true);
        EXPECT_EQ(run.Screen().BannersShown(), before);
        Play(network, 1.1f);
        EXPECT_EQ(run.Screen().BannersShown(), before + 1);
        network.SetBannerVisible("top", false);
        EXPECT_EQ(run.Screen().BannersShown(), before);
        // Made visible again so that the end of the scope has a banner to take down; with a hidden
        // one the last check would prove nothing.
        network.SetBannerVisible("top", true);
    }
    EXPECT_EQ(run.Screen().BannersShown(), before);
}

}  // namespace
}  // namespace tiptoe
