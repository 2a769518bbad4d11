/*
 * Tests vibration patterns by acting as the platform host and collecting the length of each pulse.
 */
#include "core/services/TolvHaptics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

struct HapticsTest : testing::Test, Host {
    HapticsTest() { Application::SetHost(this); }
    void OpenUrl(const std::string&) override {}
    void Rumble(float seconds) override { pulses.push_back(seconds); }

    std::vector<float> pulses;
    TestRun run{"- { name: Haptics, TolvHaptics: }"};
};

// Neither the zero time scale nor Stop cuts a counted pattern short, so all three pulses arrive.
TEST_F(HapticsTest, ACountedPatternRunsToItsEndEvenWhilePaused) {
    Time::SetScale(0);
    TolvHaptics::Play(VibrationTypes::Normal, 3);
    TolvHaptics::Stop();
    run.Play(1);
    EXPECT_EQ(pulses.size(), 3);
}

TEST_F(HapticsTest, AnEndlessPatternLastsUntilStoppedOrReplaced) {
    TolvHaptics::Play(VibrationTypes::Strong, 1, true);
    run.Play(1.2);
    TolvHaptics::Stop();
    run.Play(1.2);
    TolvHaptics::Play(VibrationTypes::Strong, 1, true);
    // Reward replaces the Strong pattern begun just before it, so no .4 pulse follows the two of
    // .05.
    TolvHaptics::Play(VibrationTypes::Reward);
    run.Play(1.2);
    EXPECT_THAT(pulses, testing::ElementsAre(.4f, .4f, .05f, .05f));
}

}  // namespace
}  // namespace tiptoe
