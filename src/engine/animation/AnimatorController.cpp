/*
 * Reads a written animator into parameters and layers, with names resolved to indices so that
 * playing needs no lookups by text. Read declares every parameter first, then has a LayerReader
 * turn "states" and, if present, "overlay" into one layer each. Conditions are split into
 * alternatives, each a transition, and those into tests. Unknown names are reported through the
 * Reader.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/describe/Type.h"

namespace tiptoe {
namespace {

using Controller = AnimatorController;
using Kind = Controller::Parameter::Kind;

// In seconds, for a written state that gives no fade; a state built in code starts with 0 instead.
constexpr float kUsualFade = 0.25f;

// A state as it is written. The fields kept as Node need the parameters or the other states' names
// before they can be resolved, which LayerReader does.
struct WrittenState {
    static void Describe(Type<WrittenState>& type) {
        type.Field("clip", &WrittenState::clip)
            .Field("blend", &WrittenState::blend)
            .Field("clips", &WrittenState::clips);
        type.Field("speed", &WrittenState::speed).Field("fade", &WrittenState::fade);
        type.Field("trigger", &WrittenState::trigger).Field("when", &WrittenState::when);
        type.Field("until", &WrittenState::until).Field("exits", &WrittenState::exits);
    }

    Asset<Clip> clip;
    Node blend, clips, speed, trigger, when, until, exits;
    float fade = kUsualFade;
};

struct WrittenController {
    static void Describe(Type<WrittenController>& type) {
        type.Field("floats", &WrittenController::floats).Field("bools", &WrittenController::bools);
        type.Field("triggers", &WrittenController::triggers);
        type.Field("states", &WrittenController::states).Field("overlay", &WrittenController::overlay);
    }

    NameMap<float> floats;
    NameMap<bool> bools;
    std::vector<std::string> triggers;
    Node states, overlay;
};

// The pieces are views into text, which must outlive them. "end or isMovement" split at " or "
// gives "end" and "isMovement"; text without the word comes back as one piece. The spaces in the
// word keep a name such as "Forward" whole.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view word) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(word)) != text.npos; text.remove_prefix(at + word.size())) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

// Several states may share a trigger, which is then declared once. A name already declared as a
// float or a bool keeps that kind.
void DeclareTrigger(Controller& controller, const std::string& name) {
    if (controller.FindParameter(name) == Controller::kNone) controller.parameters.push_back({name, Kind::Trigger});
}

/// Turns one map of states into a layer.
class LayerReader {
public:
    // The controller must already hold all its parameters, since tests store their indices.
    LayerReader(const Controller& controller, Reader& reader) : controller(controller), reader(reader) {}

    Controller::Layer Read(const Node& states) {
        // All names go in before any state is read, so an exit can lead to a state further down.
        // It also keeps the reference that ReadState holds valid, as the list no longer grows.
        for (const auto& entry : states.Entries()) layer.states.push_back({entry.key});
        for (const auto& [name, state] : states.Entries()) ReadState(layer.FindState(name), state);
        return std::move(layer);
    }

private:
    void ReadState(int index, const Node& node) {
        Controller::State& state = layer.states[index];
        const auto written = reader.Read<WrittenState>(node);
        state.fade = written.fade;
        if (written.clip) state.motions.push_back({0, written.clip});
        if (!written.blend.IsNull()) ReadBlend(state, written);

        // A number is a fixed speed; other text names the parameter that supplies the speed each
        // frame.
        if (ParseNumber(written.speed.Text())) {
            reader.Read(written.speed, state.speed);
        } else if (!written.speed.IsNull()) {
            state.speedParameter = Parameter(written.speed.Text(), written.speed);
        }

        // A trigger and a "when" lead here from any state, while "until" leads from this state
        // back to the first one, index 0. DueTransition takes the first that holds, so "until"
        // wins over the exits read after it.
        ReadCondition(written.trigger, index, layer.fromAnyState);
        ReadCondition(written.when, index, layer.fromAnyState);
        ReadCondition(written.until, 0, state.exits);
        for (const auto& [name, condition] : written.exits.Entries()) {
            const int to = layer.FindState(name);
            if (to == Controller::kNone) reader.Mistake(condition, "there is no state \"" + name + "\" to exit to");
            if (to != Controller::kNone) ReadCondition(condition, to, state.exits);
        }
    }

    void ReadBlend(Controller::State& state, const WrittenState& written) {
        state.blendParameter = Parameter(written.blend.Text(), written.blend);
        if (!written.clips.IsMap()) reader.Mistake(written.blend, "a blend needs clips: a map from paces to clips");
        for (const auto& [pace, node] : written.clips.Entries()) {
            // The pace is a map key, so it is wrapped in a node with the clip's place, where a bad
            // number can then be reported.
            const auto value = reader.Read<float>(Node::MakeText(pace, node.Where()));
            if (const auto clip = reader.Read<Asset<Clip>>(node)) state.motions.push_back({value, clip});
        }
        // MixOf walks upwards through the paces and relies on this order.
        std::ranges::sort(state.motions, {}, &Controller::Motion::pace);
    }

    /// "Kick", "end or isMovement", "not Sleep and Speed > 0.1": one transition for each alternative.
    void ReadCondition(const Node& node, int to, std::vector<Controller::Transition>& transitions) {
        if (node.IsNull()) return;
        // Splitting at " or " first makes " and " bind tighter. "not Sleep and Speed > 0.1" gives
        // one transition with two tests: Sleep below 0.5 and Speed above 0.1.
        for (const std::string_view alternative : SplitAt(node.Text(), " or ")) {
            transitions.push_back({to});
            for (const auto test : SplitAt(alternative, " and "))
                transitions.back().tests.push_back(ReadTest(test, node));
        }
    }

    Controller::Test ReadTest(std::string_view text, const Node& node) {
        constexpr std::string_view kNot = "not ", kEnd = "end";
        // Plain "end" holds once the normalised time passes 1, that is after one full play; "end >
        // 0.8" holds from four fifths on.
        if (text == kEnd) return {Controller::kNone, true, 1};
        // Without a sign the threshold is the default 0.5, which lies between the 0 and 1 that
        // bools and triggers hold: "not Sleep" holds at 0, "Sleep" at 1.
        if (text.starts_with(kNot)) return {Parameter(text.substr(kNot.size()), node), false};
        const size_t sign = text.find_first_of("<>");
        if (sign == text.npos) return {Parameter(text, node)};
        const Node threshold = Node::MakeText(std::string(Trim(text.substr(sign + 1))), node.Where());
        const std::string_view name = Trim(text.substr(0, sign));
        return {name == kEnd ? Controller::kNone : Parameter(name, node), text[sign] == '>',
                reader.Read<float>(threshold)};
    }

    int Parameter(std::string_view name, const Node& node) {
        const int index = controller.FindParameter(name);
        if (index == Controller::kNone) reader.Mistake(node, "there is no parameter \"" + std::string(name) + "\"");
        return index;
    }

    const Controller& controller;
    Reader& reader;
    Controller::Layer layer;
};

// Returns the first match in list order, or kNone.
template <class T>
int IndexOfName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? Controller::kNone : static_cast<int>(found - list.begin());
}

}  // namespace

Asset<AnimatorController> AnimatorController::OfClip(const Asset<Clip>& clip) {
    auto controller = std::make_shared<AnimatorController>();
    // The state takes the clip's name and the default speed of 1, and has no transitions, so it is
    // never left by itself.
    controller->layers.emplace_back().states.push_back({clip.Name(), {{0, clip}}});
    return Asset(controller);
}

void AnimatorController::Read(const Node& node, Reader& reader) {
    const auto written = reader.Read<WrittenController>(node);
    // Returns before anything is filled in, so the controller has neither parameters nor layers.
    if (written.states.Entries().empty()) return reader.Mistake(node, "an animator needs at least one state");

    for (const auto& [name, value] : written.floats) parameters.push_back({name, Kind::Float, value});
    for (const auto& [name, value] : written.bools) parameters.push_back({name, Kind::Bool, value ? 1.f : 0.f});
    for (const std::string& name : written.triggers) DeclareTrigger(*this, name);
    // Triggers named by states need no separate declaration. Both maps are gone through before any
    // layer is read, because a condition in one may name a trigger that appears only in the other.
    for (const Node& states : {written.states, written.overlay}) {
        for (const auto& entry : states.Entries()) {
            if (const Node* trigger = entry.value.Find("trigger")) DeclareTrigger(*this, trigger->Text());
        }
    }
    for (const Node& states : {written.states, written.overlay}) {
        // A missing or empty overlay adds no layer.
        if (!states.Entries().empty()) layers.push_back(LayerReader(*this, reader).Read(states));
    }
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexOfName(parameters, name); }

int AnimatorController::Layer::FindState(std::string_view name) const { return IndexOfName(states, name); }

}  // namespace tiptoe
