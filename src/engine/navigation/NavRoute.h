#pragma once

#include <optional>
#include <span>

#include "engine/navigation/NavData.h"

namespace tiptoe {

class NavMesh;

/// A position on a mesh and the way from there to a goal, kept up while either moves. It never allocates.
/// The way is made of legs: stretches that are walked, with a connection between each and the next.
class NavRoute {
public:
    static constexpr int kMaxCorners = 128;

    struct Heading {
        /// The next point to walk straight at, and the polygon that the way enters there.
        NavPoint corner;
        std::optional<Vec3> beyond{};
        /// Whether the leg ends at that corner.
        bool endsLeg = false;
        /// The distance to the goal; infinite while that is several corners or a connection away.
        float toGoal = kInfinity;
    };

    struct Crossing {
        std::uint32_t connection = 0;
        Vec3 from{0};
        Vec3 to{0};
    };

    /// Stands at `start`, with no goal.
    void Reset(const NavMesh& onMesh, const NavPoint& start);
    /// Aims at a goal, or at the nearest place that can be reached. Searches only when the present way will not do.
    void SetGoal(const NavPoint& newGoal, AreaMask allowed);
    void ClearGoal();

    PathStatus Status() const { return status; }
    Vec3 Position() const { return position; }
    /// Where the way ends.
    Vec3 End() const { return end; }

    Heading Look() const;
    /// Walks up to `distance` along the leg, starting with the heading just seen, and takes a short cut where one has
    /// come into view. True once at the end of the leg.
    bool Walk(Heading heading, float distance);
    /// Takes the short cuts that a walker would find in its first steps.
    void Straighten();
    /// Leaves the way by a small step, as far as the mesh allows.
    void Sidestep(Vec3 offset);
    /// At the end of a leg: moves to the far end of the connection, if one follows.
    std::optional<Crossing> Cross();
    /// The corners of the whole way, from the present position to its end, written into `buffer`.
    std::span<Vec3> Corners(std::span<Vec3> buffer) const;

private:
    static constexpr int kMaxPolygons = 512;

    struct Leg {
        int polygonCount = 0;
        Vec3 end{0};
    };

    bool Amend(const NavPoint& newGoal);
    void Search();
    Leg FirstLeg() const;
    std::span<Vec3> CornersOf(const Leg& leg, std::span<Vec3> buffer, std::uint32_t* entered) const;
    void CutAcrossTo(Vec3 point);
    /// The place of a polygon in the way; `count` if it has none.
    int IndexOf(std::uint32_t polygon) const;
    int IndexUnder(Vec3 point, int lastIndex) const;
    /// Moves to a point of the polygon at `index` and forgets those before it.
    void AdvanceTo(Vec3 point, int index);

    const NavMesh* mesh = nullptr;
    /// The polygons that the way passes, from the one under `position` to the one under `end`.
    std::array<std::uint32_t, kMaxPolygons> polygons{};
    int count = 0;
    Vec3 position{0};
    Vec3 end{0};
    PathStatus status = PathStatus::None;
    /// What the last search was for.
    NavPoint goal;
    AreaMask areas = kAllAreas;
};

}  // namespace tiptoe
