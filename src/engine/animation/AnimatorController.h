#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/Asset.h"

namespace tiptoe {

/// The states and transitions that an Animator runs. See docs/engine/animation.md.
class AnimatorController {
public:
    static constexpr std::string_view kFolder = "animation/animators";
    static constexpr int kNone = -1;

    struct Parameter {
        enum class Kind { Float, Bool, Trigger };
        std::string name;
        Kind kind;
        float initial = 0;
    };

    /// A parameter, or with kNone the state's normalised time, against a threshold.
    struct Test {
        int parameter = kNone;
        bool above = true;
        float threshold = 0.5f;
    };

    /// Taken when all its tests hold, which uses up the triggers among them.
    struct Transition {
        int to;
        std::vector<Test> tests;
    };

    /// A clip, and in a blend the pace at which it looks right when played at its own speed.
    struct Motion {
        float pace = 0;
        Asset<Clip> clip;
    };

    struct State {
        std::string name;
        /// In order of pace; none for a state that leaves the pose alone.
        std::vector<Motion> motions;
        int blendParameter = kNone, speedParameter = kNone;
        float speed = 1;
        /// Seconds over which the pose before it gives way.
        float fade = 0;
        std::vector<Transition> exits;
    };

    /// The first state is where it starts. A layer overrides the channels that its clips key.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;

        int FindState(std::string_view name) const;
    };

    /// One that does nothing but play the clip.
    static Asset<AnimatorController> OfClip(const Asset<Clip>& clip);

    void Read(const Node& node, Reader& reader);
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace tiptoe
