// The sweep: wherever a walker can get to with his own legs, from where he stands, by the real body and physics.

#include <deque>
#include <unordered_set>

#include "Targets.h"
#include "Verbs.h"
#include "core/interactions/InteractableBase.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Joystick.h"
#include "engine/base/PerRun.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"
#include "world/props/Carryable.h"

namespace tiptoe::playtest {
namespace {

constexpr float kFrame = 1.f / Game::kFrameRate;
/// Places he stands on count as one when they share a cell this wide and this high.
constexpr float kCell = 0.55f, kLayer = 0.3f;
constexpr int kDirections = 8, kStackDirections = 16;
/// Stacks stand this far apart along a wall.
constexpr float kStackSpacing = 2;
/// A walk goes on until it has covered this much, or for this long.
constexpr float kWalkDistance = 0.6f, kWalkTime = 0.6f;
/// A trial that has not come to stand by then is given up.
constexpr float kLongestTrial = 4;
/// How long he hops along.
constexpr float kHopTime = 1.8f;
/// How far a run and a jump can carry him, with room to spare: obstacles farther off are left to the next place.
constexpr float kJumpReach = 2.6f;
/// Higher than he can raise his feet, with room to spare.
constexpr float kJumpRise = 3;
constexpr int kEscapesShown = 12;

/// What the walker does in one trial.
struct Moves {
    float yaw = 0;
    bool forward = false, run = false, jump = false;
    /// Jump held all along, so that he jumps again at every landing.
    bool hop = false;

    std::string Name(bool crouched) const {
        const std::string how = hop    ? (run ? "running hops" : "hops")
                                : jump ? (run       ? "a run and a jump"
                                          : forward ? "a jump forward"
                                                    : "a jump on the spot")
                                       : (run ? "a run" : "a walk");
        return fmt::format("{}{} heading {:.0f}", crouched ? "crouched, " : "", how, std::fmod(yaw + 720, 360.f));
    }
};

struct Place {
    Vec3 origin{0};
    bool crouched = false;
};

struct Escape {
    Vec3 point{0};
    std::string how;
};

/// The rules of the level: where he is meant to be.
struct Rules {
    /// Where the middle of his body may go.
    std::vector<Bounds> keep;
    /// Ways out that are meant, such as a climbing volume: a trial that touches one ends there.
    std::vector<Bounds> meant;
    /// Beyond them there is no level at all.
    Bounds level;
    /// He may not stand with his feet higher than this.
    float highestFloor = kInfinity;
    bool stacks = false;
    /// Every lock counts as open, as for the edges of a level beyond its locked doors.
    bool keys = false;
    /// What stays shut all the same, such as the gates.
    std::vector<Object*> shut;
};

Bounds BoundsOf(Object& object) {
    Bounds bounds;
    for (Collider* collider : object.GetAllInChildren<Collider>(true)) bounds.Include(collider->WorldBounds());
    if (bounds.IsEmpty()) throw Failure("\"{}\" has no collider to take its bounds from", object.Name());
    return bounds;
}

Bounds ReadBox(Words& words) {
    if (!words.AtNumber()) return BoundsOf(ObjectNamed(words.Text("an object or a box")));
    const Vec3 a = words.Triple("a corner"), b = words.Triple("the other corner");
    return {glm::min(a, b), glm::max(a, b)};
}

class Sweeper {
public:
    Sweeper(Object& walker, Rules rules)
        : walker(walker),
          rules(std::move(rules)),
          body(walker.Require<FP_BodyBase>()),
          control(walker.Require<FP_ControlBase>()),
          controller(walker.Require<CharacterController>()),
          standingHeight(controller.Height()),
          crouchedHeight(std::max(body.crouchHeight, 2 * controller.Radius())),
          layers(Physics::LayersTouchedBy(walker.GetLayer())) {
        if (!body.mobileInputs.moveJoystick) throw Failure("{} has no move stick to be steered by", walker.Name());
        Object* knob = body.mobileInputs.moveJoystick->Owner().FindChild("Knob");
        stick = knob ? knob->Get<Widget>() : nullptr;
        if (!stick) throw Failure("{}'s move stick has no knob", walker.Name());
        runButton = body.mobileInputs.runButton.Get();
        jumpButton = body.mobileInputs.jumpButton.Get();
        if (!runButton || !jumpButton) throw Failure("{} lacks a run or a jump button", walker.Name());
        for (Collider* own : walker.GetAllInChildren<Collider>(true)) ownColliders.insert(own);
        if (body.IsCrouching() || standingHeight < crouchedHeight + 0.1f) {
            throw Failure("{} is crouching: stand him up and give his body time to rise first", walker.Name());
        }
    }

    /// Everywhere he gets to from where he stands now.
    void FromHere() {
        control.enableController = true;
        control.enableMobileInput = true;
        control.move = control.run = control.jump = control.crouch = true;
        const Place start{walker.Position(), body.IsCrouching()};
        std::deque<Place> queue;
        Add(queue, seen, start, "", [](const Place&) { return true; });
        Add(queue, seen, {start.origin, !start.crouched}, "", [](const Place&) { return true; });
        Explore(queue, seen, [](const Place&) { return true; });
        fmt::print("sweep: {} places to stand reached from the start, {} frames played\n", stood.size(), framesPlayed);
    }

    /// Stacks every carryable thing against every wall he has stood by, and tries every way off the top.
    void FromStacks() {
        List<Carryable*> things = FindAll<Carryable>();
        std::erase_if(things, [this](Carryable* thing) {
            return !thing->Owner().IsActive() ||
                   (!rules.level.IsEmpty() && !rules.level.Contains(thing->Owner().Position()));
        });
        int high = 0;
        while ((high + 1) * (high + 2) / 2 <= static_cast<int>(things.size())) ++high;
        if (high < 1) {
            fmt::print("sweep: nothing to stack\n");
            return;
        }
        std::vector<std::pair<Vec3, Quat>> kept;
        for (Carryable* thing : things) kept.emplace_back(thing->Owner().Position(), thing->Owner().Rotation());

        std::unordered_set<uint64_t> sites;
        int tried = 0;
        const std::vector<Place> places = stood;
        for (const Place& place : places) {
            if (place.crouched) continue;
            const float feet = Feet(place.origin);
            for (int i = 0; i < kDirections; ++i) {
                const Vec3 ahead = Heading(i * 360.f / kDirections);
                const std::optional<RayHit> wall =
                    Physics::Raycast(Vec3(place.origin.x, feet + 0.45f, place.origin.z), ahead,
                                     controller.Radius() + 0.5f, layers, Triggers::Ignore);
                if (!wall || std::abs(wall->normal.y) > 0.3f || IsCarryable(*wall->collider)) continue;
                const Vec3 out = Normalized(Flat(wall->normal));
                const uint64_t key = Key(wall->point, kStackSpacing, 0.5f, Octant(out));
                if (!sites.insert(key).second) continue;
                for (int side : {0, -1, 1})
                    tried += Stack(things, high, Vec3(wall->point.x, feet, wall->point.z), out, side);
            }
        }
        for (size_t i = 0; i < things.size(); ++i) {
            things[i]->Owner().SetPosition(kept[i].first);
            things[i]->Owner().SetRotation(kept[i].second);
        }
        fmt::print("sweep: {} stacks of {} tried at {} walls, {} frames played\n", tried, things.size(), sites.size(),
                   framesPlayed);
    }

    /// Fails with what got out.
    void Judge() const {
        if (escapes.empty()) return;
        std::string what;
        for (size_t i = 0; i < escapes.size() && i < kEscapesShown; ++i) {
            what += fmt::format("\n  ({:.2f}, {:.2f}, {:.2f}) by {}", escapes[i].point.x, escapes[i].point.y,
                                escapes[i].point.z, escapes[i].how);
        }
        throw Failure("{} got out {} time(s) where nobody means him to:{}", walker.Name(), escapes.size(), what);
    }

private:
    using Worth = std::function<bool(const Place&)>;

