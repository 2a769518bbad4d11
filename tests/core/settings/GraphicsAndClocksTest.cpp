/*
 * Tests the graphics settings and two clocks in small scenes opened from text. Quality is set by a
 * switch, or by stored preferences and device memory, and read back from the render settings and
 * preferences. The clocks run for simulated seconds and are read from their text or digit
 * pictures.
 */
#include "core/settings/Clocks.h"
#include "core/settings/Graphics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(Graphics, TheButtonCyclesStoresAndAnnouncesTheQuality) {
    TestRun run(R"(
- name: Menu
  Canvas:
  LocalizationUtils:
  Translator:
  GraphicManager: { translator: ., grapchicText: Label }
  EventGraphic:
    graphicManager: .
    OnHighGraphicsPC: [Fired:Text.text: "0"]
    OnMediumGraphicsPC: [Fired:Text.text: "1"]
    OnLowGraphicsPC: [Fired:Text.text: "2"]
    OnLowGraphicsAndroid: [Fired:Text.text: "9"]
  children: [{ name: Label, Text: }, { name: Fired, Text: }]
)");
    run.Play(1.1);
    // Levels 3 and 2 both count as low and write 2. The Android event would write 9, so it must
    // not fire here.
    for (const auto& [level, fired] : {std::pair{3, "2"}, {2, "2"}, {1, "1"}, {0, "0"}}) {
        run.Get<GraphicManager>().SwitchGraphicsQuality();
        EXPECT_EQ(RenderSettings::Current().qualityLevel, level);
        // The default of -1 keeps a missing key from passing for level 0.
        EXPECT_EQ(Prefs::GetInt("GraphicsQuality1", -1), level);
        EXPECT_EQ(run.Get<Text>("Fired").GetText(), fired);
    }
}

TEST(Graphics, ThePresetGoesByMemoryUnlessAValidOneIsStored) {
    // A stored preset counts if FirstRun is 1 and it lies in 0 to 2, so 3 and -1 fall back to
    // memory. Memory gives 0 at 2499, 1 at 2500 and 3000, and 2 at 3200 and 8000.
    const struct {
        int firstRun, stored, memoryMb, preset;
    } cases[] = {{0, 2, 2499, 0}, {0, 0, 2500, 1}, {0, 0, 3200, 2}, {1, 0, 8000, 0}, {1, 3, 3000, 1}, {1, -1, 8000, 2}};
    for (const auto& each : cases) {
        TestRun run;
        Prefs::SetInt("FirstRun", each.firstRun);
        Prefs::SetInt("Graphics_Setting", each.stored);
        Device::Current().memoryMb = each.memoryMb;
        run.OpenText("- { name: Presets, Performance_Setting: { asset: [3, 2, 1] } }");
        run.Frames();
        EXPECT_EQ(Prefs::GetInt("Graphics_Setting"), each.preset);
        EXPECT_EQ(RenderSettings::Current().qualityLevel, 3 - each.preset);
    }
}

TEST(Clocks, TheTimePlayedCountsOnlyWhileItRuns) {
    TestRun run("- { name: Clock, Canvas: , Text: , GameTimer: { time: 3659, timerText: . } }");
    run.Play(2);
    run.Get<GameTimer>().StartTimer();
    run.Play(2.5);
    run.Get<GameTimer>().StopTime();
    run.Play(2);
    // 3659 + 2.5 is 3661.5 seconds, or 1:01:01; the 2 seconds before the start and after the stop
    // do not count.
    EXPECT_EQ(run.Get<Text>().GetText(), "01:01:01");
}

TEST(Clocks, TheCountdownStaysWithinItsFourDigits) {
    const std::vector<std::string> pictures{"dot", "ring", "key", "lock", "eye", "ear", "sun", "moon", "star", "heart"};
    TestRun run(R"(
- name: Countdown
  Timer:
    { minuteSprite1: A, minuteSprite2: B, secondSprite1: C, secondSprite2: D,
      numberSprites: [dot, ring, key, lock, eye, ear, sun, moon, star, heart] }
  children: [{ for: { place: [A, B, C, D] }, name: $place, SpriteRenderer: }]
)");
    // Half a second on, 755 shows 754 seconds, 12:34. 7000 would need 116 minutes and stops at
    // 99:59, and .2 runs out and stays at zero.
    for (const auto& [seconds, face] : {std::pair{755.f, "1234"}, {7000.f, "9959"}, {.2f, "0000"}}) {
        run.Get<Timer>().StartTimer(seconds);
        run.Play(0.5);
        for (const int i : {0, 1, 2, 3}) {
            const auto& shown = run.Get<SpriteRenderer>(std::string(1, "ABCD"[i])).sprite;
            EXPECT_TRUE(shown == Assets::Load<Sprite>(pictures[face[i] - '0'])) << face << " at " << i;
        }
    }
}

}  // namespace
}  // namespace tiptoe
