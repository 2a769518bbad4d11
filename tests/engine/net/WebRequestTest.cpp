/*
 * Plays a test run in real time against a web server on the same machine and checks how requests
 * come to their end. A request gives back a handle at once, and its callback fires while later
 * frames play, so the tests keep playing until an answer is stored or the count of pending
 * requests falls to zero. That count is shared by all requests, which lets one wait cover a whole
 * batch.
 */
#include "engine/net/WebRequest.h"

#include <chrono>
#include <thread>

#include "support/LocalWebServer.h"
#include "support/RealTime.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using Outcome = WebResponse::Outcome;

/// Asks once and plays until the answer comes.
struct Asked {
    std::optional<WebResponse> answer;
    std::shared_ptr<WebRequest> request;

    // The callback writes through `this`, so an Asked must stay where it was built while its
    // request is open. The table test therefore holds each one by unique_ptr, as a growing vector
    // would move them.
    Asked(std::string url, WebLimits limits = {}) {
        request = WebRequest::Get(
            std::move(url), [this](const WebResponse& response) { answer = response; }, limits);
    }
};

TEST(WebRequest, AnswersOnTheMainThreadInALaterFrame) {
    LocalWebServer server;
    server.Serve("/config.json", R"({"Android": []})");
    TestRun run;
    Asked asked(server.Url("/config.json"));
    EXPECT_FALSE(asked.answer);
    ASSERT_TRUE(PlayUntilReal(
        run, [&] { return asked.answer.has_value(); }, 5));
    EXPECT_TRUE(asked.answer->Succeeded());
    EXPECT_EQ(asked.answer->body, R"({"Android": []})");
    EXPECT_TRUE(asked.request->Done());
    EXPECT_EQ(WebRequest::Pending(), 0);
}

TEST(WebRequest, EndsEveryRequestWithWhatItCameTo) {
    LocalWebServer server;
    server.Serve("/missing", "gone", 404);
    server.Serve("/broken", "oops", 500);
    server.Stall("/stall", 10);
    server.Serve("/large", std::string(5000, 'x'));
    server.Redirect("/moved", server.Url("/here"));
    server.Serve("/here", "arrived");
    server.Redirect("/loop", server.Url("/loop"));
    server.Redirect("/to-file", "file:///etc/hostname");

    struct Case {
        std::string url;
        Outcome outcome;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {server.Url("/missing"), Outcome::Answered, 404, "gone"},
        {server.Url("/broken"), Outcome::Answered, 500, "oops"},
        {server.Url("/stall"), Outcome::TimedOut, 0, ""},
        {server.Url("/large"), Outcome::TooLarge, 0, ""},
        {server.Url("/moved"), Outcome::Answered, 200, "arrived"},
        {server.Url("/loop"), Outcome::Failed, 0, ""},
        {server.Url("/to-file"), Outcome::Refused, 0, ""},
        {"file:///etc/hostname", Outcome::Refused, 0, ""},
        {"ftp://127.0.0.1/x", Outcome::Refused, 0, ""},
        {"", Outcome::Refused, 0, ""},
        {"http://127.0.0.1:1/closed", Outcome::Failed, 0, ""},
    };
    TestRun run;
    // Each limit is set to trip one case: the 10 s stall outlasts 0.5 s, and the 5000-byte body
    // exceeds 1000. One redirect fits within the two allowed; the loop does not.
    const WebLimits limits{.connectSeconds = 1, .totalSeconds = 0.5f, .maxBytes = 1000, .maxRedirects = 2};
    std::vector<std::unique_ptr<Asked>> asked;
    for (const Case& each : cases) asked.push_back(std::make_unique<Asked>(each.url, limits));
    ASSERT_TRUE(PlayUntilReal(
        run, [] { return WebRequest::Pending() == 0; }, 10));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(asked[i]->answer);
        EXPECT_EQ(asked[i]->answer->outcome, cases[i].outcome) << asked[i]->answer->Describe();
        EXPECT_EQ(asked[i]->answer->status, cases[i].status);
        EXPECT_EQ(asked[i]->answer->body, cases[i].body);
        // The description must leave out the host that was asked.
        EXPECT_EQ(asked[i]->answer->Describe().find("127.0.0.1"), std::string::npos);
    }
    // The first request and the two redirects allowed make three hits; the third redirect is not
    // followed.
    EXPECT_EQ(server.Hits("/loop"), 3);
}

TEST(WebRequest, DroppedRequestIsNeverAnswered) {
    LocalWebServer server;
    server.Serve("/x", "x");
    TestRun run;
    bool called = false;
    // Resetting the handle straight away drops the request before a frame has played.
    WebRequest::Get(server.Url("/x"), [&](const WebResponse&) { called = true; }).reset();
    ASSERT_TRUE(PlayUntilReal(
        run, [] { return WebRequest::Pending() == 0; }, 5));
    EXPECT_FALSE(called);
}

TEST(WebRequest, RunEndsPromptlyWithARequestStalled) {
    LocalWebServer server;
    server.Stall("/stall", 30);
    const auto start = std::chrono::steady_clock::now();
    {
        TestRun run;
        // Declared after the run, so it goes first, with its request still open. The server lies
        // outside the block, so its own shutdown is not timed.
        Asked asked(server.Url("/stall"));
        run.Play(0.2f);
        EXPECT_FALSE(asked.answer);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace tiptoe
