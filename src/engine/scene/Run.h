#pragma once

#include <filesystem>
#include <functional>

#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

/// Where in a frame an engine system does its work, in order.
enum class Phase {
    Input,
    Pointers,
    // OnStart of newcomers; then for every physics step OnPhysicsStep and
    Physics,
    // OnUpdate, delayed calls and sequences
    Tweens,
    Agents,
    Animators,
    Timelines,
    // OnLateUpdate
    Cameras,
    Particles,
    Audio,
    Layout,
    // end-of-frame waits, destruction, scene loads
    FrameEnd,
    Count
};

/// Has `step` called in that phase for the rest of the run. A system does this in its constructor, which PerRun
/// calls when the system is first needed.
void AddPhaseStep(Phase phase, std::function<void()> step);

struct RunOptions {
    std::filesystem::path contentFolder = Content::DefaultFolder();
    /// Content files held in memory, laid over the folder's.
    NameMap<std::string> extraFiles;
    /// Where preferences and saves go; with none they are kept nowhere.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
};

/// One life of the game, from start to quit. There is one at a time, and the next starts with nothing left over.
class Run {
public:
    Run(const TypeRegistry& types, RunOptions options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    static Run& Current();
    const TypeRegistry& Types() const { return types; }
    const RunOptions& Options() const { return options; }

    /// Loads a scene at once; for use between frames. False when there is no such scene.
    bool Open(std::string_view scene);
    /// Plays one frame. Drawing is left to the caller.
    void Frame(float realSeconds);

    /// Loads every asset and resource, and runs the registered checks. Mistakes() has what they found.
    void CheckAssets();
    /// Has every component of the loaded scenes check itself.
    void CheckScene();

private:
    friend void AddPhaseStep(Phase, std::function<void()>);
    void RunPhase(Phase phase);
    void RunPhysicsSteps();

    const TypeRegistry& types;
    RunOptions options;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<size_t>(Phase::Count)> steps;
};

}  // namespace tiptoe
