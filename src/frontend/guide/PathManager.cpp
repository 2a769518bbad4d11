#include "frontend/guide/PathManager.h"

#include "core/interactions/AnimationInteraction.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Find.h"
#include "engine/time/Tween.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {
namespace {

constexpr float kLineWidth = 0.5f, kPulseTime = 0.5f;
/// How far the middle of the line keeps from a door's leaf, and how far past the leaf's edge it turns round it.
constexpr float kDoorClearance = kLineWidth / 2 + 0.05f, kPastTheEdge = kLineWidth / 2 + 0.2f;
/// The walkable mesh keeps only a body's radius from walls, so a way that turns round a corner grazes it. Each turn
/// moves out from the corner by the first of these that leaves it, and its stretches, on walkable floor.
constexpr float kCornerClearances[] = {0.3f, 0.2f, 0.1f};
/// A turn must lie on walkable floor within this of where it is meant, and so must a stretch at every step.
constexpr float kWalkableSlack = 0.1f, kWalkableStep = 0.1f;
/// How far above the walkable floor he may stand where the way begins, and how far the floor may rise or fall
/// between two of its samples.
constexpr float kStartAboveFloor = 0.6f, kStepHeight = 0.3f;
constexpr float kNegligible = 1e-4f;
constexpr Vec3 kFaceUp{90, 0, 0};
constexpr Color kPulseColor{1, 0, 0, 1};
constexpr std::string_view kPulseId = "_applyingcolor";

bool IsDrawn() {
    const HintForEasyMode* guide = HintForEasyMode::instance.Get();
    return Prefs::GetInt("Difficulty") == 0 || (guide && guide->I_am_not_required);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    const float share = length2 > 0 ? std::clamp(glm::dot(point - from, along) / length2, 0.f, 1.f) : 0;
    return glm::length(point - (from + along * share));
}

/// The least distance between two segments on the floor.
float DistanceBetween(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float abc = Cross(b - a, c - a), abd = Cross(b - a, d - a);
    const float cda = Cross(d - c, a - c), cdb = Cross(d - c, b - c);
    if (abc * abd < 0 && cda * cdb < 0) return 0;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

Vec2 OnFloor(Vec3 point) { return {point.x, point.z}; }

}  // namespace

void PathManager::Describe(Type<PathManager>& type) {
    using T = PathManager;
    type.Field("Player", &T::Player).Field("Target", &T::Target).Field("lineMaterial", &T::lineMaterial);
    type.Field("Corners", &T::Corners).Field("Offset", &T::Offset).Field("Radius", &T::Radius);
    type.Operation("CreatePath", &T::CreatePath).Operation("RemoveTarget", &T::RemoveTarget);
    type.Operation("SetNewTarget", &T::SetNewTarget).Operation("SetNewTargetNew", &T::SetNewTargetNew);
}

void PathManager::OnCreate() {
    if (!instance) instance = this;
}

void PathManager::OnUpdate() {
    if (IsDrawn() && Target) {
        CreatePath();
    } else if (!lineRenderer) {
        RemoveTarget();
    }
}

void PathManager::SetNewTargetNew(Object& newTarget) {
    if (UiManager::Instance && UiManager::Instance->using_Hint) Target = &newTarget;
}

void PathManager::RemoveTarget() {
    Target = nullptr;
    if (!lineRenderer) return;
    Tween::KillAll(*lineRenderer, kPulseId);
    if (obj) obj->Destroy();
    lineRenderer = nullptr;
}

void PathManager::CreatePath() {
    if (lineRenderer) {
        Corners.clear();
        lineRenderer->points.clear();
    }
    const auto goal = Navigation::Sample(Target->Position(), Radius);
    if (!goal) return Log::Warning("Target is not near a NavMesh area.");
    if (Navigation::FindPath(Player->Position(), *goal, way) == PathStatus::None) {
        return Log::Warning("No valid path found.");
    }
    const float height = Player->Position().y + Offset.y;
    Corners.assign(way.begin(), way.end());
    KeepOffCorners();
    KeepOffDoors();
    for (Vec3& corner : Corners) corner.y = height;
    if (!lineRenderer) MakeLine();
    lineRenderer->points = Corners;
    Pulse();
}

bool PathManager::IsWalkable(Vec3 point) const {
    const std::optional<Vec3> floor = Navigation::Sample(point, kWalkableSlack + kStepHeight);
    return floor && Length(OnFloor(*floor) - OnFloor(point)) <= kWalkableSlack;
}

bool PathManager::IsWalkable(Vec3 from, Vec3 to) const {
    const int steps = std::max(1, static_cast<int>(std::ceil(Length(OnFloor(to - from)) / kWalkableStep)));
    for (int step = 0; step <= steps; ++step) {
        if (!IsWalkable(Lerp(from, to, static_cast<float>(step) / steps))) return false;
    }
    return true;
}

void PathManager::KeepOffCorners() {
    if (Corners.size() < 3) return;
    // The way begins where he is, which may be on a rug or a step above the floor that the mesh lies on.
    const Vec3 start = Corners.front();
    if (const std::optional<Vec3> floor = Navigation::Sample(start, kStartAboveFloor)) Corners.front().y = floor->y;
    for (size_t i = 1; i + 1 < Corners.size(); ++i) {
        const Vec2 before = OnFloor(Corners[i - 1]), corner = OnFloor(Corners[i]), after = OnFloor(Corners[i + 1]);
        if (Length(corner - before) < kNegligible || Length(after - corner) < kNegligible) continue;
        // Whatever the way turns round lies inside the turn; away from it is between the two directions reversed.
        const Vec2 away = glm::normalize(corner - before) - glm::normalize(after - corner);
        if (Length(away) < kNegligible) continue;
        for (const float clearance : kCornerClearances) {
            const Vec2 shift = glm::normalize(away) * clearance;
            const Vec3 moved = Corners[i] + Vec3(shift.x, 0, shift.y);
            if (!IsWalkable(moved) || !IsWalkable(Corners[i - 1], moved) || !IsWalkable(moved, Corners[i + 1]))
                continue;
            Corners[i] = moved;
            break;
        }
    }
    Corners.front() = start;
}

void PathManager::KeepOffDoors() {
    if (!hasDoors) {
        for (AnimationInteraction* door : FindAll<AnimationInteraction>(true)) {
            if (door->stopsAtBodies) doors.emplace_back(door);
        }
        hasDoors = true;
    }
    // The way's turns still lie at the height of the floor under them.
    const auto isWalkable = [&](Vec2 point, float height) { return IsWalkable({point.x, height, point.y}); };
    for (const Ref<AnimationInteraction>& door : doors) {
        if (!door || !door->Owner().IsActive()) continue;
        const auto* state = door->Owner().Get<InteractableBase>();
        const Collider* leaf = door->Owner().Get<Collider>();
        if (!state || !state->IsOpened() || !leaf || !leaf->IsRunning()) continue;
        // A door turns about its hinge, at its own origin, and its leaf reaches as far again beyond its middle.
        const Vec2 hinge = OnFloor(door->Owner().Position());
        const Vec2 edge = hinge + 2.f * (OnFloor(leaf->WorldBounds().Center()) - hinge);
        if (Length(edge - hinge) < kNegligible) continue;
        const Vec2 along = glm::normalize(edge - hinge), across{-along.y, along.x};
        const auto side = [&](Vec2 point) { return glm::dot(point - hinge, across) < 0 ? -1.f : 1.f; };
        const auto pastTheEdge = [&](float onSide) {
            return edge + along * kPastTheEdge + across * (onSide * kDoorClearance);
        };
        const auto at = [&](Vec2 point, float height) { return Vec3(point.x, height, point.y); };

        // The turns of the way keep clear of the leaf on their own side of it; he and the target stay where they are.
        for (size_t i = 1; i + 1 < Corners.size(); ++i) {
            const Vec2 corner = OnFloor(Corners[i]);
            const float distance = DistanceToSegment(corner, hinge, edge);
            if (distance >= kDoorClearance) continue;
            const Vec2 moved = corner + across * (side(corner) * (kDoorClearance - distance));
            if (isWalkable(moved, Corners[i].y)) Corners[i] = at(moved, Corners[i].y);
        }
        // A stretch that runs under the leaf goes round its edge instead, on the near side and then on the far one.
        for (size_t i = 0; i + 1 < Corners.size(); ++i) {
            const Vec2 from = OnFloor(Corners[i]), to = OnFloor(Corners[i + 1]);
            if (DistanceToSegment(from, hinge, edge) < kDoorClearance) continue;
            if (DistanceToSegment(to, hinge, edge) < kDoorClearance) continue;
            if (DistanceBetween(from, to, hinge, edge) >= kDoorClearance) continue;
            const Vec2 near = pastTheEdge(side(from)), far = pastTheEdge(side(to));
            const float height = Corners[i].y;
            if (!isWalkable(near, height) || !isWalkable(far, height)) continue;
            const auto place = Corners.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            if (side(from) == side(to)) {
                // Past the hinge, at the wall, there is no way round; past the edge, a single turn.
                if (DistanceToSegment(edge, from, to) >= kDoorClearance) continue;
                Corners.insert(place, at(near, height));
                i += 1;
            } else {
                Corners.insert(place, {at(near, height), at(far, height)});
                i += 2;
            }
        }
    }
}

void PathManager::MakeLine() {
    if (!obj || obj->IsDoomed()) obj = &Object::Create("PathLine");
    obj->SetWorldEuler(kFaceUp);
    LineRenderer& line = obj->Add<LineRenderer>();
    line.castsShadow = false;
    line.SetMaterial(lineMaterial);
    line.liesFlat = true;
    line.SetWidths(kLineWidth, kLineWidth);
    lineRenderer = &line;
}

void PathManager::Pulse() {
    if (Tween::AnyOn(*lineRenderer, kPulseId)) return;
    Tween::To(*lineRenderer, lineRenderer->tint, kPulseColor, kPulseTime)
        .WithEase(Ease::InOutSine)
        .WithId(std::string(kPulseId))
        .YoYo();
}

void PathTarget::OnEnable() {
    if (PathManager::instance) PathManager::instance->SetNewTarget(Owner());
}

void PathTarget::OnDisable() {
    if (PathManager::instance) PathManager::instance->RemoveTarget();
}

}  // namespace tiptoe
