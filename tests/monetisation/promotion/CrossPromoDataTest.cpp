#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "PromoFixtures.h"
#include "engine/assets/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/PromoFiles.h"
#include "monetisation/promotion/PromoSettings.h"
#include "monetisation/services/GetRegion.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::Field;

auto Ids(const std::vector<AppItem>& apps) {
    std::vector<std::string> ids;
    for (const AppItem& app : apps) ids.push_back(app.Id);
    return ids;
}

struct CrossPromoDataTest : testing::Test {
    CrossPromoDataTest() {
        PromoLimits::Current().image.totalSeconds = 1;
        server.Serve("/red.png", Png(run, {1, 0, 0, 1}));
        server.Serve("/blue.png", Png(run, {0, 0, 1, 1}));
    }

    CrossPromoController& Slot(std::string_view kind = "Icon", std::string_view extra = {}) {
        run.OpenText(fmt::format(
            "[{{ name: Slot, CrossPromoController: {{ inHouse: {}, LogOn: true, DescriptorUrl: '{}' {} }} }}]", kind,
            server.Url("/apps.json"), extra));
        run.Frames(1);
        return run.Get<CrossPromoController>("Slot");
    }
    /// Fetches the list and its pictures, and plays until the last has come.
    void Fetch(CrossPromoController& slot) {
        slot.FetchInhouseData();
        EXPECT_TRUE(PlayUntilReal(
            run, [&] { return !slot.IsLoading(); }, 10));
    }

    LocalWebServer server;
    TestRun run;
};

TEST_F(CrossPromoDataTest, OnlyApplicationIdsMakeEntriesAndNoFileEverLandsOutsideTheDataFolder) {
    const std::string list = Descriptor({
        {"First", server.Url("/red.png"), "com.example.first"},
        {"Ours", server.Url("/blue.png"), "org.tiptoe.game"},
        {"Up", server.Url("/red.png"), "../x"},
        {"Root", server.Url("/red.png"), "/etc/passwd"},
        {"Out", server.Url("/red.png"), "/../../escape"},
        {"Dots", server.Url("/red.png"), "a..b"},
        {"None", server.Url("/red.png"), ""},
        {"Third", server.Url("/blue.png"), "com.example.third_game"},
    });
    server.Serve("/apps.json", list);
    CrossPromoController& slot = Slot();
    Fetch(slot);

    // The game itself is installed, so it is not promoted; its picture still came.
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.first", "com.example.third_game"));
    EXPECT_THAT(DataFiles(run), ElementsAre("IconImagecom.example.first.png", "IconImagecom.example.third_game.png",
                                            "IconImageorg.tiptoe.game.png", "Icon_MoreApps.json", "ads.json"));
    EXPECT_FALSE(std::filesystem::exists(run.DataFolder().parent_path() / "escape.png"));
    const auto leftOut = std::ranges::count_if(run.LogLines(), [](const std::string& line) {
        return line.find("without an application identifier") != std::string::npos;
    });
    EXPECT_EQ(leftOut, 5);

    // At quit the pictures go and the list stays for the next run.
    Application::Finish();
    EXPECT_THAT(DataFiles(run), ElementsAre("Icon_MoreApps.json", "ads.json"));
    std::ifstream cache(run.DataFolder() / "Icon_MoreApps.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cache), {}), list);
}

TEST_F(CrossPromoDataTest, APictureThatFailsLeavesItsEntryOutAndTheOthersStillCome) {
    server.Stall("/stall.png", 5);
    server.Serve("/text.png", "<html>not a picture</html>");
    server.Serve("/gone.png", "missing", 404);
    server.Serve("/apps.json", Descriptor({
                                   {"Stalled", server.Url("/stall.png"), "com.example.stalled"},
                                   {"File", "file:///etc/hostname", "com.example.file"},
                                   {"Text", server.Url("/text.png"), "com.example.text"},
                                   {"Gone", server.Url("/gone.png"), "com.example.gone"},
                                   {"Good", server.Url("/red.png"), "com.example.good"},
                               }));
    CrossPromoController& slot = Slot("LevelAd");
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.good"));
    EXPECT_THAT(DataFiles(run), ElementsAre("LevelAdImagecom.example.good.png", "LevelAd_MoreApps.json", "ads.json"));
    EXPECT_TRUE(run.Logged("CrossPromo: WWW error: timed out"));
    EXPECT_TRUE(run.Logged("the image is not a PNG"));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, AListTooLargeToTakeIsAFailureAndAnOverlongTitleLeavesItsEntryOut) {
    server.Serve("/apps.json", Descriptor({{std::string(10 << 20, 'T'), server.Url("/red.png"), "com.example.huge"}}));
    CrossPromoController& slot = Slot();
    slot.FetchInhouseData();
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return run.Logged("CrossPromo: WWW error"); }, 10));
    EXPECT_TRUE(slot.Apps.empty());
    EXPECT_FALSE(Utils::ConfigFileExists(InHouse::Icon));

    server.Serve("/apps.json", Descriptor({{std::string(300, 'T'), server.Url("/red.png"), "com.example.long"},
                                           {"Short", server.Url("/blue.png"), "com.example.short"}}));
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.short"));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, TheCachedListFetchesThePicturesThatWentAndAFetchRebuildsTheList) {
    const std::string list = Descriptor({{"Kept", server.Url("/red.png"), "com.example.kept"},
                                         {"Lost", server.Url("/blue.png"), "com.example.lost"},
                                         {"Gone", server.Url("/gone.png"), "com.example.gone"}});
    server.Serve("/gone.png", "missing", 404);
    ASSERT_FALSE(WriteFileAtomically(Utils::GetSettingsFilePath(InHouse::Icon), list));
    ASSERT_FALSE(WriteFileAtomically(Utils::GetImagePath(InHouse::Icon, "com.example.kept"), Png(run, {0, 1, 0, 1})));
    CrossPromoController& slot = Slot("Icon", ", UseOldFile: true");
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return !slot.IsLoading(); }, 10));
    // No list was asked for; the picture still there was not fetched again, and the one that cannot come is left out.
    EXPECT_EQ(server.Hits("/apps.json") + server.Hits("/red.png"), 0);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.kept", "com.example.lost"));

    server.Serve("/apps.json", list);
    Fetch(slot);
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.kept", "com.example.lost"));
    run.TakeFaults();
}