    static Vec3 Heading(float yaw) { return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))}; }
    static int Octant(Vec3 direction) {
        return static_cast<int>(std::lround(Degrees(std::atan2(direction.x, direction.z)) / 45 + 8)) % 8;
    }
    static uint64_t Key(Vec3 point, float cell, float layer, int extra) {
        const auto at = [](float value, float size) { return static_cast<uint64_t>(std::floor(value / size) + 30000); };
        // Floors lie at the middle of a layer, not on its edge.
        return at(point.x, cell) | at(point.z, cell) << 16 | at(point.y + layer / 2, layer) << 32 |
               static_cast<uint64_t>(extra) << 48;
    }
    float Feet(Vec3 origin) const { return origin.y - standingHeight / 2; }

    bool IsCarryable(const Collider& collider) const { return collider.Owner().Get<Carryable>() != nullptr; }
    bool IsOnCarryable(Vec3 origin) const {
        const std::optional<RayHit> under = Physics::Raycast(origin, -kUp, standingHeight, layers, Triggers::Ignore);
        return under && IsCarryable(*under->collider);
    }

    void Explore(std::deque<Place>& queue, std::unordered_set<uint64_t>& known, const Worth& worth) {
        while (!queue.empty()) {
            const Place from = queue.front();
            queue.pop_front();
            for (int i = 0; i < kDirections; ++i) {
                const float yaw = i * 360.f / kDirections;
                TryAndAdd(queue, known, from, {.yaw = yaw, .forward = true}, worth);
                if (!IsNear(from, yaw)) continue;
                TryAndAdd(queue, known, from, {.yaw = yaw, .forward = true, .jump = true}, worth);
                if (!from.crouched)
                    TryAndAdd(queue, known, from, {.yaw = yaw, .forward = true, .run = true, .jump = true}, worth);
            }
            if (IsNear(from, -1)) {
                TryAndAdd(queue, known, from, {.jump = true}, worth);
                // Off a stack he crouches only where he has to.
                const bool crouches = &known == &seen || !HasRoom({from.origin, false});
                if (from.crouched ? StandsUp(from) : crouches)
                    Add(queue, known, {from.origin, !from.crouched}, "", worth);
            }
        }
    }

    void TryAndAdd(std::deque<Place>& queue, std::unordered_set<uint64_t>& known, const Place& from, Moves moves,
                   const Worth& worth) {
        if (const std::optional<Vec3> landed = Try(from, moves)) {
            Add(queue, known, {*landed, from.crouched}, moves.Name(from.crouched), worth);
        }
    }

    void Add(std::deque<Place>& queue, std::unordered_set<uint64_t>& known, const Place& place, const std::string& how,
             const Worth& worth) {
        const Vec3 feet(place.origin.x, Feet(place.origin), place.origin.z);
        const uint64_t key = Key(feet, kCell, kLayer, place.crouched);
        // Off a stack, only what the sweep from the start has not been to is worth going on from, and not the crates
        // themselves, which it starts from anyway.
        if (&known != &seen && (seen.contains(key) || IsOnCarryable(place.origin))) return;
        if (!known.insert(key).second) return;
        if (feet.y > rules.highestFloor) {
            Out(place.origin, fmt::format("{}, standing {:.2f} m up", how, feet.y));
            return;
        }
        if (&known == &seen) stood.push_back(place);
        if (worth(place)) queue.push_back(place);
    }

    /// Whether something he might jump onto or over stands within a jump's reach, that way or all round.
    bool IsNear(const Place& from, float yaw) const {
        const float feet = Feet(from.origin);
        Bounds area;
        area.Include(from.origin);
        if (yaw >= 0) {
            area.Include(from.origin + Heading(yaw) * kJumpReach);
        } else {
            area.Include(from.origin + Vec3(kJumpReach, 0, kJumpReach));
            area.Include(from.origin - Vec3(kJumpReach, 0, kJumpReach));
        }
        const float margin = controller.Radius() + 0.1f;
        area.min = Vec3(area.min.x - margin, feet + controller.stepOffset + 0.02f, area.min.z - margin);
        area.max = Vec3(area.max.x + margin, feet + standingHeight + kJumpRise, area.max.z + margin);
        std::vector<Collider*> found;
        Physics::OverlapBox(found, area, layers, Triggers::Ignore);
        return std::ranges::any_of(found, [this](Collider* collider) { return !ownColliders.contains(collider); });
    }

    bool StandsUp(const Place& from) {
        Put(from, 0);
        Shape(false);
        return body.CanStand();
    }

    void Shape(bool crouched) {
        controller.SetHeight(crouched ? crouchedHeight : standingHeight);
        controller.SetCenter(crouched ? kUp * (crouchedHeight - standingHeight) / 2.f : Vec3(0));
    }

    void Put(const Place& place, float yaw) {
        walker.SetPosition(place.origin);
        walker.SetRotation(Euler(0, yaw, 0));
        body.ToggleCrouch(place.crouched);
        Shape(place.crouched);
    }

    void Steer(bool forward) {
        const float reach = body.mobileInputs.moveJoystick->dragRadius * 0.999f;
        stick->SetAnchoredPosition(forward ? Vec2(0, reach) : Vec2(0));
    }

    /// One frame of the game as far as his legs are concerned: its physics steps, then the frame's move.
    void Frame(Clock& clock) {
        ++framesPlayed;
        clock.Advance(kFrame);
        const float frameDelta = std::exchange(clock.delta, clock.physicsStep);
        while (clock.TakePhysicsStep()) body.OnPhysicsStep();
        clock.delta = frameDelta;
        body.OnUpdate();
    }

    /// Plays the moves from the place; where he comes to stand, unless he got out or never stood again.
    std::optional<Vec3> Try(const Place& from, const Moves& moves) {
        Put(from, moves.yaw);
        body.moveDirection = Vec3(0);
        body.isJump = false;
        runButton->isPressed = false;
        jumpButton->isPressed = false;
        Steer(false);
        Clock& clock = PerRun<Clock>();
        clock.scale = 1;
        clock.physicsDebt = 0;
        // Onto the floor, so that he starts as one who stands.
        controller.Move(-kUp * 0.02f);
        if (!controller.IsGrounded()) return {};

        Steer(moves.forward);
        runButton->isPressed = moves.run;
        jumpButton->isPressed = moves.jump;
        bool airborne = false, walking = moves.forward;
        const int frames = Game::FramesIn(moves.hop ? kHopTime : kLongestTrial);
        for (int frame = 1; frame <= frames; ++frame) {
            Frame(clock);
            const Vec3 at = walker.Position();
            if (!Allowed(at, from, moves)) return {};
            const bool grounded = controller.IsGrounded();
            if (!grounded) {
                airborne = true;
                // One jump, not a bounce on every landing.
                if (!moves.hop) jumpButton->isPressed = false;
            }
            if (moves.hop) {
                if (frame == frames) return grounded ? std::optional(at) : std::nullopt;
                continue;
            }
            if (walking && !moves.jump &&
                (Length(Flat(at - from.origin)) >= kWalkDistance || frame * kFrame >= kWalkTime)) {
                walking = false;
                Steer(false);
            }
            if (grounded && (moves.jump ? airborne : !walking)) {
                if (moves.jump) Steer(false);
                return at;
            }
            if (moves.jump && !airborne && frame > 3) return {};
        }
        return {};
    }

    /// Whether he may be where he is now; notes it when he may not.
    bool Allowed(Vec3 at, const Place& from, const Moves& moves) {
        const Vec3 middle = walker.PointToWorld(controller.Center());
        const Vec3 half(controller.Radius(), controller.Height() / 2, controller.Radius());
        const Bounds capsule{middle - half, middle + half};
        if (std::ranges::any_of(rules.meant, [&](const Bounds& way) { return way.Overlaps(capsule); })) return false;
        const bool inLevel = rules.level.IsEmpty() || rules.level.Contains(middle);
        if (inLevel && std::ranges::any_of(rules.keep, [&](const Bounds& box) { return box.Contains(middle); })) {
            return true;
        }
        Out(at, fmt::format("{} from ({:.2f}, {:.2f}, {:.2f}){}", moves.Name(from.crouched), from.origin.x,
                            from.origin.y, from.origin.z, inLevel ? "" : ", beyond the level"));
        return false;
    }

    void Out(Vec3 at, std::string how) {
        const uint64_t key = Key(at, 2, 2, 0);
        if (!escapedAt.insert(key).second) return;
        escapes.push_back({at, std::move(how) + (stackNote.empty() ? "" : ", " + stackNote)});
    }

    /// A tower of `high` against the wall at `base`, facing `out`, and steps down from it before it (side 0) or
    /// beside it. False when there is no room for it.
    bool Stack(const List<Carryable*>& things, int high, Vec3 base, Vec3 out, int side) {
        const float size = things.front()->size;
        const Vec3 along(-out.z, 0, out.x);
        const Vec3 next = side == 0 ? out : along * static_cast<float>(side);
        const Vec3 first = base + out * (size / 2 + 0.02f);
        const Quat turn = Euler(0, Degrees(std::atan2(out.x, out.z)), 0);

        // Tallest first, each column one lower than the last.
        std::vector<std::pair<Vec3, int>> columns;
        for (int column = 0; column < high; ++column) {
            columns.emplace_back(first + next * (size * column + (side == 0 ? 0.02f * column : 0.f)), high - column);
        }
        size_t used = 0;
        for (const auto& [at, count] : columns) {
            const std::optional<RayHit> floor = Physics::Raycast(at + kUp * 0.3f, -kUp, 0.5f, layers, Triggers::Ignore);
            if (!floor || std::abs(floor->point.y - base.y) > 0.08f || IsCarryable(*floor->collider)) return false;
            for (int level = 0; level < count; ++level, ++used) {
                const Vec3 bottom = Vec3(at.x, floor->point.y, at.z) + kUp * (size * level);
                if (!Free(Bounds::Around(bottom + kUp * (size / 2), Vec3(size - 0.06f)))) return false;
                things[used]->Owner().SetPosition(bottom);
                things[used]->Owner().SetRotation(turn);
            }
        }
        for (size_t i = used; i < things.size(); ++i) things[i]->Owner().SetPosition(Vec3(0, -100 - 2.f * i, 0));

        stackNote = fmt::format("off {} crates stacked at ({:.2f}, {:.2f}, {:.2f})", used, first.x, base.y, first.z);
        std::unordered_set<uint64_t> known;
        std::deque<Place> queue;
        const auto nearby = [&](const Place& place) { return Length(Flat(place.origin - first)) < 3; };
        // From the top of each column, and hopping along from the ground before the lowest.
        struct Seed {
            Place place;
            bool hops;
        };
        std::vector<Seed> seeds;
        for (const auto& [at, count] : columns) {
            const float y = base.y + size * count + standingHeight / 2 + controller.skinWidth;
            seeds.push_back({{Vec3(at.x, y, at.z), false}, count < high});
        }
        const Vec3 before = columns.back().first + next * size;
        seeds.push_back({{Vec3(before.x, base.y + standingHeight / 2 + controller.skinWidth, before.z), false}, true});
        const float wallward = Degrees(std::atan2(-out.x, -out.z));
        for (Seed& seed : seeds) {
            Place& from = seed.place;
            if (!HasRoom(from)) from.crouched = true;
            if (!HasRoom(from)) continue;
            std::vector<Moves> trials;
            const bool onGround = &seed == &seeds.back();
            // Toward the wall and along it: away from it he only lands where he has stood before.
            for (int i = -kStackDirections / 4; i <= kStackDirections / 4 && !onGround; ++i) {
                const float yaw = wallward + i * 360.f / kStackDirections;
                trials.push_back({.yaw = yaw, .forward = true, .jump = true});
                if (!from.crouched) trials.push_back({.yaw = yaw, .forward = true, .run = true, .jump = true});
            }
            for (int i = -2; i <= 2 && seed.hops; ++i) {
                const float yaw = wallward + i * 360.f / kStackDirections;
                trials.push_back({.yaw = yaw, .forward = true, .jump = true, .hop = true});
                if (!from.crouched)
                    trials.push_back({.yaw = yaw, .forward = true, .run = true, .jump = true, .hop = true});
            }
            for (const Moves& moves : trials) {
                const std::optional<Vec3> landed = Try(from, moves);
                // Wherever the sweep from the start has not stood, off the crates themselves, is new ground to go
                // on from.
                if (landed) Add(queue, known, {*landed, from.crouched}, moves.Name(from.crouched), nearby);
            }
        }
        Explore(queue, known, nearby);
        stackNote.clear();
        return true;
    }

    /// Whether he fits there, standing or crouched as the place says.
    bool HasRoom(const Place& place) const {
        const float feet = Feet(place.origin) + controller.skinWidth;
        const float height = place.crouched ? crouchedHeight : standingHeight;
        const float r = controller.Radius();
        return Free({Vec3(place.origin.x - r, feet + 0.03f, place.origin.z - r),
                     Vec3(place.origin.x + r, feet + height - 0.03f, place.origin.z + r)});
    }

    bool Free(const Bounds& box) const {
        std::vector<Collider*> found;
        Physics::OverlapBox(found, box, layers, Triggers::Ignore);
        return std::ranges::all_of(found, [this](Collider* c) { return ownColliders.contains(c) || IsCarryable(*c); });
    }

    Object& walker;
    Rules rules;
    FP_BodyBase& body;
    FP_ControlBase& control;
    CharacterController& controller;
    const float standingHeight, crouchedHeight;
    const LayerMask layers;
    Widget* stick = nullptr;
    FP_Button* runButton = nullptr;
    FP_Button* jumpButton = nullptr;
    std::unordered_set<Collider*> ownColliders;

    std::unordered_set<uint64_t> seen;
    std::vector<Place> stood;
    std::unordered_set<uint64_t> escapedAt;
    std::vector<Escape> escapes;
    std::string stackNote;
    long framesPlayed = 0;
};

