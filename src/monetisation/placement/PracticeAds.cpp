/*
 * Runs an endless sequence that waits, counts down on a panel and hides the panel again. The
 * current difficulty level decides whether it starts at all.
 */
#include "monetisation/placement/PracticeAds.h"

#include "core/settings/DifficultyLevel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

// A scale of 0.0001, as PauseOnShow sets it, falls under kPausedBelow, so the countdown holds back
// until such a pause ends.
constexpr float kInterval = 300, kPausedBelow = 0.1f;
constexpr int kCountFrom = 5;

}  // namespace

void PracticeAds::Describe(Type<PracticeAds>& type) {
    using T = PracticeAds;
    type.Field("infoBeforeAds", &T::infoBeforeAds).Field("timerAds", &T::timerAds).Field("subtitles", &T::subtitles);
    type.Operation("StartCoroutineAds", &T::StartCoroutineAds).Operation("StopCoroutineAds", &T::StopCoroutineAds);
    type.Operation("SetSubtitlePositionY", &T::SetSubtitlePositionY);
    type.BoundInContent({"StartCoroutineAds", "SetSubtitlePositionY"});
}

void PracticeAds::StartCoroutineAds() {
    if (DifficultyLevel::Instance->CurrentShowAd()) StartSequence(AdsCoroutine());
}

// The stop may fall in the middle of a countdown, before the sequence hides its own panel, so the
// panel is hidden here.
void PracticeAds::StopCoroutineAds() {
    StopAllSequences();
    infoBeforeAds->SetActive(false);
}

void PracticeAds::SetSubtitlePositionY(float newY) {
    subtitles->SetAnchoredPosition({subtitles->AnchoredPosition().x, newY});
}

Sequence PracticeAds::AdsCoroutine() {
    while (true) {
        co_await RealSeconds(kInterval);
        while (Time::Scale() < kPausedBelow) co_await NextFrame();
        infoBeforeAds->SetActive(true);
        // Shows 5, 4, 3, 2 and 1 for a second each. The 0 is set just as the panel goes, so an
        // unpaused round takes 305 seconds.
        for (int count = kCountFrom; count > 0; --count) {
            timerAds->SetText(std::to_string(count));
            co_await RealSeconds(1);
        }
        timerAds->SetText("0");
        infoBeforeAds->SetActive(false);
    }
}

}  // namespace tiptoe
