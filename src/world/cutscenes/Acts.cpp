/*
 * Marks the chosen act among three labels and opens its level behind a fade. SetAct starts the
 * cover and stores the scene name; a second later LoadSceneAsync reads that name and follows the
 * load frame by frame until it is done.
 */
#include "world/cutscenes/Acts.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "world/cutscenes/Fading.h"

namespace tiptoe {
namespace {

constexpr std::array kLevels{"Level_A", "Level_B", "Level_C"};
constexpr Color kChosen{1, 0.858f, 0, 1}, kNotChosen{1, 1, 1, 1};

}  // namespace

void Acts::Describe(Type<Acts>& type) {
    type.Field("act1", &Acts::act1).Field("act2", &Acts::act2).Field("act3", &Acts::act3);
    type.Field("currentSceneAct", &Acts::currentSceneAct).Field("sceneName", &Acts::sceneName);
    type.Operation("SetAct", &Acts::SetAct).Operation("LoadSceneAsync", &Acts::LoadSceneAsync);
}

void Acts::SetAct(int number) {
    if (number == currentSceneAct || number < 1 || number > std::ssize(kLevels)) return;
    int act = 0;
    for (const Ref<Text>& label : {act1, act2, act3}) label->SetColor(++act == number ? kChosen : kNotChosen);
    Fading::Instance()->DoFadingDo();
    // Number 2 gives index 1, Level_B. The name is stored before the delayed call, which takes no
    // argument and reads it from the member.
    sceneName = kLevels[number - 1];
    CallLater("LoadSceneAsync", 1);
}

Sequence Acts::LoadSceneAsync() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName);
    // No load was started, so there is nothing to wait for.
    if (!load) co_return;
    while (!load->isDone) {
        Log::Info("Loading progress: {}", load->progress);
        co_await NextFrame();
    }
    Log::Info("Scene loaded");
}

}  // namespace tiptoe
