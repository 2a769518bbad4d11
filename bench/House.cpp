// What the whole game costs. The goals: HouseFrame at most five times DispatchBare and under one allocation a frame;
// HouseDraw 30 frames a second on a software driver and at most 300 draws; HouseLoad 2 s and 400 MB.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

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

/// A place the player can stand, and where he looks from there.
struct View {
    const char* name;
    Vec3 eye, toward;
};

/// Where a player sees the most of the house at once: the whole front from the street, its long sides from the yard's
/// corners, the rooms behind their windows from the back garden and the pond, the corridor, and the yard from the
/// roof's ridge.
constexpr View kCandidateViews[] = {
    {"yard corner", {-9, 1.3f, -9}, {0.6f, 0, 1}},    {"street", {0, 1.3f, -9}, {0, -0.05f, 1}},
    {"garage corner", {15, 1.3f, -8}, {-0.8f, 0, 1}}, {"back garden", {-3, 1.3f, 22}, {0.4f, -0.05f, -1}},
    {"pond", {-14, 1.3f, 23}, {1, 0, -0.7f}},         {"corridor", {-6.5f, 1.3f, 5.5f}, {1, 0, 0}},
    {"livingroom", {6.5f, 1.3f, 1}, {-1, 0, 0.9f}},   {"roof ridge", {0, 7, 5.5f}, {0.3f, -0.35f, -1}},
};

/// Seconds of processor time the whole process has used, the driver's threads included.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Draws a view of the house at 1280x720 and the lowest quality. Without a view, the busiest of the candidates, by
/// draws and then by triangles. With BENCH_SHOTS set to a folder, the picture of the view is saved there.
void DrawHouse(benchmark::State& state, const View* view) {
    Run run(GameTypes(), {});
    StartPlaying(run);
    Device::Current().screenWidth = 1280;
    Device::Current().screenHeight = 720;
    OffscreenContext context(1280, 720);
    FrameDrawer drawer;
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    const auto draw = [&] {
        drawer.Draw();
        // Reading a pixel waits for the driver.
        benchmark::DoNotOptimize(ReadScreen(1, 1));
    };
    const auto look = [](const View& view) { Camera::Main()->Owner().SetPose(view.eye, LookRotation(view.toward)); };
    if (!view) {
        DrawCounts most;
        for (const View& candidate : kCandidateViews) {
            look(candidate);
            draw();
            const DrawCounts counts = DrawCounts::Current();
            if (!view || std::pair(counts.draws, counts.triangles) > std::pair(most.draws, most.triangles)) {
                view = &candidate;
                most = counts;
            }
        }
    }
    look(*view);
    draw();
    if (const char* shots = std::getenv("BENCH_SHOTS"))
        ReadScreen(1280, 720).SavePng(std::filesystem::path(shots) / fmt::format("{}.png", view->name));
    const double processBefore = ProcessSeconds();
    std::chrono::duration<double, std::milli> issuing{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawer.Draw();
        issuing += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(ReadScreen(1, 1));
    }
    state.SetLabel(view->name);
    state.counters["draws"] = DrawCounts::Current().draws;
    state.counters["triangles"] = DrawCounts::Current().triangles;
    // The driver draws on threads of its own, which the benchmark's own CPU time leaves out.
    // How long the draw calls keep the main thread, which is most of the frame if something makes it wait for the
    // driver.
    state.counters["issue_ms"] = {issuing.count(), benchmark::Counter::kAvgIterations};
    state.counters["process_cpu_ms"] = {(ProcessSeconds() - processBefore) * 1000, benchmark::Counter::kAvgIterations};
}

void HouseDraw(benchmark::State& state) { DrawHouse(state, nullptr); }

/// Each candidate view in turn, to see which one costs what.
void HouseDrawEach(benchmark::State& state) { DrawHouse(state, &kCandidateViews[state.range(0)]); }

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
BENCHMARK(HouseDrawEach)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, std::size(kCandidateViews) - 1);

}  // namespace
}  // namespace tiptoe
