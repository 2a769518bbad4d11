#include "Soak.h"

#include <random>

#include "Verbs.h"
#include "characters/parents/Parent.h"
#include "core/gameflow/GameManager.h"
#include "core/interactions/Interactable.h"
#include "core/inventory/Item.h"
#include "core/player/FP_Control.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Find.h"

namespace tiptoe::playtest {
namespace {

constexpr int kDifficulties = 6;
constexpr float kStuckAfter = 30, kFrozenAfter = 180, kLeastProgress = 0.3f, kBelowTheWorld = -20;
/// Whichever of these is on the screen gets the game going again.
constexpr std::string_view kWaysOn[] = {"Start", "Skip", "Skip Chore", "Skip Ending", "Revive", "Play Again", "Resume"};

/// Tells for how long something has stayed on one spot.
class Standstill {
public:
    float SecondsAt(Vec3 position, float now) {
        if (Distance(position, spot) > kLeastProgress) Restart(position, now);
        return now - since;
    }
    void Restart(Vec3 position, float now) {
        spot = position;
        since = now;
    }

private:
    Vec3 spot{0};
    float since = 0;
};

/// Looks over every frame. What it throws is no `Failure`, so that the player cannot shrug it off.
class Watchdog {
public:
    void Check(float now) {
        if (!GameManager::instance) return player.Restart({}, now);
        const Object& body = GameManager::instance->controller->Owner();
        CheckPlace(body);
        if (player.SecondsAt(body.Position(), now) > kFrozenAfter) Report(body, "is frozen");
        for (const Parent* parent : FindAll<Parent>()) CheckParent(*parent, now);
    }

private:
    [[noreturn]] static void Report(const Object& who, std::string_view what) {
        const Vec3 at = who.Position();
        throw std::runtime_error(fmt::format("{} {} at ({:.2f}, {:.2f}, {:.2f})", who.Name(), what, at.x, at.y, at.z));
    }

    static void CheckPlace(const Object& who) {
        if (!std::isfinite(Length(who.Position())) || who.Position().y < kBelowTheWorld)
            Report(who, "has left the world");
    }

    void CheckParent(const Parent& parent, float now) {
        CheckPlace(parent.Owner());
        if (!std::isfinite(parent.scaleDetection)) Report(parent.Owner(), "has a meter that is no number");
        const NavAgent& agent = *parent.agent;
        // One who hunts a player out of reach stands still by design.
        const bool isOnTheWay = parent.isGameStarted && Time::Scale() > 0 && !parent.isChasingPlayer &&
                                !parent.isNeedGetToLastPosPlayer && agent.IsEnabled() && !agent.IsStopped() &&
                                Distance(parent.Position(), agent.Destination()) > kLeastProgress;
        Standstill& standstill = parents[std::string(parent.Name())];
        if (!isOnTheWay) return standstill.Restart(parent.Position(), now);
        if (standstill.SecondsAt(parent.Position(), now) > kStuckAfter)
            Report(parent.Owner(), "is stuck in " + parent.StateName());
    }

    Standstill player;
    NameMap<Standstill> parents;
};

/// Plays by script lines, and minds none that fail: he is often caught or out of reach.
class RandomPlayer {
public:
    RandomPlayer(Game& game, uint64_t seed) : game(game), random(seed) {}

    void Begin() {
        Try(fmt::format("pref Difficulty {}", Below(kDifficulties)));
        game.Open("GamePlay");
    }

    void Act() {
        for (const std::string_view button : kWaysOn) {
            if (!Try(fmt::format("expect visible \"{}\"", button))) continue;
            // While the mouse is captured, Enter stands in for a click.
            if (!Try(fmt::format("click \"{}\"", button))) Try("key Enter");
        }
        switch (Below(10)) {
            case 0:
            case 1:
            case 2: Use(FindAll<Interactable>()); break;
            case 3:
            case 4: Use(FindAll<Item>()); break;
            case 5: Try(fmt::format("key {}", 1 + Below(3))) && Try(Below(2) ? "key G" : "key G 1"); break;
            case 6: Try(Below(2) ? "key C" : "key Space"); break;
            case 7: Try("key Escape") && Try("wait 1") && Try("key Escape"); break;
            default:
                Try(fmt::format("look {} 0", Below(3600) - 1800));
                Try(fmt::format("key {} {}", Below(2) ? "W" : "W+LeftShift", 1 + Below(4)));
        }
        game.Play(0.3f);
    }

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<uint64_t>(limit)); }

    template <class Things>
    void Use(const Things& things) {
        if (things.empty()) return;
        const std::string name = things[Below(things.Count())]->Owner().Name();
        const char* pace = Below(3) == 0 ? "running" : "";
        Try(fmt::format("go \"{}\" {} within 25", name, pace)) && Try(fmt::format("face \"{}\"", name)) && Try("key E");
    }

    bool Try(const std::string& line) {
        Words words(line);
        try {
            VerbNamed(words.Text("a verb")).perform(game, words);
            return true;
        } catch (const Failure&) {
            game.FailOnFaults();
            return false;
        }
    }

    Game& game;
    std::mt19937_64 random;
};

}  // namespace

void Soak(Game& game, float minutes, uint64_t seed) {
    game.afterFrame = [&game, watchdog = Watchdog()]() mutable { watchdog.Check(game.SecondsPlayed()); };
    RandomPlayer player(game, seed);
    player.Begin();
    while (game.SecondsPlayed() < minutes * 60) player.Act();

    const auto count = [&game](std::string_view line) { return std::ranges::count(game.log, line); };
    fmt::print("{} chases, {} catches, {} checks\n", count("Chase Enter"), count("Catch Enter"), count("Check Enter"));
}

}  // namespace tiptoe::playtest
