// What the engine adds to the bare cost of calling components, and what things that do nothing cost it.
// Dispatch should take at most twice as long as DispatchBare, and DispatchIdle at most 1.25 times as long as Dispatch.

#include <benchmark/benchmark.h>

#include <random>

#include "app/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

constexpr int kCalls = 10'000;
constexpr int kKinds = 4;
constexpr int kIdleObjects = 100'000;
constexpr int kSleepers = 10'000;
constexpr float kFrame = 1.f / 60;

struct Bare {
    virtual ~Bare() = default;
    virtual void OnUpdate() = 0;
};

template <class Base, unsigned step>
struct Counter : Base {
    void OnUpdate() override { count += step; }
    unsigned count = 0;
};

struct Idler : Component {
    Sequence Sleep() { co_await Seconds(1e9f); }
};

/// Calls `make` with a tag of each counter's type: four types, shuffled the same way every time.
template <class Base, class Make>
void MakeCounters(Make make) {
    std::mt19937 random(1);
    for (int i = 0; i < kCalls; ++i) {
        switch (random() % kKinds) {
            case 0: make(std::type_identity<Counter<Base, 1>>()); break;
            case 1: make(std::type_identity<Counter<Base, 2>>()); break;
            case 2: make(std::type_identity<Counter<Base, 3>>()); break;
            default: make(std::type_identity<Counter<Base, 4>>());
        }
    }
}

void DispatchBare(benchmark::State& state) {
    std::vector<std::unique_ptr<Bare>> counters;
    MakeCounters<Bare>([&]<class T>(std::type_identity<T>) { counters.push_back(std::make_unique<T>()); });
    for (auto _ : state) {
        for (const auto& counter : counters) counter->OnUpdate();
        benchmark::ClobberMemory();
    }
}

void MeasureFrames(benchmark::State& state, int idleObjects, int sleepers) {
    Run run(GameTypes(), {.extraFiles = {{"scenes/Empty.yaml", "[]"}}});
    run.Open("Empty");
    int made = 0;
    // The idle are made in between the busy, as in a real scene.
    MakeCounters<Component>([&]<class T>(std::type_identity<T>) {
        Object::Create("Counter").Add<T>();
        for (int i = 0; i < idleObjects / kCalls; ++i) {
            Idler& idler = Object::Create("Idle").Add<Idler>();
            if (i == 0 && made++ < sleepers) idler.StartSequence(idler.Sleep());
        }
    });
    run.Frame(kFrame);
    for (auto _ : state) run.Frame(kFrame);
}

void Dispatch(benchmark::State& state) { MeasureFrames(state, 0, 0); }
void DispatchIdle(benchmark::State& state) { MeasureFrames(state, kIdleObjects, kSleepers); }

BENCHMARK(DispatchBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dispatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(DispatchIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe
