#pragma once

#include <memory>

#include "engine/navigation/NavGeometry.h"

namespace tiptoe {

/// One square of a mesh, in the form that Detour loads. Empty where nothing can stand.
struct NavTile {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };
    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

/// Turns geometry into tiles. A tile depends on nothing but the input, so many can be baked at once.
struct NavTileBaker {
    static constexpr float kCellSize = 0.05f;
    static constexpr int kCellsPerTile = 96;
    static constexpr float kTileSize = kCellSize * kCellsPerTile;
    /// A polygon's area number is its cost, and Detour has this many of them.
    static constexpr int kMaxCost = 63;

    const NavGeometry& geometry;
    const NavBody& body;
    const NavEdits& edits;

    /// Everything that has a say in the tile: its square and a margin round it.
    Bounds Reach(glm::ivec2 tile) const;
    NavTile Bake(glm::ivec2 tile) const;
};

}  // namespace tiptoe
