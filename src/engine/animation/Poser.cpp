#include "engine/animation/Poser.h"

#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

struct Posers {
    Posers() {
        AddPhaseStep(Phase::Animators, [this] { Step(); });
    }

    void Step() {
        // A clip's event may switch posers on and off, so the lists only grow until the pass is over.
        for (auto& running : stages) {
            for (size_t i = 0; i < running.size(); ++i) {
                if (Poser* poser = running[i]) poser->Guarded("animation", [poser] { poser->OnPose(); });
            }
            std::erase(running, nullptr);
        }
    }

    std::vector<Poser*>& In(Poser::Stage stage) { return stages[static_cast<size_t>(stage)]; }

    std::array<std::vector<Poser*>, static_cast<size_t>(Poser::Stage::Count)> stages;
};

}  // namespace

void Poser::OnEnable() { PerRun<Posers>().In(stage).push_back(this); }

void Poser::OnDisable() { std::ranges::replace(PerRun<Posers>().In(stage), this, nullptr); }

}  // namespace tiptoe
