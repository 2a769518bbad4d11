#include "engine/scene/Run.h"

#include "engine/math/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace tiptoe {
namespace {

Run* current = nullptr;

}  // namespace

void AddPhaseStep(Phase phase, std::function<void()> step) {
    Run::Current().steps[static_cast<size_t>(phase)].push_back(
        std::make_unique<std::function<void()>>(std::move(step)));
}

Run::Run(const TypeRegistry& types, RunOptions runOptions) : types(types), options(std::move(runOptions)) {
    if (current) throw std::logic_error("there is already a run");
    current = this;
    Faults::Reset();
    // Writes that a kill cut short leave temporary files, which go before anything reads the folder.
    if (!options.dataFolder.empty()) RemoveStaleTemporariesIn(options.dataFolder);
    // Made first, so that they are there for every other system's last moments.
    PerRun<Clock>();
    PerRun<Scheduler>();
    PerRun<World>();
    Random::Generator() = RandomGenerator(options.seed);
    Content::Open(options.contentFolder);
    for (const auto& [path, text] : options.extraFiles) Content::AddFile(path, text);
}

Run::~Run() {
    PerRun<World>().ClearEverything();
    detail::EndRun();
    Faults::ReportRepeats();
    current = nullptr;
}

Run& Run::Current() {
    if (!current) throw std::logic_error("there is no run");
    return *current;
}

bool Run::Open(std::string_view scene) {
    SceneLoader& loader = PerRun<SceneLoader>();
    if (!loader.Request(SceneLoader::Change::Replace, scene)) return false;
    loader.CarryOutRequests();
    return true;
}

void Run::Frame(float realSeconds) {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();
    PerRun<Clock>().Advance(realSeconds);
    scheduler.BeginFrame();

    RunPhase(Phase::Input);
    RunPhase(Phase::Pointers);
    world.StartNewcomers();
    RunPhysicsSteps();
    world.Dispatch(Moment::Update);
    scheduler.RunTimers();
    for (const Phase phase : {Phase::Tweens, Phase::Agents, Phase::Animators, Phase::Timelines}) RunPhase(phase);
    world.Dispatch(Moment::LateUpdate);
    for (const Phase phase : {Phase::Cameras, Phase::Particles, Phase::Audio, Phase::Layout}) RunPhase(phase);
    scheduler.RunEndOfFrameWaits();
    world.DestroyDoomed();
    // A scene that has just been built starts before it is first drawn, so that no frame shows it as it was written:
    // a phrase's key in place of its text, an empty list, a room not yet lit.
    if (PerRun<SceneLoader>().CarryOutRequests()) world.StartNewcomers();
    RunPhase(Phase::FrameEnd);
}

void Run::RunPhysicsSteps() {
    Clock& clock = PerRun<Clock>();
    const float frameDelta = std::exchange(clock.delta, clock.physicsStep);
    while (clock.TakePhysicsStep()) {
        PerRun<World>().Dispatch(Moment::PhysicsStep);
        RunPhase(Phase::Physics);
        PerRun<Scheduler>().RunPhysicsWaits();
    }
    clock.delta = frameDelta;
}

void Run::RunPhase(Phase phase) {
    const auto& phaseSteps = steps[static_cast<size_t>(phase)];
    for (size_t i = 0; i < phaseSteps.size(); ++i) {
        try {
            (*phaseSteps[i])();
        } catch (const std::exception& fault) {
            Faults::Report(fmt::format("fault in the phase {}", EnumName(phase)), fault.what());
        }
    }
}

void Run::CheckAssets() {
    Prefabs::ResourceTemplates();
    for (const Node& scene : Content::Yaml("project.yaml")["scenes"].Items()) {
        if (!Scenes::Exists(scene.Text())) Reader().Expected(scene, "the name of a scene");
    }
    for (const auto check : types.Checks()) check();
}

void Run::CheckScene() {
    for (Component* component : FindAll<Component>(true)) {
        component->Guarded("OnCheckContent", [component] { component->OnCheckContent(); });
    }
}

}  // namespace tiptoe
