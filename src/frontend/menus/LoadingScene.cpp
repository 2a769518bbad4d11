/*
 * Loads the level behind a progress slider while the tip changes every seven seconds. Tips are
 * drawn from the subtitle lines of one of two speakers, and the level is let in once the slider is
 * full.
 */
#include "frontend/menus/LoadingScene.h"

#include "characters/framework/VoiceLines.h"
#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/math/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

namespace tiptoe {
namespace {

constexpr std::string_view kLevel = "Level_A";
constexpr float kHintSeconds = 7, kLoadDelay = 0.1f;

struct Speaker {
    std::string_view name;
    /// The lines above it are not fit for a tip.
    int lastLine;
};
constexpr Speaker kSpeakers[] = {{"Dad", 336}, {"Mom", 413}};

/// The keys of those of the speaker's lines that the phrase table has.
List<std::string> Lines(const Speaker& speaker) {
    List<std::string> keys;
    for (const PhraseTable::Row& row : Localization::Parsed()) {
        if (row.empty()) continue;
        // A key that does not start with a number gives 0 and is dropped by the range check below.
        const int number = std::atoi(row.front().c_str());
        if (number < 1 || number > speaker.lastLine) continue;
        // Both speakers use the same low numbers, so the whole key is compared to keep the other's
        // lines out.
        if (row.front() == VoiceLines::SubtitleKey(speaker.name, number)) keys.push_back(row.front());
    }
    return keys;
}

}  // namespace

void LoadingScene::Describe(Type<LoadingScene>& type) {
    using T = LoadingScene;
    type.Field("loadingSlider", &T::loadingSlider).Field("hintText", &T::hintText);
    type.Operation("StartLoading", &T::StartLoading).Operation("SetRandomHint", &T::SetRandomHint);
}

void LoadingScene::OnStart() {
    translator = Find<Translator>();
    // These strings must match the operation names registered in Describe.
    CallRepeating("SetRandomHint", 0, kHintSeconds);
    CallLater("StartLoading", kLoadDelay);
}

void LoadingScene::SetRandomHint() {
    const List<std::string> keys = Lines(kSpeakers[Random::Range(0, static_cast<int>(std::size(kSpeakers)))]);
    // With no usable line the previous tip stays.
    if (!keys.empty()) translator->Show(*hintText, Random::Pick(keys));
}

Sequence LoadingScene::StartLoading() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(kLevel);
    if (!load) co_return;
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReady) {
        // Scaled so that the ready mark, and not a progress of 1, fills the slider: half of kReady
        // shows 0.5.
        loadingSlider->SetValue(load->progress / SceneLoad::kReady);
        co_await NextFrame();
    }
    loadingSlider->SetValue(1);
    load->allowActivation = true;
    Log::Info("Scene loaded successfully!");
}

}  // namespace tiptoe
