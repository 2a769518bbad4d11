// Walking and looking, by the player's own controls.

#include "Condition.h"
#include "Journey.h"
#include "Targets.h"
#include "Verbs.h"

namespace tiptoe::playtest {
namespace {

/// An object, or else a point.
struct Goal {
    explicit Goal(Words& words) {
        if (words.AtNumber()) {
            point = words.Triple("a point");
        } else {
            object = ObjectNamed(words.Text("an object or a point"));
            point = object->Position();
        }
    }
    Vec3 Position() const { return object ? object->Position() : point; }

    Ref<Object> object;
    Vec3 point{0};
};

void TakePosture(Pilot& pilot, Words& words) {
    if (words.Accept("crouching")) {
        pilot.SetCrouching(true);
    } else if (words.Accept("standing")) {
        pilot.SetCrouching(false);
    } else if (words.Accept("running")) {
        pilot.SetCrouching(false);
        pilot.SetRunning(true);
    }
}

/// Takes the hands off the controls however the walk ends, so that no finger stays on the stick after a failure for
/// whatever comes next.
template <class Walk>
void LettingGoAfter(Pilot& pilot, const Walk& walk) {
    try {
        walk();
    } catch (const Failure&) {
        pilot.LetGo();
        throw;
    }
    pilot.LetGo();
}

void Go(Game& game, Words& words) {
    Pilot pilot(game);
    if (const std::string_view why = pilot.WhyFrozen(); !why.empty()) throw Failure("{}", why);
    const bool straight = words.Accept("straight");
    const Goal goal(words);
    TakePosture(pilot, words);
    // Until he must stop short, and fails when he arrives first; unless he may stop short.
    const bool mustStop = words.Accept("until");
    const Condition until = mustStop || words.Accept("unless") ? ParseCondition(game, words) : Condition();

    Journey::Plan plan;
    plan.goal = [&] { return goal.Position(); };
    plan.findWay = [&] {
        if (straight) return Way{goal.Position()};
        return goal.object ? WayTo(pilot, *goal.object) : WayTo(pilot, goal.point);
    };
    plan.isDone = [&] { return until && until().holds; };
    plan.copes = !straight;
    if (words.Accept("within")) plan.seconds = words.Seconds();
    words.ExpectEnd();

    LettingGoAfter(pilot, [&] {
        Journey(pilot, plan).Walk();
        if (mustStop && !until().holds) throw Failure("he has arrived, but {}", until().finding);
    });
}

void Face(Game& game, Words& words) {
    Pilot pilot(game);
    const Goal goal(words);
    LettingGoAfter(
        pilot, [&] { pilot.Face([&] { return goal.object ? AimPoint(*goal.object, pilot.Eyes()) : goal.point; }); });
}

// Neither touches the look area or the stick, so there is nothing to let go of.
void Use(Game& game, Words& words) {
    words.ExpectEnd();
    Pilot(game).Use();
}

void Slot(Game& game, Words& words) {
    const int slot = words.Whole("a slot");
    words.ExpectEnd();
    Pilot(game).ChooseSlot(slot);
}

}  // namespace

VerbList WalkVerbs() {
    return {
        {"go",
         "[straight] (OBJECT | X Y Z) [running | crouching | standing] [until | unless CONDITION] [within SECONDS]",
         Go},
        {"face", "OBJECT | X Y Z", Face},
        {"use", "", Use},
        {"slot", "N", Slot},
    };
}

}  // namespace tiptoe::playtest
