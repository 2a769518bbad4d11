#include "world/props/Carryable.h"

#include "core/interactions/InteractionRaycaster.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/localisation/Localization.h"
#include "core/player/FP_Control.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"

namespace tiptoe {
namespace {

LayerMask Ground() { return LayerMask::Named({"Default"}); }
/// What a box set down must not cut into: the scenery, the player and the parents.
LayerMask Obstacles() { return LayerMask::Named({"Default", "Player", "Npc"}); }
/// The ray down meets a box's top, not its edge, when the upward part of the surface's normal is above this.
constexpr float kFlatTop = 0.7f;
/// The share of its edge that the room test looks at on top of another box, which it may stand turned on. On the
/// ground it needs nearly all of it: set down against a neighbour, it would shove it.
constexpr float kCore = 0.7f, kAlmostAll = 0.96f;
constexpr float kMessageSeconds = 2;
/// The nearest to the eyes that it is held.
constexpr float kClosestHold = 0.4f;
/// It is held low, its top just over the line of sight, so that he sees where he goes; its origin is at its foot.
constexpr float kBelowSight = 0.8f;
/// E counts while it is held, so after a lift or a set-down every box ignores the hand for this long: the same press
/// would otherwise lift the box behind the one just set down.
constexpr float kHandsOffSeconds = 0.4f;

/// A way through is looked for between points this far beyond its edge, on either side of it; a way round that is
/// longer than the straight line by more than a detour counts as none.
constexpr float kProbeBeyond = .45f, kProbeReach = .3f, kLongestDetour = 4;
/// One who comes this near, beyond his own room, has walked into it.
constexpr float kContact = .05f, kLeastPace = .1f;
/// Where it may be put aside: rings round it, nearest first, and the most a spot may lie above or below it.
constexpr float kAsideRings[] = {.9f, 1.25f, 1.6f};
constexpr int kAsideDirections = 16;
constexpr float kAsideStep = .15f, kAsideSeconds = .35f;

Quat Heading(Vec3 forward) { return LookRotation(Flat(forward)); }

/// How far a point lies from a way on the map, seen from above.
float DistanceToWay(Vec3 point, std::span<const Vec3> way) {
    float nearest = kInfinity;
    for (size_t i = 1; i < way.size(); ++i) {
        const Vec2 from(way[i - 1].x, way[i - 1].z), along = Vec2(way[i].x, way[i].z) - from;
        const Vec2 offset = Vec2(point.x, point.z) - from;
        const float lengthSquared = glm::dot(along, along);
        const float share = lengthSquared > 0 ? Clamp01(glm::dot(offset, along) / lengthSquared) : 0;
        nearest = std::min(nearest, Length(offset - along * share));
    }
    return nearest;
}

}  // namespace

void Carryable::Describe(Type<Carryable>& type) {
    using T = Carryable;
    type.Field("size", &T::size).Field("holdDistance", &T::holdDistance);
    type.Field("setDownDistance", &T::setDownDistance).Field("noRoomText", &T::noRoomText);
    type.Property("IsCarried", &T::IsCarried).Property("IsInTheWay", &T::IsInTheWay);
}

void Carryable::OnCreate() {
    InteractionCompanion::OnCreate();
    body = Owner().Require<Rigidbody>();
    collider = Owner().Require<Collider>();
    obstacle = Owner().Require<NavObstacle>();
    restingLayer = Owner().GetLayer();
}

void Carryable::OnCheckContent() { Localization::CheckPhrase(*this, noRoomText); }

void Carryable::OnStart() {
    for (Carryable* box : FindAll<Carryable>()) boxes.push_back(box);
    for (const NavAgent* walker : FindAll<NavAgent>()) walkers.push_back(walker);
}

bool Carryable::IsInTheWay() const { return obstacle->IsCarving(); }

void Carryable::OnUpdate() {
    if (carried || sliding.IsRunning()) return;
    // Wherever it has come to stand, by his hands, a parent's or a script's.
    if (Owner().Position() != std::exchange(judgedAt, Owner().Position())) Block();
    if (obstacle->IsCarving() || IsOnABox()) return;
    for (const Ref<const NavAgent>& walker : walkers) {
        if (!walker || !walker->IsRunning() || walker->IsOnLink() || Length(walker->Velocity()) < kLeastPace) continue;
        const Vec3 offset = Owner().Position() - walker->Owner().Position();
        if (std::abs(offset.y) > size / 2 || Length(Flat(offset)) > size / 2 + walker->radius + kContact ||
            glm::dot(offset, walker->Velocity()) <= 0)
            continue;
        return PutAside(*walker);
    }
}

void Carryable::OnLateUpdate() {
    if (Time::Now() >= handsOffUntil) _targetInteraction->SetInteractionState(true);
    const Object* eyes = Eyes();
    if (carried && !eyes) return Drop();
    if (_targetInteraction->IsOpened() != carried) {
        for (const Ref<Carryable>& box : boxes)
            if (box) box->HandsOff();
        if (!carried) {
            Lift();
        } else if (!SetDown(*eyes)) {
            // Still in his hands.
            _targetInteraction->ForceOpen();
            if (InventoryMessageController::Instance)
                InventoryMessageController::Instance->DisplayMessage(noRoomText, kMessageSeconds);
        }
    }
    if (carried && eyes) Hold(*eyes);
}

const Object* Carryable::Eyes() {
    if (!hand) hand = Find<InteractionRaycaster>();
    if (!hand || !hand->Owner().IsActive() || !hand->interactableEnabled || !hand->raycastOrigin) return nullptr;
    const auto* control = hand->Owner().Get<FP_Control>();
    return control && !control->enableController ? nullptr : hand->raycastOrigin.Get();
}

void Carryable::HandsOff() {
    _targetInteraction->SetInteractionState(false);
    handsOffUntil = Time::Now() + kHandsOffSeconds;
}

void Carryable::Lift() {
    carried = true;
    body->SetKinematic(true);
    // A trigger, so that it shoves nothing aside, and on the items' layer, so that it never shoves him; the hand still
    // finds it under the crosshair, which is how he sets it down.
    collider->SetTrigger(true);
    Owner().SetLayer(LayerNamed("Items"));
    obstacle->SetCarving(false);
}

void Carryable::Hold(const Object& eyes) {
    // Along the line of sight, so that the crosshair stays on it, and drawn in before a wall rather than through it.
    float distance = holdDistance;
    if (const auto wall =
            Physics::Raycast(eyes.Position(), eyes.Forward(), holdDistance + size / 2, Obstacles(), Triggers::Ignore))
        distance = std::max(wall->distance - size / 2, kClosestHold);
    Owner().SetPosition(eyes.Position() + eyes.Forward() * distance - kUp * (size * kBelowSight));
    Owner().SetRotation(Heading(eyes.Forward()));
}

bool Carryable::FindSpot(const Object& eyes, Vec3& position, Quat& rotation) const {
    const Vec3 ahead = Normalized(Flat(eyes.Forward()));
    const Vec3 above = eyes.Position() + ahead * setDownDistance;
    const std::optional<RayHit> ground = Physics::Raycast(above, -kUp, kInfinity, Ground(), Triggers::Ignore);
    if (!ground) return false;

    const Object* below = ground->object;
    const bool onBox = below && below->Get<Carryable>() && ground->normal.y > kFlatTop;
    position = onBox ? Vec3(below->Position().x, ground->point.y, below->Position().z) : ground->point;
    rotation = onBox ? below->Rotation() : Heading(ahead);

    const Vec3 middle = position + kUp * (size / 2);
    // Not through a wall or a fence, nor into anything.
    if (Physics::Linecast(eyes.Position(), middle, Obstacles(), Triggers::Ignore)) return false;
    std::vector<Collider*> found;
    Physics::OverlapBox(found, Bounds::Around(middle, Vec3(size * (onBox ? kCore : kAlmostAll))), Obstacles(),
                        Triggers::Ignore);
    return found.empty();
}

bool Carryable::SetDown(const Object& eyes) {
    Vec3 position;
    Quat rotation;
    if (!FindSpot(eyes, position, rotation)) return false;
    Rest(position, rotation);
    return true;
}

void Carryable::Drop() {
    const Vec3 held = Owner().Position() + kUp * (size / 2);
    const std::optional<RayHit> ground = Physics::Raycast(held, -kUp, kInfinity, Ground(), Triggers::Ignore);
    Rest(ground ? ground->point : Owner().Position(), Owner().Rotation());
    _targetInteraction->ForceClose();
}

void Carryable::Rest(Vec3 position, Quat rotation) {
    carried = false;
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    Owner().SetLayer(restingLayer);
    collider->SetTrigger(false);
    // Its body stays kinematic: a stack that gave under his feet would be no step at all.
}

bool Carryable::IsOnABox() const {
    return std::ranges::any_of(boxes, [&](const Ref<Carryable>& box) { return box && IsOn(*box); });
}

bool Carryable::IsOn(const Carryable& other) const {
    const Vec3 offset = Owner().Position() - other.Owner().Position();
    return &other != this && !other.carried && std::abs(offset.y - other.size) < kAsideStep &&
           Length(Flat(offset)) < other.size / 2;
}

void Carryable::Block() {
    // On top of another box it leaves that to the box below.
    const bool onBox = IsOnABox();
    obstacle->SetCarving(!onBox);
    if (!onBox && ClosesAWay()) obstacle->SetCarving(false);
}

bool Carryable::ClosesAWay() const {
    const Vec3 middle = Owner().Position();
    const float reach = size / 2 + kProbeBeyond;
    std::vector<Vec3> way;
    for (float degrees : {0.f, 45.f, 90.f, 135.f}) {
        const Vec3 across = Owner().Rotation() * Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees)));
        const std::optional<Vec3> one = Navigation::Sample(middle + across * reach, kProbeReach);
        const std::optional<Vec3> other = Navigation::Sample(middle - across * reach, kProbeReach);
        if (!one || !other) continue;
        if (Navigation::FindPath(*one, *other, way) != PathStatus::Complete ||
            LengthThrough(way) > Distance(*one, *other) + kLongestDetour)
            return true;
    }
    return false;
}

