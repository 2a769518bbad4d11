#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/navigation/NavData.h"

namespace tiptoe {

class NavAgent;
class NavLink;
class NavMesh;
class NavSurface;

/// How far from a mesh a walker may start, and how far its goal may lie.
inline constexpr float kStartReach = 3;
inline constexpr float kGoalReach = 10;

struct NavPlace {
    std::shared_ptr<const NavMesh> mesh;
    NavPoint point;
};

/// The run's surfaces and agents. It bakes what is out of date when next needed, and moves the agents every frame.
class NavWorld {
public:
    NavWorld();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// A surface, a link or an obstacle is no longer what was baked.
    void NoteChange() { outOfDate = true; }

    /// Brings the meshes up to date, and gives a number that changes whenever they have.
    int Refresh();
    std::optional<NavPlace> Nearest(Vec3 point, float maxDistance);
    /// The nearest point to a place that any agent of its mesh can get to; the place itself when there is no agent.
    Vec3 NearestReachable(const NavPlace& place);
    const std::vector<NavAgent*>& Agents() const { return agents; }

    /// The bit of a named area, given out when the name is first met.
    AreaMask AreaNamed(std::string_view name);
    NavLink* LinkWithId(std::uint32_t id) const;
    bool IsConnected(NavLink& link);

private:
    void MoveAgents();
    NavEdits GatherEdits();
    std::uint32_t IdOf(NavLink& link);

    std::vector<NavSurface*> surfaces;
    std::vector<NavAgent*> agents;
    std::vector<Ref<NavLink>> links;
    std::vector<std::string> areaNames;
    bool outOfDate = false;
    int version = 0;
};

}  // namespace tiptoe
