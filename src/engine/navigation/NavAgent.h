#pragma once

#include "engine/navigation/NavRoute.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class NavLink;

/// Walks its object to a destination and turns it the way it goes. A script may move or turn the object at any time;
/// the agent carries on from there. Switching the agent off forgets the destination and ends a stop.
class NavAgent : public Component {
public:
    /// The link being crossed. `start` and `end` are in the direction of travel, on the floor.
    struct LinkCrossing {
        Vec3 start{0};
        Vec3 end{0};
        std::string area;
        std::string tag;
    };

    static void Describe(Type<NavAgent>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnCheckContent() override;

    /// Sends it to the nearest point it can reach. Cheap enough for every frame; ignored while it is switched off.
    void SetDestination(Vec3 point);
    /// The point last given, or its own position when there is none.
    Vec3 Destination() const { return destination.value_or(Owner().Position()); }
    void ClearDestination();
    PathStatus Status() const { return route.Status(); }
    /// Along the way; 0 once it has arrived or has nowhere to go.
    float RemainingDistance() const;

    bool IsStopped() const { return stopped; }
    /// A stopped agent halts at once and keeps its destination. It waits at the start of a link, but not in mid-air.
    void SetStopped(bool stop);
    Vec3 Velocity() const { return velocity; }

    /// Puts it on the floor nearest to the point; it keeps its destination. False when there is no floor near.
    bool Warp(Vec3 point);

    /// Null unless it is on a link. It stands at the start for one frame before it crosses.
    const LinkCrossing* CurrentLink() const { return onLink ? &link : nullptr; }
    bool IsOnLink() const { return onLink; }

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second; with 0 it leaves the turning to others.
    float angularSpeed = 480;
    float stoppingDistance = 0;
    /// Whether it slows down before its destination.
    bool autoBraking = true;
    /// The room it likes to keep when it passes another agent.
    float radius = 0.3f;
    /// The height of its object above the floor.
    float baseOffset = 0;

private:
    friend class NavWorld;

    void Step(float seconds);
    /// Catches up with moves by scripts and changes of the meshes. False when it has no mesh to stand on.
    bool KeepFooting();
    bool Settle(Vec3 near);
    void Plan();
    void Walk(float seconds);
    float NextSpeed(Vec3 direction, float toGoal, float seconds) const;
    Vec3 Swerve(Vec3 direction) const;
    void Arrive();
    void BeginLink(const NavRoute::Crossing& crossing);
    void CrossLink(float seconds);
    void TurnTowards(Vec3 direction, float seconds);
    void PutFeetAt(Vec3 point);

    /// The areas of the links that it does not take.
    List<std::string> avoidAreas;
    AreaMask areas = kAllAreas;

    std::shared_ptr<const NavMesh> mesh;
    int worldVersion = -1;
    NavRoute route;
    std::optional<Vec3> destination;
    bool travelling = false, stopped = false;
    Vec3 feet{0}, velocity{0};
    /// Where the agent left its object; anything else is a script's doing.
    Vec3 leftAt{kInfinity};

    bool onLink = false;
    LinkCrossing link;
    std::vector<Vec3> linkLine;
    float linkDuration = 0, linkCovered = 0;
};

}  // namespace tiptoe
