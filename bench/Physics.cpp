// What the physical world of a house costs: 1500 colliders, 40 zones and 30 items at rest.

#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include "app/Types.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

constexpr const char* kHouse = R"(
- { name: Floor, position: [25, -0.5, 15], BoxCollider: { size: [60, 1, 40] } }
- { for: { x: 50, z: 30 }, name: Post, position: [$x, 0.5, $z], BoxCollider: { size: [0.2, 1, 0.2] } }
- { for: { x: 8, z: 5 }, name: Zone, layer: IgnoreRaycast, position: [$(x * 6), 1, $(z * 6)],
    BoxCollider: { size: [6, 3, 6], isTrigger: true } }
- { for: { x: 30 }, name: Item, layer: Items, position: [$x, 1.05, 7], BoxCollider: { size: 0.1 }, Rigidbody: }
- { for: { z: 3 }, name: Parent, tag: Parent, layer: Npc, position: [5, 0.9, $(z + 10.5)], CapsuleCollider: { radius: 0.25 } }
- { name: Child, layer: Player, position: [5, 0.7, 4.5], CharacterController: { radius: 0.25, height: 1.35 } }
)";

/// One iteration is `act`, given a number that swings between -1 and 1, and a frame as long as a physics step.
template <class Act>
void MeasureSteps(benchmark::State& state, Act makeAct) {
    constexpr int kSettlingSteps = 500;
    Run run(GameTypes(), {.extraFiles = {{"scenes/House.yaml", kHouse}}});
    run.Open("House");
    const auto act = makeAct();
    const auto step = [&] {
        act(std::sin(Time::Now()));
        run.Frame(Time::kPhysicsStep);
    };
    for (int i = 0; i < kSettlingSteps; ++i) step();
    for (auto _ : state) step();
}

void PhysicsQuiet(benchmark::State& state) {
    MeasureSteps(state, [] { return [](float) {}; });
}

/// Three parents and the player walk from zone to zone.
void PhysicsWalking(benchmark::State& state) {
    MeasureSteps(state, [] {
        return [parents = FindAllWithTag("Parent"), child = Find<CharacterController>()](float swing) {
            for (Object* parent : parents) parent->SetPosition(parent->Position() + kRight * swing * 0.04f);
            child->Move(Vec3(swing, -1, 0) * 0.04f);
        };
    });
}

/// One line of sight across the house.
void PhysicsRay(benchmark::State& state) {
    MeasureSteps(state, [] {
        return [](float swing) { benchmark::DoNotOptimize(Physics::Raycast({25.5f, 0.8f, 0.5f}, {swing, 0, 1}, 20)); };
    });
}

BENCHMARK(PhysicsQuiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsRay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe
