#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// A way that is not walked, from its object to `end`: a ladder, a window, a jump. Its tag is its object's.
class NavLink : public Component {
public:
    static void Describe(Type<NavLink>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnCheckContent() override;

    Vec3 Start() const { return Owner().Position(); }
    Vec3 End() const { return Owner().PointToWorld(end); }
    /// Replaces `line` with what a character follows between two points that are near the link's ends, either way
    /// round.
    void Trace(Vec3 from, Vec3 to, std::vector<Vec3>& line) const;

    std::string area = "Jump";
    bool twoWay = true;
    /// Seconds that a crossing takes; with 0 it goes at the agent's speed.
    float duration = 0;
    /// How many metres of walking each metre between its ends is worth.
    int cost = 2;

private:
    // In the object's own space.
    Vec3 end = kForward;
    List<Vec3> via;
};

}  // namespace tiptoe
