// What the house costs: to load, to play, and to draw. The goals: HouseLoad 2 s and 400 MB, and the budget in
// Scenes.h, which every other scene keeps too.

#include <sys/resource.h>

#include "Scenes.h"
#include "app/Types.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Run.h"
#include "flow/GameManager.h"

namespace tiptoe {

bool StartPlaying(Run& run) {
    if (!run.Open("GamePlay")) return false;
    Play(run, 3);
    GameManager::instance->PressToStart();
    Play(run, 40);
    return true;
}

namespace {

void HouseLoad(benchmark::State& state) {
    for (auto _ : state) {
        Run run(GameTypes(), {});
        WithoutAds();
        run.Open("GamePlay");
        run.Frame(kBenchFrame);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The process's peak, so run this one alone.
    state.counters["rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// In the timed frames the mother runs at the player across the yard, and is put back whenever she comes near.
constexpr Vec3 kPlayerAt{-5, 0.7f, -6}, kMomFrom{3, 0, -6};
constexpr float kNear = 3;

void StartChase(Run& run) {
    Object& mark = Object::Create("Mark");
    mark.SetPosition(kPlayerAt);
    PlayerState::Instance()->TeleportFpControllerTo(mark);
    Play(run, 1);
    Mom& mom = *Mom::Instance();
    mom.agent->Warp(kMomFrom);
    mom.Owner().SetRotation(LookRotation(Flat(kPlayerAt - kMomFrom)));
    mom.Enter(Role::Chase);
}

const char* KeepChasing() {
    Mom& mom = *Mom::Instance();
    if (mom.distanceToPlayer < kNear) mom.agent->Warp(kMomFrom);
    return mom.isChasingPlayer ? nullptr : "the chase has ended";
}

// Where a player sees the most of the house at once: the whole front from the street, its long sides from the yard's
// corners, the rooms behind their windows from the back garden and the pond, the corridor, and the yard from the
// roof's ridge.
const bool kHouse = RegisterScene({
    .name = "House",
    .enter = StartPlaying,
    .views = {{"yard corner", {-9, 1.3f, -9}, {0.6f, 0, 1}},
              {"street", {0, 1.3f, -9}, {0, -0.05f, 1}},
              {"garage corner", {15, 1.3f, -8}, {-0.8f, 0, 1}},
              {"back garden", {-3, 1.3f, 22}, {0.4f, -0.05f, -1}},
              {"pond", {-14, 1.3f, 23}, {1, 0, -0.7f}},
              {"corridor", {-6.5f, 1.3f, 5.5f}, {1, 0, 0}},
              {"livingroom", {6.5f, 1.3f, 1}, {-1, 0, 0.9f}},
              {"roof ridge", {0, 7, 5.5f}, {0.3f, -0.35f, -1}}},
    .readyFrames = StartChase,
    .keepFrames = KeepChasing,
});

/// The creature roams its level with its legs' pool warm. Its footfalls and its paths are what allocates.
void CreatureFrame(benchmark::State& state) {
    Run run(GameTypes(), {});
    WithoutAds();
    run.Open("Level_Backrooms");
    Play(run, 8);
    const size_t before = Allocations();
    size_t quietFrames = 0;
    for (auto _ : state) {
        const size_t atStart = Allocations();
        run.Frame(kBenchFrame);
        quietFrames += Allocations() == atStart;
    }
    state.counters["allocs"] = {static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations};
    state.counters["quiet"] = {static_cast<double>(quietFrames), benchmark::Counter::kAvgIterations};
}

BENCHMARK(CreatureFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(HouseLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tiptoe