/// Files the process writes may grow no larger than `bytes` while it lives: a write past that fails part-way, as on
/// a full disk.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        earlier = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, earlier);
    }
    rlimit before{};
    void (*earlier)(int) = nullptr;
};

TEST_F(CrossPromoDataTest, AListThatCannotBeWrittenWholeLeavesTheEarlierOneWhole) {
    const std::string earlier = Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}});
    server.Serve("/apps.json", earlier);
    CrossPromoController& slot = Slot("LevelAd");
    Fetch(slot);
    ASSERT_TRUE(Utils::ConfigFileExists(InHouse::LevelAd));

    std::vector<Entry> many;
    for (int i = 0; i < 60; ++i)
        many.push_back({"Blue Boat", server.Url("/blue.png"), fmt::format("com.example.b{}", i)});
    const std::string later = Descriptor(many);
    ASSERT_GT(later.size(), 2 * earlier.size());
    server.Serve("/apps.json", later);
    {
        // The pictures are small enough; the longer list is not.
        const FileSizeLimit limit(earlier.size() + 200);
        Fetch(slot);
    }
    std::ifstream cache(Utils::GetSettingsFilePath(InHouse::LevelAd), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cache), {}), earlier);
    EXPECT_TRUE(run.Logged("CrossPromo: the list could not be kept"));
    // No half-written temporary is left beside it.
    EXPECT_EQ(std::ranges::count_if(DataFiles(run),
                                    [](const std::string& name) { return name.find("tmp") != std::string::npos; }),
              0);
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, TheConfigurationNamesTheListsAndTheRegionServicesAndTheShippedOneNamesNone) {
    const std::optional<std::string> shipped = Content::ReadFile(PromoSettings::kFile);
    ASSERT_TRUE(shipped);
    std::string problem;
    const PromoSettings none = PromoSettings::Parse(*shipped, problem);
    EXPECT_EQ(problem, "");
    for (const std::string& address : none.descriptors) EXPECT_EQ(address, "");
    EXPECT_EQ(none.videos + none.echoService + none.geolocationService + none.amazonStoreAddress, "");

    server.Serve("/tiles.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/ip", "203.0.113.7");
    server.Serve("/geo/203.0.113.7/json/", R"({"country_name": "Russia"})");
    std::ofstream(run.DataFolder() / PromoSettings::kFile)
        << nlohmann::json{{"descriptors", {{"LevelAd", server.Url("/tiles.json")}}},
                          {"region", {{"echoService", server.Url("/ip")}, {"geolocationService", server.Url("/geo/")}}}}
               .dump();
    run.OpenText(
        "[{ name: Tile, CrossPromoController: { inHouse: LevelAd } }, { name: Other, CrossPromoController: { inHouse: "
        "Icon } }, { name: Region, GetRegion: }]");
    run.Frames(1);
    CrossPromoController& tile = run.Get<CrossPromoController>("Tile");
    Fetch(tile);
    EXPECT_THAT(Ids(tile.Apps), ElementsAre("com.example.red"));
    // A kind the file does not name asks nothing.
    Fetch(run.Get<CrossPromoController>("Other"));
    EXPECT_FALSE(Utils::ConfigFileExists(InHouse::Icon));
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return run.Get<GetRegion>().HasEnded(); }, 10));
    EXPECT_EQ(Prefs::GetInt("IsRussia"), 1);
}

TEST(CrossPromoFilesTest, ListsWithoutTheirKeyOrWithBrokenEntriesGiveWhatCanBeRead) {
    EXPECT_EQ(ParseDescriptor(R"({"AppsList-iOS": [{"Id": "a.b"}]})").AppsCount, 0);
    EXPECT_EQ(ParseDescriptor(R"({"AppsList-Android": []})").AppsCount, 0);
    EXPECT_EQ(ParseDescriptor("not json").AppsCount, 0);
    const CrossPromoDescriptor read =
        ParseDescriptor(R"({"AppsList-Android": [7, {"Id": "a.b", "AppTitle": 3}, {"Id": "c", "IconUrl": "u"}]})");
    ASSERT_EQ(read.AppsCount, 2);
    EXPECT_EQ(read.Items[0].AppTitle, "");
    EXPECT_EQ(read.Items[1].IconUrl, "u");
}

TEST(CrossPromoFilesTest, ALongNarrowScreenOrASmallOneIsAPhone) {
    TestRun run;
    Device& device = Device::Current();
    const std::tuple<int, int, float, ENUM_Device_Type> screens[] = {
        {1080, 2400, 400, ENUM_Device_Type::Phone},
        {1600, 2560, 200, ENUM_Device_Type::Tablet},
        {1600, 2560, 600, ENUM_Device_Type::Phone},
    };
    for (const auto& [width, height, dpi, type] : screens) {
        device.screenWidth = width, device.screenHeight = height, device.dpi = dpi;
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), type) << width << "x" << height << " at " << dpi;
    }
}

}  // namespace
}  // namespace tiptoe
