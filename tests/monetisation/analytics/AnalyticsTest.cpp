/*
 * Follows events from the code that raises them to the file that keeps them, and checks the
 * attribution connection beside it. AdsManager::Analytics hands a name to the TOLVAnalytics
 * facade, which filters it, and AnalyticsSdk adds one JSON line to the file; a call made straight
 * to AnalyticsSdk passes the filter by. Events and EventNames read the file back, so the tests
 * judge what was stored. The Analytics prefab has to be in the scene for the facade to pass
 * anything on, and it brings the attribution component too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "characters/dad/Dad.h"
#include "characters/dad/DadPunishments.h"
#include "characters/parents/PunishmentState.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "frontend/guide/HintManagerV2.h"
#include "frontend/hud/UiManager.h"
#include "monetisation/ads/AddIds.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/analytics/AnalyticsSdk.h"
#include "monetisation/analytics/AttributionSdk.h"
#include "monetisation/analytics/TOLVAnalytics.h"
#include "support/FullDisk.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Parses each line by itself, and a broken line throws and so fails the test. A missing file gives
// an empty list, as getline fails at once on a stream that did not open.
std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    std::ifstream file(AnalyticsSdk::File());
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const nlohmann::json& event : Events()) names.push_back(event["event"]);
    return names;
}

TEST(AnalyticsFilterTest, NamesAreTrimmedAtTheFrontAndEveryOtherCharacterRunBecomesOneUnderscore) {
    // The front loses its spaces, dots and digits: " 1.2 .3Start 4" begins at the S, and "..99  "
    // has nothing left. Later digits stay, and a space at the end becomes an underscore. A space
    // is replaced apart from its neighbours, so "a, b" gets two underscores, one for the comma and
    // one for the space, while the three signs in "a+-*b" give one. The two Cyrillic words give
    // three: word, space, word.
    const std::pair<std::string, std::string> table[] = {
        {"BannerType 1", "BannerType_1"},
        {"Task Completed 3.1 ", "Task_Completed_3_1_"},
        {"All tasks complete Player has exit the house ", "All_tasks_complete_Player_has_exit_the_house_"},
        {"Ad_Skiped_Due_To_Timer_Ad", "Ad_Skiped_Due_To_Timer_Ad"},
        {" 1.2 .3Start 4", "Start_4"},
        {"..99  ", ""},
        {"", ""},
        {"a+-*b!c", "a_b_c"},
        {"a, b", "a__b"},
        {"Привет мир", "___"},
        {"Caf\xc3\xa9", "Caf_"},
    };
    for (const auto& [sent, logged] : table) EXPECT_EQ(TOLVAnalytics::Filter(sent), logged) << sent;
}

TEST(AnalyticsTest, EachEventIsOneJsonLineInTheDataFolderWithItsParameters) {
    TestRun run("[{ prefab: Analytics }]");
    // This name goes through the facade, which turns its spaces into underscores. The next event
    // goes to the SDK directly, and its parameters keep their types: 0.25 is read back as a
    // number.
    AdsManager::Analytics("Game Failed for Difficulty2");
    AnalyticsSdk::LogEvent("ad_impression", {{"ad_platform", "local"}, {"value", 0.25}});
    run.Frames(2);
    EXPECT_TRUE(run.Get<TOLVAnalytics>().IsReady());
    EXPECT_EQ(AnalyticsSdk::File().parent_path(), DataFolder::Path());

    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["event"], "Game_Failed_for_Difficulty2");
    // An event without parameters still carries an empty object, so a reader can look into
    // "parameters" without asking whether it is there.
    EXPECT_EQ(events[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(events[1]["parameters"]["ad_platform"], "local");
    EXPECT_EQ(events[1]["parameters"]["value"], 0.25);
    EXPECT_TRUE(run.Logged("Game_Failed_for_Difficulty2"));
}

TEST(AnalyticsTest, WithoutTheServiceTheFacadeDropsTheEventQuietly) {
    TestRun run;
    AdsManager::Analytics("Dog Eat Meat");
    // Instance() throws when there is no service, as the last line shows, but the facade lets none
    // of that reach its caller.
    EXPECT_EQ(run.TakeFaults(), 0);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsSdk::File()));
    EXPECT_THROW(TOLVAnalytics::Instance(), std::exception);
}

TEST(AnalyticsTest, AFolderThatTakesNoFileFailsTheCheckAndLosesEventsWithOneWarning) {
    TestRun run;
    // A folder standing where the file belongs makes every attempt to write the file fail. It has
    // to be there before the scene opens, because the service makes its check while starting.
    std::filesystem::create_directories(AnalyticsSdk::File());
    run.OpenText("[{ prefab: Analytics }]");
    run.Frames(2);
    AdsManager::Analytics("Hint called using ad");
    // Sent a second time so that the count below can show that another loss adds no other warning.
    AdsManager::Analytics("Hint called using ad");
    EXPECT_FALSE(run.Get<TOLVAnalytics>().IsReady());
    EXPECT_TRUE(run.Logged("Could not resolve all Firebase dependencies: UnavailableOther"));
    const auto warnings = std::ranges::count_if(
        run.LogLines(), [](const std::string& line) { return line.find("cannot be kept") != std::string::npos; });
    EXPECT_EQ(warnings, 1);
    run.TakeFaults();
}

TEST(AnalyticsTest, AnEventGoesInWholeOrNotAtAllAndALineThatWasCutIsMendedFirst) {
    TestRun run;
    // A run that was killed, or ran out of room, in the middle of a line.
    std::filesystem::create_directories(DataFolder::Path());
    // One whole line, then one cut off after "Cu" with no newline. An event added straight behind
    // it would be joined to the torn piece, and EventNames would throw on the result; the final
    // list shows that the piece went and "First" stayed.
    std::ofstream(AnalyticsSdk::File(), std::ios::binary) << R"({"event": "First", "parameters": {}, "time": 1})"
                                                          << "\n"
                                                          << R"({"event": "Cu)";
    AnalyticsSdk::LogEvent("Second");
    const std::uintmax_t before = std::filesystem::file_size(AnalyticsSdk::File());
    {
        // Ten bytes of room are left, while the parameter alone has 100 characters, so no more
        // than the beginning of the line could fit. The size is the same afterwards, so no part of
        // it stays. The limit ends with the scope, before "Third" is written.
        const FullDisk full(before + 10);
        AnalyticsSdk::LogEvent("Lost on a full disk", {{"why", std::string(100, 'x')}});
    }
    EXPECT_EQ(std::filesystem::file_size(AnalyticsSdk::File()), before);
    EXPECT_TRUE(run.Logged("cannot be kept"));
    AnalyticsSdk::LogEvent("Third");
    EXPECT_THAT(EventNames(), testing::ElementsAre("First", "Second", "Third"));
}

TEST(AttributionTest, ConnectsOnceAfterATenthOfASecondAndASecondCopyDoesNothing) {
    TestRun run;
    // Set before the scene opens, so that the component finds the key when it starts.
    AddIds::Get().TenjinSdkId = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    run.OpenText("[{ prefab: Analytics }, { name: Copy, TenjinAnalytics: }]");
    // 0.05 seconds is short of the tenth and 0.15 is past it. Then the three calls stand in the
    // list once, although the scene holds two of the components.
    run.Play(0.05f);
    EXPECT_TRUE(AttributionSdk::Calls().empty());
    run.Play(0.1f);
    EXPECT_THAT(AttributionSdk::Calls(), testing::ElementsAre("GetInstance", "SetAppStoreType GooglePlay", "Connect"));
    EXPECT_TRUE(TenjinAnalytics::Instance->GetTenjin()->IsConnected());
    EXPECT_TRUE(run.Logged("Double TenjinAnalytics InstanceCopy"));
    EXPECT_EQ(run.Get<TenjinAnalytics>("Copy").GetTenjin(), nullptr);

    TenjinAnalytics::Instance->LogScreen("Level 1 done");
    // The attribution service gets the name as it was given, while the logged event has the
    // filtered one, Level_1_done.
    EXPECT_EQ(AttributionSdk::Calls().back(), "Event Level 1 done");
    EXPECT_TRUE(run.Logged("Level_1_done"));
}

TEST(AttributionTest, AMalformedKeyConnectsNothingAndIsNeverLogged) {
    TestRun run;
    AddIds::Get().TenjinSdkId = "not-a-key-secret";
    run.OpenText("[{ prefab: Analytics }]");
    run.Play(0.2f);
    EXPECT_FALSE(TenjinAnalytics::Instance->GetTenjin()->IsConnected());
    EXPECT_TRUE(run.Logged("The attribution key is not a key"));
    // The made-up key contains the word "secret", so looking for that word in each line finds a
    // message that quotes the key.
    for (const std::string& line : run.LogLines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

// The events of the house, as its own code raises them, reach the file through the facade.
TEST(AnalyticsCallSitesTest, TheFailurePanelAHintByAdAndASkippedChoreWriteTheirLines) {
    TestRun run;
    run.OpenText("[{ prefab: Analytics }]");
    run.Frames(2);
    // The number ends up in the name of the failure event, Game_Failed_for_Difficulty3.
    Prefs::SetInt("Difficulty", 3);
    run.Open("GamePlay");
    run.Frames(2);

    // The father sends him round the yard after a catch, and the chore is skipped.
    Dad::Instance()->stateMachine.ChangeState(std::make_shared<DadPunishmentRunningState>());
    PunishmentState::SkipCurrent();
    HintManagerV2& hints = *HintManagerV2::Instance;
    hints.hintCount = 3;
    hints.ShowHintMobile();
    UiManager::Instance->Failed();
    // Asks only that these four are among the names, since the house may raise other events while
    // it plays.
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({"Dad_Running_Punishment_Started", "Dad_Running_Punishment_By_Skip",
                                                     "Hint_called_using_ad", "Game_Failed_for_Difficulty3"}));
}

}  // namespace
}  // namespace tiptoe
