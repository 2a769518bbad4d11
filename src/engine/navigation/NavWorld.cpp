/*
 * Keeps the list of surfaces and agents, and decides when meshes are brought up to date. Changes
 * only raise a flag; the next query or frame calls Refresh, which gathers links and obstacles once
 * and applies them to every surface. Queries refresh before they touch a mesh, because a surface
 * has none until its first Apply.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Find.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

/// One bit of a mask is the ground's. Any further names share the last.
constexpr size_t kMaxNamedAreas = std::numeric_limits<AreaMask>::digits - 1;

// Nothing is erased from the lists used with this, so an index stays valid as a link's id or an
// area's place for the whole run.
template <class T>
size_t FindOrAppend(std::vector<T>& list, const T& value) {
    const size_t index = std::ranges::find(list, value) - list.begin();
    if (index == list.size()) list.push_back(value);
    return index;
}

}  // namespace

NavWorld::NavWorld() {
    AddPhaseStep(Phase::Agents, [this] { MoveAgents(); });
}

void NavWorld::Add(NavSurface& surface) {
    surfaces.push_back(&surface);
    NoteChange();
}

void NavWorld::Remove(NavSurface& surface) {
    std::erase(surfaces, &surface);
    NoteChange();
}

void NavWorld::Add(NavAgent& agent) { agents.push_back(&agent); }

void NavWorld::Remove(NavAgent& agent) { std::erase(agents, &agent); }

int NavWorld::Refresh() {
    // The flag is lowered before the work, so a change noted during it leads to another refresh.
    if (!std::exchange(outOfDate, false)) return version;
    const NavEdits edits = GatherEdits();
    for (NavSurface* surface : surfaces) surface->Apply(edits);
    return ++version;
}

std::optional<NavPlace> NavWorld::Nearest(Vec3 point, float maxDistance) {
    Refresh();
    std::optional<NavPlace> nearest;
    for (const NavSurface* surface : surfaces) {
        const std::optional<NavPoint> found = surface->Mesh()->Nearest(point, maxDistance);
        if (!found) continue;
        nearest = {surface->Mesh(), *found};
        // Each find narrows the search for the surfaces that follow: with a limit of 3 m and a
        // floor found 1.2 m away, the next must lie within 1.2 m.
        maxDistance = Distance(point, surface->Mesh()->OnFloor(found->position));
    }
    return nearest;
}

Vec3 NavWorld::NearestReachable(const NavPlace& place) {
    const Vec3 wanted = place.point.position;
    std::optional<Vec3> nearest;
    for (NavAgent* agent : agents) {
        if (!agent->KeepFooting() || agent->mesh != place.mesh) continue;
        // A copy is tried, so the agent's own route stays as it is.
        NavRoute trial = agent->route;
        trial.SetGoal(place.point, agent->areas);
        if (trial.Status() == PathStatus::Complete) return wanted;
        if (!nearest || Distance(trial.End(), wanted) < Distance(*nearest, wanted)) nearest = trial.End();
    }
    return nearest.value_or(wanted);
}

AreaMask NavWorld::AreaNamed(std::string_view name) {
    const size_t index = std::min(FindOrAppend(areaNames, std::string(name)), kMaxNamedAreas - 1);
    // The first name gets the ground's bit shifted by one, the second by two.
    return static_cast<AreaMask>(kGroundArea << (index + 1));
}

// The id must be one that IdOf gave out; there is no range check.
NavLink* NavWorld::LinkWithId(std::uint32_t id) const { return links[id].Get(); }

bool NavWorld::IsConnected(NavLink& link) {
    Refresh();
    return std::ranges::any_of(surfaces, [&](const NavSurface* each) { return each->Mesh()->Connects(IdOf(link)); });
}

void NavWorld::MoveAgents() {
    Refresh();
    for (NavAgent* agent : agents) agent->Step(Time::Delta());
}

NavEdits NavWorld::GatherEdits() {
    NavEdits edits;
    for (NavLink* link : FindAll<NavLink>()) {
        // A disabled link adds no connection, but keeps any id it already has.
        if (!link->IsEnabled()) continue;
        edits.connections.push_back(
            {link->Start(), link->End(), link->twoWay, AreaNamed(link->area), link->cost, IdOf(*link)});
    }
    for (const NavObstacle* obstacle : FindAll<NavObstacle>()) {
        if (obstacle->Hole()) edits.holes.push_back(*obstacle->Hole());
    }
    return edits;
}

std::uint32_t NavWorld::IdOf(NavLink& link) { return static_cast<std::uint32_t>(FindOrAppend(links, Ref(link))); }

}  // namespace tiptoe
