// What the hand finds where the eye sees something to take.

#include "Sight.h"
#include "Targets.h"
#include "Verbs.h"
#include "Ways.h"
#include "core/interactions/Interactable.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/inventory/Item.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Find.h"

namespace tiptoe::playtest {
namespace {

/// Points looked at on each thing; more on a thing of many faces would only repeat them.
constexpr size_t kMostPoints = 64;
/// A face seen more edge-on than this, as the cosine of the angle to it, is no place to rest the crosshair.
constexpr float kMostSlant = 0.2f;
/// How far inside a face its points are taken, as a share of the way to its middle, so that edges are not met.
constexpr float kInset = 0.3f;
/// Points on the face itself are a hair inside what is drawn.
constexpr float kDepth = 0.002f;
/// The room about the line of sight, in metres.
constexpr float kRoom = 0.015f;
/// Views that fail, told for each thing.
constexpr size_t kToldFailures = 3;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// The parts of a thing that are drawn as it: not a marker that hangs over it.
bool IsOwnPart(const Object& part, const Object& thing) {
    for (const Object* at = &part; at && at != &thing; at = at->Parent()) {
        if (at->Name() == "Hint Marker") return false;
    }
    return true;
}

/// Points spread over the faces of what is drawn of the thing, each with the way its face looks.
std::vector<SurfacePoint> PointsOn(const Object& thing) {
    std::vector<std::pair<MeshRenderer*, size_t>> faces;
    for (MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !IsOwnPart(renderer->Owner(), thing)) continue;
        for (size_t i = 0; i + 2 < renderer->GetMesh().indices.size(); i += 3) faces.emplace_back(renderer, i);
    }
    std::vector<SurfacePoint> points;
    const size_t stride = std::max<size_t>(1, faces.size() / kMostPoints);
    for (size_t f = 0; f < faces.size(); f += stride) {
        const auto& [renderer, first] = faces[f];
        const Mesh& mesh = renderer->GetMesh();
        const Mat4 placement = renderer->Owner().WorldMatrix();
        Vec3 corner[3];
        for (int k = 0; k < 3; ++k) {
            corner[k] = Vec3(placement * Vec4(mesh.vertices[mesh.indices[first + k]].position, 1));
        }
        const Vec3 across = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        if (Length(across) < 1e-9f) continue;
        const Vec3 middle = (corner[0] + corner[1] + corner[2]) / 3.f;
        // Which side is its front matters not: a face seen from behind is hidden by the front of the thing.
        points.push_back({middle, Normalized(across)});
        for (const Vec3& towards : corner) points.push_back({Lerp(towards, middle, 1 - kInset), Normalized(across)});
    }
    return points;
}

/// The point shows with a little room about the line of sight: not through a crack, nor past an edge by a hair.
bool ShowsClearly(const DrawnThings& drawn, Vec3 eyes, Vec3 point, const Object& thing, const Object& viewer) {
    const Object* first = drawn.Across(eyes, point, {&viewer});
    if (!first || !first->IsInside(thing)) return false;
    const Vec3 line = Normalized(point - eyes);
    const Vec3 side = Normalized(glm::cross(line, std::abs(line.y) > 0.9f ? kForward : kUp));
    const Vec3 up = glm::cross(side, line);
    const Vec3 shortOfIt = point - line * kRoom;
    for (const Vec3 offset : {side, -side, up, -up}) {
        if (drawn.Across(eyes + offset * kRoom, shortOfIt + offset * kRoom, {&viewer, &thing})) return false;
    }
    return true;
}

struct Sweep {
    /// Views of a point of it that shows, and those of them where the hand finds something else.
    int seen = 0, failed = 0;
    std::vector<std::string> told;
};

Sweep SweepThing(const Pilot& pilot, const InteractionRaycaster& hand, const Object& thing) {
    const float reach = hand.raycastDistance;
    const std::vector<SurfacePoint> points = PointsOn(thing);
    if (points.empty()) throw Failure("{} is not drawn", thing.Path());
    Bounds region;
    for (const SurfacePoint& point : points) region.Include(point.position);
    const Vec3 middle = region.Center();
    region = Bounds::Around(middle, region.Size() + Vec3(2 * reach + 1));
    const DrawnThings drawn(region);
    const Object& viewer = pilot.Capsule().Owner().Root();

    Sweep sweep;
    std::vector<RayHit> hits;
    for (const Vec3& feet : SpotsNear(pilot, middle, reach + 0.5f)) {
        for (const float eyeHeight : {kStandingEyes, kCrouchingEyes}) {
            const Vec3 eyes = feet + kUp * eyeHeight;
            for (const SurfacePoint& point : points) {
                const Vec3 toPoint = point.position - eyes;
                const float distance = Length(toPoint);
                if (distance > reach - kDepth) continue;
                const Vec3 direction = toPoint / distance;
                const float facing = glm::dot(point.normal, direction);
                if (std::abs(facing) < kMostSlant) continue;
                Physics::RaycastAll(hits, eyes, direction, reach, hand.raycastMask);
                const auto found =
                    std::ranges::find_if(hits, [&](const RayHit& hit) { return !hit.object->IsInside(viewer); });
                const Object* under = found == hits.end() ? nullptr : found->object;
                if (under == &thing) {
                    ++sweep.seen;
                    continue;
                }
                if (!ShowsClearly(drawn, eyes, point.position + direction * kDepth, thing, viewer)) continue;
                ++sweep.seen;
                ++sweep.failed;
                std::string failure = fmt::format(
                    "from {:.2f} {:.2f} {:.2f} ({}), on its part at {:.2f} {:.2f} {:.2f}, the hand finds {}", feet.x,
                    feet.y, feet.z, eyeHeight == kStandingEyes ? "upright" : "crouching", point.position.x,
                    point.position.y, point.position.z,
                    under ? fmt::format("{} at {:.2f} {:.2f} {:.2f}", under->Path(), found->point.x, found->point.y,
                                        found->point.z)
                          : "nothing");
                if (sweep.told.size() < kToldFailures && std::ranges::find(sweep.told, failure) == sweep.told.end()) {
                    sweep.told.push_back(std::move(failure));
                }
            }
        }
    }
    return sweep;
}

/// Everything in the world that the hand would pick up.
std::vector<Object*> Takeables() {
    std::vector<Object*> things;
    for (Item* item : FindAll<Item>()) {
        const Interactable* interactable = item->Owner().Get<Interactable>();
        const Collider* collider = item->Owner().Get<Collider>();
        if (interactable && interactable->IsRunning() && collider && collider->IsRunning()) {
            things.push_back(&item->Owner());
        }
    }
    return things;
}

/// Wherever he could stand within reach, a point of the thing that shows has the hand find the thing itself.
void Takeable(Game& game, Words& words) {
    std::vector<Object*> things;
    if (words.Accept("all")) {
        things = Takeables();
        if (words.Accept("but")) {
            while (!words.AtEnd()) std::erase(things, &ObjectNamed(words.Text("an object")));
        }
    } else {
        while (!words.AtEnd()) things.push_back(&ObjectNamed(words.Text("an object")));
    }
    words.ExpectEnd();
    if (things.empty()) throw Failure("there is nothing to take");
    const InteractionRaycaster* hand = Find<InteractionRaycaster>();
    if (!hand) throw Failure("there is no hand to take with");
    Pilot pilot(game);

    std::vector<std::string> troubles;
    for (const Object* thing : things) {
        const Sweep sweep = SweepThing(pilot, *hand, *thing);
        if (sweep.seen == 0) {
            troubles.push_back(fmt::format("{} shows nowhere within reach", thing->Path()));
        } else if (sweep.failed > 0) {
            troubles.push_back(fmt::format("{}: {} of {} views fail; {}", thing->Path(), sweep.failed, sweep.seen,
                                           fmt::join(sweep.told, "; ")));
        }
    }
    if (!troubles.empty()) throw Failure("{}", fmt::join(troubles, "\n    "));
}

}  // namespace

VerbList HandVerbs() {
    return {
        {"takeable", "all [but OBJECT...] | OBJECT...", Takeable},
    };
}

}  // namespace tiptoe::playtest
