// What the whole game costs. The goals: HouseFrame at most five times DispatchBare and under one allocation a frame;
// HouseDraw 30 frames a second on a software driver and at most 300 draws; HouseLoad 2 s and 400 MB.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/FrameDrawer.h"
#include "app/Types.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "core/gameflow/GameManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Device.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/gpu/GpuMesh.h"
#include "engine/scene/Run.h"

namespace {
thread_local size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace tiptoe {
namespace {

constexpr float kFrame = 1.f / 60;

void Play(Run& run, float seconds) {
    for (float played = 0; played < seconds; played += kFrame) run.Frame(kFrame);
}

/// Opens the house and plays through the opening.
void StartPlaying(Run& run) {
    run.Open("GamePlay");
    Play(run, 3);
    GameManager::instance->PressToStart();
    Play(run, 40);
}

void HouseLoad(benchmark::State& state) {
    for (auto _ : state) {
        Run run(GameTypes(), {});
        run.Open("GamePlay");
        run.Frame(kFrame);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The process's peak, so run this one alone.
    state.counters["rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The mother runs at the player across the yard, and is put back whenever she comes near.
void HouseFrame(benchmark::State& state) {
    constexpr Vec3 kPlayerAt{-5, 0.7f, -6}, kMomFrom{3, 0, -6};
    constexpr float kNear = 3;
    Run run(GameTypes(), {});
    StartPlaying(run);
    Object& mark = Object::Create("Mark");
    mark.SetPosition(kPlayerAt);
    PlayerState::Instance()->TeleportFpControllerTo(mark);
    Play(run, 1);

    Mom& mom = *Mom::Instance();
    mom.agent->Warp(kMomFrom);
    mom.Owner().SetRotation(LookRotation(Flat(kPlayerAt - kMomFrom)));
    mom.Enter(Role::Chase);
    const size_t before = allocations;
    for (auto _ : state) {
        run.Frame(kFrame);
        if (mom.distanceToPlayer < kNear) mom.agent->Warp(kMomFrom);
        if (!mom.isChasingPlayer) state.SkipWithError("the chase has ended");
    }
    state.counters["allocs"] = {static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations};
}

/// From the yard's corner, with the house, its rooms behind their windows and the outbuildings in view.
void HouseDraw(benchmark::State& state) {
    Run run(GameTypes(), {});
    StartPlaying(run);
    const Device& device = Device::Current();
    OffscreenContext context(device.screenWidth, device.screenHeight);
    FrameDrawer drawer;
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    Camera::Main()->Owner().SetPose({-9, 1.3f, -9}, LookRotation({0.6f, 0, 1}));
    const auto draw = [&] {
        drawer.Draw();
        // Reading a pixel waits for the driver.
        benchmark::DoNotOptimize(ReadScreen(1, 1));
    };
    draw();
    for (auto _ : state) draw();
    state.counters["draws"] = DrawCounts::Current().draws;
}

/// The creature roams its level with its legs' pool warm. Its footfalls and its paths are what allocates.
void CreatureFrame(benchmark::State& state) {
    Run run(GameTypes(), {});
    run.Open("Level_Backrooms");
    Play(run, 8);
    const size_t before = allocations;
    size_t quietFrames = 0;
    for (auto _ : state) {
        const size_t atStart = allocations;
        run.Frame(kFrame);
        quietFrames += allocations == atStart;
    }
    state.counters["allocs"] = {static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations};
    state.counters["quiet"] = {static_cast<double>(quietFrames), benchmark::Counter::kAvgIterations};
}

BENCHMARK(CreatureFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(HouseLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(HouseFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HouseDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tiptoe