void Carryable::PutAside(const NavAgent& walker) {
    const std::optional<Vec3> spot = SpotAside(walker);
    if (!spot) return;
    std::vector<Carryable*> above;
    for (const Ref<Carryable>& box : boxes)
        if (box && box->IsOn(*this)) above.push_back(box.Get());
    // What stood on it comes down where it stood.
    collider->SetTrigger(true);
    for (Carryable* box : above) {
        const Vec3 middle = box->Owner().Position() + kUp * (box->size / 2);
        const std::optional<RayHit> ground = Physics::Raycast(middle, -kUp, kInfinity, Ground(), Triggers::Ignore);
        if (ground) box->sliding.Restart(*box, box->Slide(ground->point));
    }
    collider->SetTrigger(false);
    sliding.Restart(*this, Slide(*spot));
}

Sequence Carryable::Slide(Vec3 spot) {
    const Vec3 from = Owner().Position();
    for (float elapsed = 0; elapsed < kAsideSeconds; elapsed += Time::Delta()) {
        const float share = elapsed / kAsideSeconds;
        Owner().SetPosition(Lerp(from, spot, share * share * (3 - 2 * share)));
        co_await NextFrame();
        if (carried) co_return;
    }
    Rest(spot, Owner().Rotation());
}

std::optional<Vec3> Carryable::SpotAside(const NavAgent& walker) const {
    std::vector<Vec3> way;
    Navigation::FindPath(walker.Owner().Position(), walker.Destination(), way);
    // Clear of the way by its half diagonal and his room.
    const float clearance = size * std::numbers::sqrt2_v<float> / 2 + walker.radius;
    const Vec3 foot = Owner().Position(), middle = foot + kUp * (size / 2);
    // A trigger for the search, so that the box does not stand in its own way.
    collider->SetTrigger(true);
    std::optional<Vec3> best;
    std::vector<Collider*> found;
    for (float ring : kAsideRings) {
        float farthest = clearance;
        for (int i = 0; i < kAsideDirections; ++i) {
            const float angle = Radians(360.f * static_cast<float>(i) / kAsideDirections);
            const Vec3 above = foot + Vec3(std::sin(angle), 0, std::cos(angle)) * ring + kUp * size;
            const std::optional<RayHit> ground = Physics::Raycast(above, -kUp, 2 * size, Ground(), Triggers::Ignore);
            if (!ground || std::abs(ground->point.y - foot.y) > kAsideStep || ground->normal.y < kFlatTop ||
                (ground->object && ground->object->Get<Carryable>()))
                continue;
            const float offTheWay = DistanceToWay(ground->point, way);
            if (offTheWay <= farthest) continue;
            const Vec3 there = ground->point + kUp * (size / 2);
            if (Physics::Linecast(middle, there, Obstacles(), Triggers::Ignore)) continue;
            Physics::OverlapBox(found, Bounds::Around(there, Vec3(size * kAlmostAll)), Obstacles(), Triggers::Ignore);
            if (!found.empty()) continue;
            best = ground->point;
            farthest = offTheWay;
        }
        if (best) break;
    }
    collider->SetTrigger(false);
    return best;
}

}  // namespace tiptoe
