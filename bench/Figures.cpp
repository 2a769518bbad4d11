#include <benchmark/benchmark.h>

#include "app/Types.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

/// A frame of both parents between a walk and a run, which is the most clips they ever mix.
void PoseParents(benchmark::State& state) {
    Run run(GameTypes(), {.extraFiles = {{"scenes/Parents.yaml", "[{ prefab: MomFigure }, { prefab: DadFigure }]"}}});
    run.Open("Parents");
    for (Animator* animator : FindAll<Animator>()) {
        if (animator->HasParameter("MovementSpeed")) animator->SetFloat("MovementSpeed", 0.7f);
    }
    for (auto _ : state) run.Frame(1.f / 60);
}

BENCHMARK(PoseParents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tiptoe
