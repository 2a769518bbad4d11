#include "Scenes.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/FrameDrawer.h"
#include "app/Types.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Run.h"
#include "monetisation/ads/AdsSettings.h"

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

void Play(Run& run, float seconds) {
    for (float played = 0; played < seconds; played += kBenchFrame) run.Frame(kBenchFrame);
}

size_t Allocations() { return allocations; }

void WithoutAds() { AdsSettings::Silence(DataFolder::Path()); }

namespace {

constexpr int kWidth = 1280, kHeight = 720;

/// Seconds of processor time the whole process has used, the driver's threads included.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void MeasureFrames(benchmark::State& state, const SceneBench& scene) {
    Run run(GameTypes(), {});
    WithoutAds();
    if (!scene.enter(run)) return state.SkipWithError("there is no such scene");
    if (scene.readyFrames) scene.readyFrames(run);
    const size_t before = allocations;
    for (auto _ : state) {
        run.Frame(kBenchFrame);
        if (const char* error = scene.keepFrames ? scene.keepFrames() : nullptr) state.SkipWithError(error);
    }
    state.counters["allocs"] = {static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations};
}

/// Draws a picture and waits for it. Returns how long the draw calls took. A profiler can count what this costs in
/// every thread, the driver's included, by collecting only within it.
[[gnu::noinline]] std::chrono::duration<double, std::milli> DrawTimed(FrameDrawer& drawer) {
    const auto start = std::chrono::steady_clock::now();
    drawer.Draw();
    const auto issued = std::chrono::steady_clock::now() - start;
    // Reading a pixel waits for the driver.
    benchmark::DoNotOptimize(ReadScreen(1, 1));
    return issued;
}

/// Draws the scene at 1280x720 and the lowest quality: from `view`, or else from the busiest of its views, by draws
/// and then by triangles. With BENCH_SHOTS set to a folder, the picture is saved there.
void MeasureDrawing(benchmark::State& state, const SceneBench& scene, const View* view) {
    Run run(GameTypes(), {});
    WithoutAds();
    if (!scene.enter(run)) return state.SkipWithError("there is no such scene");
    Device::Current().screenWidth = kWidth;
    Device::Current().screenHeight = kHeight;
    OffscreenContext context(kWidth, kHeight);
    FrameDrawer drawer;
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    const auto draw = [&] {
        drawer.Draw();
        // Reading a pixel waits for the driver.
        benchmark::DoNotOptimize(ReadScreen(1, 1));
    };
    Object& eye = scene.eye ? *scene.eye() : Camera::Main()->Owner();
    const auto look = [&eye](const View& view) { eye.SetPose(view.eye, LookRotation(view.toward)); };
    if (!view) {
        DrawCounts most;
        for (const View& candidate : scene.views) {
            look(candidate);
            draw();
            const DrawCounts counts = DrawCounts::Current();
            if (!view || std::pair(counts.draws, counts.triangles) > std::pair(most.draws, most.triangles)) {
                view = &candidate;
                most = counts;
            }
        }
    }
    if (view) look(*view);
    const std::string name = fmt::format("{} {}", scene.name, view ? view->name : "as it stands");
    draw();
    if (const char* shots = std::getenv("BENCH_SHOTS"))
        ReadScreen(kWidth, kHeight).SavePng(std::filesystem::path(shots) / (name + ".png"));
    const double processBefore = ProcessSeconds();
    std::chrono::duration<double, std::milli> issuing{0};
    for (auto _ : state) issuing += DrawTimed(drawer);
    state.SetLabel(name);
    state.counters["draws"] = DrawCounts::Current().draws;
    state.counters["triangles"] = DrawCounts::Current().triangles;
    // How long the draw calls keep the main thread, which is most of the frame if something makes it wait for the
    // driver.
    state.counters["issue_ms"] = {issuing.count(), benchmark::Counter::kAvgIterations};
    // The driver draws on threads of its own, which the benchmark's own CPU time leaves out.
    state.counters["process_cpu_ms"] = {(ProcessSeconds() - processBefore) * 1000, benchmark::Counter::kAvgIterations};
}

}  // namespace

bool RegisterScene(SceneBench description) {
    const auto scene = std::make_shared<const SceneBench>(std::move(description));
    benchmark::RegisterBenchmark((scene->name + "Frame").c_str(), [scene](benchmark::State& state) {
        MeasureFrames(state, *scene);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((scene->name + "Draw").c_str(),
                                 [scene](benchmark::State& state) { MeasureDrawing(state, *scene, nullptr); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (!scene->views.empty()) {
        benchmark::RegisterBenchmark(
            (scene->name + "DrawEach").c_str(),
            [scene](benchmark::State& state) { MeasureDrawing(state, *scene, &scene->views.at(state.range(0))); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->DenseRange(0, static_cast<int>(scene->views.size()) - 1);
    }
    return true;
}

}  // namespace tiptoe
