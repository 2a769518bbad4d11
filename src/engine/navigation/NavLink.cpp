/*
 * Tells the navigation world of a change when a link is switched on or off, checks while running
 * that the world has it connected, and lays out the line that a crossing follows.
 */
#include "engine/navigation/NavLink.h"

#include "engine/navigation/NavWorld.h"

namespace tiptoe {

void NavLink::Describe(Type<NavLink>& type) {
    type.Field("end", &NavLink::end).Field("via", &NavLink::via).Field("area", &NavLink::area);
    type.Field("twoWay", &NavLink::twoWay).Field("duration", &NavLink::duration).Field("cost", &NavLink::cost);
}

void NavLink::OnEnable() { PerRun<NavWorld>().NoteChange(); }

void NavLink::OnDisable() { PerRun<NavWorld>().NoteChange(); }

void NavLink::OnCheckContent() {
    if (IsRunning() && !PerRun<NavWorld>().IsConnected(*this)) {
        Mistake("expected both ends of the NavLink on walkable floor of one NavSurface, under 4.8 m apart on the map");
    }
}

void NavLink::Trace(Vec3 from, Vec3 to, std::vector<Vec3>& line) const {
    line.assign({from});
    for (Vec3 point : via) line.push_back(Owner().PointToWorld(point));
    // The via points are kept from start to end, so a crossing that begins nearer the end takes
    // them backwards. `from` stays in front, and `to` may only be added after the turn.
    if (Distance(from, End()) < Distance(from, Start())) std::reverse(line.begin() + 1, line.end());
    line.push_back(to);
}

}  // namespace tiptoe