/// A door that he may open is as good as open: its colliders are switched off for the sweep. With `keys` that goes
/// for every door but those kept shut.
void OpenDoors(const Rules& rules) {
    for (InteractableBase* thing : FindAll<InteractableBase>()) {
        if (thing->IsLocked() && !rules.keys) continue;
        if (std::ranges::find(rules.shut, &thing->Owner()) != rules.shut.end()) continue;
        // A crate is no door.
        if (thing->Owner().Get<Carryable>()) continue;
        for (Collider* collider : thing->Owner().GetAll<Collider>()) {
            if (!collider->IsTrigger()) collider->SetEnabled(false);
        }
    }
}

void Sweep(Game& game, Words& words) {
    Object& walker = ObjectNamed(words.Text("the walker"));
    Rules rules;
    while (!words.AtEnd()) {
        if (words.Accept("in")) {
            rules.keep.push_back(ReadBox(words));
        } else if (words.Accept("meant")) {
            rules.meant.push_back(ReadBox(words));
        } else if (words.Accept("level")) {
            rules.level = ReadBox(words);
        } else if (words.Accept("floor")) {
            rules.highestFloor = words.Number("the highest floor");
        } else if (words.Accept("stacks")) {
            rules.stacks = true;
        } else if (words.Accept("keys")) {
            rules.keys = true;
        } else if (words.Accept("shut")) {
            rules.shut.push_back(&ObjectNamed(words.Text("what stays shut")));
        } else {
            throw Failure("expected in, meant, level, floor, stacks, keys or shut, not \"{}\"", words.Text("a word"));
        }
    }
    if (rules.keep.empty()) throw Failure("say where he may go: in X Y Z X Y Z, or in OBJECT");

    const Vec3 start = walker.Position();
    OpenDoors(rules);
    Sweeper sweeper(walker, rules);
    sweeper.FromHere();
    if (rules.stacks) sweeper.FromStacks();
    walker.SetPosition(start);
    game.FailOnFaults();
    sweeper.Judge();
}

}  // namespace

VerbList SweepVerbs() {
    using enum Verb::Kind;
    return {
        {"sweep", "WALKER in BOX... [meant BOX...] [level BOX] [floor Y] [stacks] [keys [shut OBJECT...]]", Sweep,
         Shortcut},
    };
}

}  // namespace tiptoe::playtest
