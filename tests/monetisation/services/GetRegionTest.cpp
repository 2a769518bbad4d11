/*
 * Runs the region lookup against a local web server and checks what it stores under IsRussia. A
 * lookup asks the echo service for an address, puts that address into the path of a request to the
 * geolocation service, and stores 1 or 0 from the country name in the answer. Tests set the
 * server's answers before LookUp, and the log and hit counts show how far a lookup got.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "monetisation/services/GetRegion.h"
#include "support/LocalWebServer.h"
#include "support/RealTime.h"

namespace tiptoe {
namespace {

// Taken from a range reserved for documentation, so it stands for no real host.
constexpr std::string_view kAddress = "203.0.113.7";

struct GetRegionTest : testing::Test {
    /// Starts a lookup against the local services and plays until it has ended one way or another.
    void LookUp() {
        // Marks where this lookup's lines begin, so that LoggedSince cannot be satisfied by a
        // message from an earlier round of a loop.
        logFrom = run.LogLines().size();
        run.OpenText(
            fmt::format("[{{ name: Region, GetRegion: {{ echoServiceUrl: '{}', geolocationServiceUrl: '{}' }} }}]",
                        server.Url("/ip"), server.Url("/geo/")));
        // This is game time. The answers arrive over a real connection, so the wait after it goes
        // by real time.
        run.Play(2);
        EXPECT_TRUE(PlayUntilReal(
            run, [this] { return Ended(); }, 5));
    }
    bool Ended() const { return run.Get<GetRegion>().HasEnded(); }
    bool LoggedSince(std::string_view part) const {
        const std::vector<std::string>& lines = run.LogLines();
        return std::any_of(lines.begin() + logFrom, lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    void Answer(std::string country) { server.Serve(fmt::format("/geo/{}/json/", kAddress), std::move(country)); }

    LocalWebServer server;
    TestRun run;
    size_t logFrom = 0;
};

TEST_F(GetRegionTest, OnlyExactlyRussiaCounts) {
    // The trailing newline has to be trimmed, because the geolocation answer is served under the
    // bare address.
    server.Serve("/ip", std::string(kAddress) + "\n");
    const std::pair<std::string, int> table[] = {
        {R"({"country_name": "Russia"})", 1},
        {R"({"country_name": "Russian Federation"})", 0},
        {R"({"country_name": "russia"})", 0},
        {R"({"country": "Russia"})", 0},
    };
    for (const auto& [answer, isRussia] : table) {
        // Without this a row that stores nothing would pass on the value left by the row before.
        Prefs::Delete("IsRussia");
        Answer(answer);
        LookUp();
        EXPECT_EQ(Prefs::GetInt("IsRussia", -1), isRussia) << answer;
    }
    for (const std::string& line : run.LogLines()) EXPECT_EQ(line.find(kAddress), std::string::npos) << line;
}

TEST_F(GetRegionTest, AnEchoThatIsNotAnAddressGoesNoFurtherAndKeepsTheEarlierFinding) {
    Prefs::SetInt("IsRussia", 1);
    // If a bad echo still led to this answer, the stored 1 would turn into 0.
    Answer(R"({"country_name": "France"})");
    for (const std::string echo : {"../../admin", "evil.example/x?", "203.0.113.7/../../x", "1.2.3.4:80", ""}) {
        server.Serve("/ip", echo);
        LookUp();
        EXPECT_TRUE(LoggedSince("the answer is not an address")) << echo;
    }
    EXPECT_EQ(Prefs::GetInt("IsRussia"), 1);
    EXPECT_EQ(server.Hits(fmt::format("/geo/{}/json/", kAddress)), 0);
}

TEST_F(GetRegionTest, WithoutTheServicesNothingIsAskedAndAFailureOnlySaysWhich) {
    run.OpenText("[{ name: Region, GetRegion: }]");
    run.Play(3);
    EXPECT_EQ(server.Hits("/ip"), 0);

    Prefs::SetInt("IsRussia", 1);
    server.Serve("/ip", "down", 503);
    LookUp();
    EXPECT_TRUE(run.Logged("Failed to get IP address"));
    EXPECT_FALSE(run.Logged("Failed to get country data"));
    server.Serve("/ip", std::string(kAddress));
    // This time the first step succeeds and the second fails, and the finding of 1 outlasts both
    // failures.
    Answer("not json");
    LookUp();
    EXPECT_TRUE(run.Logged("Failed to get country data"));
    EXPECT_EQ(Prefs::GetInt("IsRussia"), 1);
    run.TakeFaults();
}

TEST(GetRegionAddressTest, AcceptsAddressLiteralsOnly) {
    for (const char* good : {"203.0.113.7", "::1", "2001:db8::8a2e:370:7334"}) {
        EXPECT_TRUE(GetRegion::IsAddressLiteral(good)) << good;
    }
    for (const char* bad : {"203.0.113", "203.0.113.256", "a.b.c.d", "2001:db8::1/../x", " 1.2.3.4", "::1%eth0"}) {
        EXPECT_FALSE(GetRegion::IsAddressLiteral(bad)) << bad;
    }
}

}  // namespace
}  // namespace tiptoe
