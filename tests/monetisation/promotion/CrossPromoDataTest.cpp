/*
 * Runs the cross-promotion code against a local web server: a slot fetches a list, then the
 * pictures it names, and keeps the entries whose picture came and could be used. What the server
 * answers has to be set before the fetch that needs it. Results are read from slot.Apps, the files
 * of the data folder, the server's hit counts and the log. PromoLimits::Current is shared with the
 * code being tested, so a test sets its limits before fetching. Leftover files, the parser and the
 * device type are tested without a server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PromoFixtures.h"
#include "engine/assets/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_VideoAdsManager.h"
#include "monetisation/promotion/PromoFiles.h"
#include "monetisation/promotion/PromoSettings.h"
#include "monetisation/services/GetRegion.h"
#include "support/FullDisk.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::Field;

// Keeps the order of the entries, so ElementsAre checks that too.
auto Ids(const std::vector<AppItem>& apps) {
    std::vector<std::string> ids;
    for (const AppItem& app : apps) ids.push_back(app.Id);
    return ids;
}

struct CrossPromoDataTest : testing::Test {
    // The members are built before this body, so run can already make the pictures.
    CrossPromoDataTest() {
        server.Serve("/red.png", Png(run, {1, 0, 0, 1}));
        server.Serve("/blue.png", Png(run, {0, 0, 1, 1}));
    }

    // Opens a new scene with one slot, so the reference is good only until the next scene opens.
    // extra is put straight behind the address and has to bring its own comma, as in ",
    // UseOldFile: true". One frame is played so that the slot has started before it is used.
    CrossPromoController& Slot(std::string_view kind = "Icon", std::string_view extra = {}) {
        run.OpenText(fmt::format(
            "[{{ name: Slot, CrossPromoController: {{ inHouse: {}, LogOn: true, DescriptorUrl: '{}' {} }} }}]", kind,
            server.Url("/apps.json"), extra));
        run.Frames(1);
        return run.Get<CrossPromoController>("Slot");
    }
    /// Fetches the list and its pictures, and plays until the last has come.
    void Fetch(CrossPromoController& slot) {
        // The wait goes by real time, because the answers come over a real connection. Its limit
        // turns a hang into a failed expectation, after which the test goes on.
        slot.FetchInhouseData();
        EXPECT_TRUE(PlayUntilReal(
            run, [&] { return !slot.IsLoading(); }, 10));
    }

    // Declared before run and therefore destroyed after it, so the server still stands while the
    // game shuts down.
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
    // Where the entry "Out" would have landed: in IconImage/../../escape.png the first pair of
    // dots cancels IconImage and the second leaves the data folder.
    EXPECT_FALSE(std::filesystem::exists(run.DataFolder().parent_path() / "escape.png"));
    const auto leftOut = std::ranges::count_if(run.LogLines(), [](const std::string& line) {
        return line.find("without an application identifier") != std::string::npos;
    });
    // Up, Root, Out, Dots and None.
    EXPECT_EQ(leftOut, 5);

    // At quit the pictures go and the list stays for the next run.
    Application::Finish();
    EXPECT_THAT(DataFiles(run), ElementsAre("Icon_MoreApps.json", "ads.json"));
    std::ifstream cache(run.DataFolder() / "Icon_MoreApps.json");
    // The cache holds the list exactly as it was served, refused entries included, so identifiers
    // have to be checked again whenever it is read.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cache), {}), list);
}

TEST_F(CrossPromoDataTest, APictureThatFailsLeavesItsEntryOutAndTheOthersStillCome) {
    // The server holds the stalled picture back for five seconds, so this one-second limit ends
    // the wait, well inside the limit of Fetch.
    PromoLimits::Current().image.totalSeconds = 1;
    server.Stall("/stall.png", 5);
    server.Serve("/text.png", "<html>not a picture</html>");
    server.Serve("/gone.png", "missing", 404);
    // The entries fail in different ways: no answer in time, an address that is not a web one, a
    // body that is no PNG, and a 404. The good one stands last, so a failure that ended the whole
    // queue would lose it.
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
    // The list is kept even though four of its five pictures failed. The kind, LevelAd here,
    // begins both names.
    EXPECT_THAT(DataFiles(run), ElementsAre("LevelAdImagecom.example.good.png", "LevelAd_MoreApps.json", "ads.json"));
    EXPECT_TRUE(run.Logged("CrossPromo: WWW error: timed out"));
    EXPECT_TRUE(run.Logged("the image is not a PNG"));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, AListTooLargeToTakeIsAFailureAndAnOverlongTitleLeavesItsEntryOut) {
    // A title of 10 << 20 characters, over ten million, makes the list itself too large. The 300
    // characters further down make only one title too long.
    server.Serve("/apps.json", Descriptor({{std::string(10 << 20, 'T'), server.Url("/red.png"), "com.example.huge"}}));
    CrossPromoController& slot = Slot();
    slot.FetchInhouseData();
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return run.Logged("CrossPromo: WWW error"); }, 10));
    EXPECT_TRUE(slot.Apps.empty());
    // A refused list leaves no cache behind, so a later start cannot pick it up.
    EXPECT_FALSE(Utils::ConfigFileExists(InHouse::Icon));

    server.Serve("/apps.json", Descriptor({{std::string(300, 'T'), server.Url("/red.png"), "com.example.long"},
                                           {"Short", server.Url("/blue.png"), "com.example.short"}}));
    // The same slot is used again, which shows that the failed fetch did not leave it stuck.
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.short"));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, TheCachedListFetchesThePicturesThatWentAndAFetchRebuildsTheList) {
    const std::string list = Descriptor({{"Kept", server.Url("/red.png"), "com.example.kept"},
                                         {"Lost", server.Url("/blue.png"), "com.example.lost"},
                                         {"Gone", server.Url("/gone.png"), "com.example.gone"}});
    server.Serve("/gone.png", "missing", 404);
    // The function returns something that is true on failure, so false here means that the file
    // was written.
    ASSERT_FALSE(WriteFileAtomically(Utils::GetSettingsFilePath(InHouse::Icon), list));
    // The picture came earlier in this run, after what earlier runs left had gone.
    Utils::RemoveEarlierDownloads();
    ASSERT_FALSE(WriteFileAtomically(Utils::GetImagePath(InHouse::Icon, "com.example.kept"), Png(run, {0, 1, 0, 1})));
    // UseOldFile makes the slot begin with the cached list by itself, so the test only waits and
    // does not call FetchInhouseData.
    CrossPromoController& slot = Slot("Icon", ", UseOldFile: true");
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return !slot.IsLoading(); }, 10));
    // No list was asked for; the picture still there was not fetched again, and the one that cannot come is left out.
    EXPECT_EQ(server.Hits("/apps.json") + server.Hits("/red.png"), 0);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.kept", "com.example.lost"));

    server.Serve("/apps.json", list);
    Fetch(slot);
    // Two fetches in a row still give two entries and not four, as each one replaces the list
    // instead of adding to it.
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.kept", "com.example.lost"));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, AListNamesAFewEntriesAtMostAndAllDownloadsTogetherTakeLittleRoom) {
    PromoLimits& limits = PromoLimits::Current();
    limits.mostEntries = 3;
    std::vector<Entry> many;
    for (int i = 0; i < 8; ++i) {
        server.Serve(fmt::format("/p{}.png", i), Png(run, {1, 0, 0, 1}));
        many.push_back({"Game", server.Url(fmt::format("/p{}.png", i)), fmt::format("com.example.g{}", i)});
    }
    server.Serve("/apps.json", Descriptor(many));
    CrossPromoController& slot = Slot();
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.g0", "com.example.g1", "com.example.g2"));
    // With three entries allowed, p3 is the first one over and p7 the last. Neither was asked for,
    // so the cut is made before the pictures are fetched and not after.
    EXPECT_EQ(server.Hits("/p3.png") + server.Hits("/p7.png"), 0);
    EXPECT_TRUE(run.Logged("more than 3 entries"));

    // Room for one picture more, and the videos share it.
    const std::uintmax_t picture = Png(run, {1, 0, 0, 1}).size();
    limits.mostEntries = 8;
    // The pictures are all of one size, so room for four and a half holds four whole ones and
    // refuses the fifth. The three that are already there must not be counted twice when they are
    // fetched again, or fewer than four would get in.
    limits.mostDownloadBytes = 4 * picture + picture / 2;
    Fetch(slot);
    EXPECT_EQ(slot.Apps.size(), 4);
    EXPECT_TRUE(run.Logged("the downloads have taken all the room they may"));
    std::uintmax_t taken = 0;
    for (const std::string& name : DataFiles(run)) {
        // Only the pictures are added up; the list and the settings end in .json.
        if (name.ends_with(".png")) taken += std::filesystem::file_size(run.DataFolder() / name);
    }
    EXPECT_LE(taken, limits.mostDownloadBytes);

    server.Serve("/clip.y4m", TinyVideo());
    server.Serve("/videos.json", Descriptor({{"Clip", server.Url("/clip.y4m"), "com.example.clip"}}));
    run.OpenText(
        fmt::format("[{{ name: Videos, IH_VideoAdsManager: {{ DescriptorUrl: '{}' }} }}]", server.Url("/videos.json")));
    run.Frames(1);
    // The slot went with its scene, and its pictures with it: now the room is the video's.
    limits.mostDownloadBytes = TinyVideo().size() - 1;
    run.Get<IH_VideoAdsManager>().FetchVideos();
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return run.Logged("Failded to load Video"); }, 10));
    EXPECT_TRUE(run.Get<IH_VideoAdsManager>().downloadedFiles.empty());
    // The first video would be stored under number 0, so this also shows that no part of it was
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(Utils::GetVideoPath(0)));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, APictureLargerThanAnyShownIsRefusedByItsHeaderWithoutBeingDecoded) {
    // 10 by 10 makes exactly 100 and is accepted, while 11 by 10 makes 110 and is refused: the
    // limit itself is still allowed.
    PromoLimits::Current().mostPixels = 100;
    server.Serve("/small.png", Png(run, {0, 1, 0, 1}, 10, 10));
    server.Serve("/large.png", Png(run, {0, 1, 0, 1}, 11, 10));
    server.Serve("/apps.json", Descriptor({{"Large", server.Url("/large.png"), "com.example.large"},
                                           {"Small", server.Url("/small.png"), "com.example.small"}}));
    CrossPromoController& slot = Slot();
    Fetch(slot);
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.small"));
    EXPECT_TRUE(run.Logged("the image is 11x10, larger than any shown"));
    // PngSize reports what the header says whatever the limit is: 8192 by 3 is far above 100
    // pixels and is read all the same.
    EXPECT_EQ(Utils::PngSize(Png(run, {0, 1, 0, 1}, 8192, 3)), std::pair(8192u, 3u));
    // These eight bytes are the PNG signature alone, with no header behind them to read a size
    // from.
    EXPECT_FALSE(Utils::PngSize("\x89PNG\r\n\x1a\n"));
    // One put into the data folder since is not decoded either.
    std::ofstream(Utils::GetImagePath(InHouse::Icon, "com.example.small"), std::ios::binary)
        << Png(run, {0, 1, 0, 1}, 20, 20);
    // 20 by 20 is 400 pixels. The limit holds when a stored picture is loaded as well as when it
    // is downloaded, since the file may have changed in between.
    EXPECT_FALSE(Utils::LoadPNG(Utils::GetImagePath(InHouse::Icon, "com.example.small")));
    run.TakeFaults();
}

TEST_F(CrossPromoDataTest, APictureIsCheckedWhileTheFramesGoOn) {
    // One that takes a while to decode, in two colours that pack small.
    PromoLimits::Current().mostPixels = 4096 * 2048;
    const std::string large = Png(run, {0, 0.5f, 1, 1}, 4096, 2048);
    // Times one decoding on the machine that runs the test, so that the bound at the end follows
    // its speed and is no fixed number.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Utils::IsPng(large, PromoLimits::Current().mostPixels));
    const auto decoding = std::chrono::steady_clock::now() - started;
    server.Serve("/large.png", large);
    server.Serve("/apps.json", Descriptor({{"Large", server.Url("/large.png"), "com.example.large"}}));
    CrossPromoController& slot = Slot();
    slot.FetchInhouseData();
    std::chrono::steady_clock::duration longest{};
    EXPECT_TRUE(PlayUntilReal(
        run,
        [&] {
            // The predicate plays and times a frame of its own, so that waiting done by
            // PlayUntilReal between its calls does not count as a long frame.
            const auto frame = std::chrono::steady_clock::now();
            run.Frames(1);
            longest = std::max(longest, std::chrono::steady_clock::now() - frame);
            return !slot.IsLoading();
        },
        20));
    EXPECT_THAT(Ids(slot.Apps), ElementsAre("com.example.large"));
    // A decoding done inside a frame would make that frame at least as long as the decoding
    // itself. Half of it leaves room for ordinary work and still tells the two apart.
    EXPECT_LT(longest, decoding / 2) << std::chrono::duration<float>(decoding).count() << " s to decode";
}

TEST(CrossPromoLeftoversTest, ThePicturesAndVideosAnEarlierRunLeftGoAtStartAndNothingElse) {
    TestRun run;
    // A download is named by its kind, "Image", an identifier and .png, or by "tempVideo", a
    // number and .mp4. The names to be kept come close but lack a part: IconImage.png has no
    // identifier and tempVideoX.mp4 no number.
    const std::string left[] = {"IconImagecom.example.old.png", "LevelAdImagea.b.png", "tempVideo3.mp4"};
    const std::string kept[] = {"Icon_MoreApps.json", "IconImage.png", "notes.png", "tempVideoX.mp4"};
    for (const std::string& name : left) std::ofstream(run.DataFolder() / name) << "from a killed run";
    for (const std::string& name : kept) std::ofstream(run.DataFolder() / name) << "not a download";
    // The files go while the scene opens, before a frame is played. This slot is of the Icon kind,
    // yet the LevelAd picture and the video go as well.
    run.OpenText("[{ name: Slot, CrossPromoController: { inHouse: Icon } }]");
    for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(run.DataFolder() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(run.DataFolder() / name)) << name;

    // A slot that comes later in the run, a list tile in a menu say, leaves this run's pictures be.
    std::ofstream(run.DataFolder() / left[0]) << "from this run";
    run.OpenText("[{ name: Tile, CrossPromoController: { inHouse: LevelAd } }]");
    EXPECT_TRUE(std::filesystem::exists(run.DataFolder() / left[0]));
}

TEST(CrossPromoConfigurationTest, AConfigurationFileInTheDataFolderLargerThanTheRemoteOneIsNotRead) {
    TestRun run;
    // The padding alone is as long as the limit, and the rest of the file comes on top. Spaces
    // before the closing brace leave the JSON valid, so the empty values below are owed to the
    // size and not to a parsing error.
    const std::string padding(ConfigurationFile::kMostBytes, ' ');
    std::ofstream(run.DataFolder() / PromoSettings::kFile)
        << R"({"descriptors": {"Icon": "http://127.0.0.1:9/icons.json"}, "amazonStoreAddress": "x")" << padding << "}";
    std::ofstream(run.DataFolder() / AdsSettings::kFile)
        << R"({"storeAddress": "http://127.0.0.1:9")" << padding << "}";
    EXPECT_EQ(PromoSettings::Get().Descriptor(InHouse::Icon), "");
    EXPECT_EQ(PromoSettings::Get().amazonStoreAddress, "");
    EXPECT_EQ(AdsSettings::Get().storeAddress, "");
    EXPECT_TRUE(run.Logged("The promotion.json of the data folder is larger than 64 KB and is not read"));
    EXPECT_TRUE(run.Logged("The ads.json of the data folder is larger than 64 KB and is not read"));
    run.TakeFaults();
}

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
    // The later list has to be clearly longer: the limit below leaves 200 bytes more than the
    // earlier one needs, and a list that fitted would prove nothing.
    ASSERT_GT(later.size(), 2 * earlier.size());
    server.Serve("/apps.json", later);
    {
        // The pictures are small enough; the longer list is not.
        const FullDisk limit(earlier.size() + 200);
        Fetch(slot);
    }
    // Compared in full, since a list that was cut short or partly overwritten would also leave a
    // file here.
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
    // Parsed straight from the shipped text, so that a file in the data folder plays no part.
    const PromoSettings none = PromoSettings::Parse(*shipped, problem);
    EXPECT_EQ(problem, "");
    for (const std::string& address : none.descriptors) EXPECT_EQ(address, "");
    // The four are joined, and the result is empty only if each of them is.
    EXPECT_EQ(none.videos + none.echoService + none.geolocationService + none.amazonStoreAddress, "");
    // The shipped limits have to equal those of a default PromoLimits, so a change to one side
    // needs the same change on the other.
    EXPECT_EQ(none.limits.mostEntries, PromoLimits().mostEntries);
    EXPECT_EQ(none.limits.mostDownloadBytes, PromoLimits().mostDownloadBytes);
    EXPECT_EQ(none.limits.mostPixels, PromoLimits().mostPixels);
    // A wrong value costs only itself: -1 is reported and mostEntries keeps its default, while
    // mostPixels beside it is taken as 9.
    const PromoSettings bad = PromoSettings::Parse(R"({"limits": {"mostEntries": -1, "mostPixels": 9}})", problem);
    EXPECT_EQ(problem, "\"mostEntries\" is not a whole number of at least 0");
    EXPECT_EQ(bad.limits.mostEntries, PromoLimits().mostEntries);
    EXPECT_EQ(bad.limits.mostPixels, 9);

    server.Serve("/tiles.json", Descriptor({{"Red Racer", server.Url("/red.png"), "com.example.red"}}));
    server.Serve("/ip", "203.0.113.7");
    // The address that /ip answers with goes between the configured geolocation address and
    // /json/, so the configured one has to end in a slash.
    server.Serve("/geo/203.0.113.7/json/", R"({"country_name": "Russia"})");
    std::ofstream(run.DataFolder() / PromoSettings::kFile)
        << nlohmann::json{{"descriptors", {{"LevelAd", server.Url("/tiles.json")}}},
                          {"limits", {{"mostEntries", 2}}},
                          {"region", {{"echoService", server.Url("/ip")}, {"geolocationService", server.Url("/geo/")}}}}
               .dump();
    // The slots here give no DescriptorUrl, so their list can come only from the file just
    // written, which must be in the folder before they start.
    run.OpenText(
        "[{ name: Tile, CrossPromoController: { inHouse: LevelAd } }, { name: Other, CrossPromoController: { inHouse: "
        "Icon } }, { name: Region, GetRegion: }]");
    run.Frames(1);
    CrossPromoController& tile = run.Get<CrossPromoController>("Tile");
    Fetch(tile);
    EXPECT_THAT(Ids(tile.Apps), ElementsAre("com.example.red"));
    EXPECT_EQ(PromoLimits::Current().mostEntries, 2);
    // A kind the file does not name asks nothing.
    Fetch(run.Get<CrossPromoController>("Other"));
    EXPECT_FALSE(Utils::ConfigFileExists(InHouse::Icon));
    EXPECT_TRUE(PlayUntilReal(
        run, [&] { return run.Get<GetRegion>().HasEnded(); }, 10));
    // The country in the served answer is kept as a number in the prefs, 1 for the Russia given
    // above.
    EXPECT_EQ(Prefs::GetInt("IsRussia"), 1);
}

TEST(CrossPromoFilesTest, ListsWithoutTheirKeyOrWithBrokenEntriesGiveWhatCanBeRead) {
    // A list under another platform's key, an empty list and text that is no JSON all give a count
    // of zero, and none of them throws.
    EXPECT_EQ(ParseDescriptor(R"({"AppsList-iOS": [{"Id": "a.b"}]})").AppsCount, 0);
    EXPECT_EQ(ParseDescriptor(R"({"AppsList-Android": []})").AppsCount, 0);
    EXPECT_EQ(ParseDescriptor("not json").AppsCount, 0);
    const CrossPromoDescriptor read =
        ParseDescriptor(R"({"AppsList-Android": [7, {"Id": "a.b", "AppTitle": 3}, {"Id": "c", "IconUrl": "u"}]})");
    // Of the three elements the bare 7 is dropped, and the two objects stay although neither is
    // complete. A title that is a number reads as empty and does not cost the entry. The count is
    // asserted first because the lines below index the items.
    ASSERT_EQ(read.AppsCount, 2);
    EXPECT_EQ(read.Items[0].AppTitle, "");
    EXPECT_EQ(read.Items[1].IconUrl, "u");
}

TEST(CrossPromoFilesTest, ALongNarrowScreenOrASmallOneIsAPhone) {
    TestRun run;
    Device& device = Device::Current();
    // The first screen is long and narrow, 2400 to 1080 or about 2.2 to 1. The other two have the
    // same pixels, 1.6 to 1, so only the dpi can tell them apart: their diagonal of about 3019
    // pixels is some 15 inches at 200 and 5 inches at 600.
    const std::tuple<int, int, float, ENUM_Device_Type> screens[] = {
        {1080, 2400, 400, ENUM_Device_Type::Phone},
        {1600, 2560, 200, ENUM_Device_Type::Tablet},
        {1600, 2560, 600, ENUM_Device_Type::Phone},
    };
    for (const auto& [width, height, dpi, type] : screens) {
        // The current device is changed in place, which works because GetDeviceType reads it again
        // on each call.
        device.screenWidth = width, device.screenHeight = height, device.dpi = dpi;
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), type) << width << "x" << height << " at " << dpi;
    }
}

}  // namespace
}  // namespace tiptoe
