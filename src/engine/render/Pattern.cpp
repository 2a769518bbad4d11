/*
 * Computes repeating surface designs as a shade and an accent amount for a point of the unit tile.
 * Block and Pebble find the brick-like or pebble-like piece under the point, with its distance to
 * the edge and a random number of its own; the pattern functions shape these with Within, Vary and
 * tiled noise. SamplePattern picks the function, and BakePattern runs it over a bitmap. Counts and
 * shifts are chosen so that the designs meet at the tile's edges, and changing one can open a
 * seam.
 */
#include "engine/render/Pattern.h"

#include <algorithm>

#include "engine/render/Noise.h"

namespace tiptoe {
namespace {

constexpr float kFullTurn = 2 * kPi;

/// 1 where `distance` is below `limit`, fading to 0 over `softness` on either side.
float Within(float distance, float limit, float softness) {
    // The limit itself gives 0.5. With limit 0.003 and softness 0.0025 the result is 1 up to
    // 0.0005 and 0 from 0.0055.
    return 1 - glm::smoothstep(limit - softness, limit + softness, distance);
}

/// Turns a number in [0, 1] into a shade within `amount` of 1.
float Vary(float number, float amount) { return 1 + (number * 2 - 1) * amount; }

/// A place in a wall of `columns` x `rows` blocks, each row shifted by `stagger` blocks against the last.
struct Block {
    Block(Vec2 point, int columns, int rows, float stagger) {
        const int row = static_cast<int>(point.y * rows);
        // Rows times stagger must be a whole number, or the top row will not meet the bottom row
        // of the next tile: 8 planks at 0.375 shift by 3 in all, 10 brick rows at 0.5 by 5.
        const float along = point.x * columns + row * stagger;
        local = glm::fract(Vec2(along, point.y * rows));
        // Dividing by the counts turns block units into tile units, so joints are equally wide on
        // both axes even when blocks are not square.
        const Vec2 toEdges = glm::min(local, 1.f - local) / Vec2(columns, rows);
        toEdge = std::min(toEdges.x, toEdges.y);
        // The modulo gives a block cut by the tile's side the same number on both halves.
        luck = Scatter(static_cast<int>(along) % columns, row, 7);
    }

    Vec2 local;
    float toEdge;
    /// The same number all over one block.
    float luck;
};

/// A place among scattered pebbles, `count` across the tile.
struct Pebble {
    Pebble(Vec2 point, int count) {
        const Vec2 scaled = point * static_cast<float>(count);
        float second = 9;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(scaled) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
            // The hash uses the wrapped cell and the centre the unwrapped one. With 4 cells, cell
            // -1 hashes as 3 but stays left of the tile, so pebbles continue across the edge.
            const glm::ivec2 id = (cell + count) % count;
            const Vec2 center = Vec2(cell) + 0.15f + 0.7f * Vec2(Scatter(id.x, id.y, 1), Scatter(id.x, id.y, 2));
            const float distance = glm::distance(scaled, center);
            // This must come before `toCenter` changes, since a new nearest pebble demotes the old
            // one to second. From nearest 0.5 and second 0.9, a distance of 0.3 gives 0.3 and 0.5.
            second = std::min(second, std::max(distance, toCenter));
            if (distance >= toCenter) continue;
            toCenter = distance;
            luck = Scatter(id.x, id.y, 3);
        }
        // Zero where two pebbles are equally near. Unlike Block's, it is measured in cells, not in
        // tiles.
        toEdge = second - toCenter;
    }

    float toCenter = 9, toEdge = 0, luck = 0;
};

/// The offset from the nearest motif of a half-drop repeat, in motif spacings.
Vec2 FromMotif(Vec2 point, int count) { return Block(point, count, count, 0.5f).local - 0.5f; }

float Grain(Vec2 point) {
    // Twelve whole waves fit the tile, so the rings meet at top and bottom; the noise bends them
    // by up to 1.6 waves.
    const float rings = std::sin((point.y * 12 + TiledNoise(point, {2, 5}) * 1.6f) * kFullTurn);
    return Vary(TiledNoise(point, {3, 64}, 1), 0.045f) + rings * 0.022f;
}

PatternSample Planks(Vec2 point) {
    const Block plank(point, 1, 8, 0.375f);
    // Shifting the grain by the plank's own number keeps it from running on from one plank to the
    // next.
    return {Vary(plank.luck, 0.075f) * Grain(point + plank.luck), Within(plank.toEdge, 0.003f, 0.0025f)};
}

PatternSample Siding(Vec2 point) {
    const Block board(point, 1, 6, 0);
    // Darkens the top 18% of a board as if shaded by the one above: before variation the shade
    // falls from 1.04 at the bottom to 0.71 at the top.
    const float underLap = glm::smoothstep(0.82f, 1.f, board.local.y);
    return {Vary(board.luck, 0.02f) * (1.04f - 0.07f * board.local.y - 0.26f * underLap)};
}

PatternSample Tiles(Vec2 point) {
    const Block tile(point, 4, 4, 0);
    const float rim = Within(tile.toEdge, 0.012f, 0.008f);
    return {Vary(tile.luck, 0.03f) - rim * 0.04f, Within(tile.toEdge, 0.005f, 0.0025f)};
}

PatternSample Checker(Vec2 point) {
    const Block tile(point, 4, 4, 0);
    // The count must be even, or squares of the same colour would touch across the tile's edge.
    const glm::ivec2 cell(point * 4.f);
    return {Vary(tile.luck, 0.02f) - 0.12f * Within(tile.toEdge, 0.003f, 0.003f), float((cell.x + cell.y) % 2)};
}

PatternSample Brick(Vec2 point) {
    const Block brick(point, 4, 10, 0.5f);
    const float mortar = Within(brick.toEdge, 0.007f, 0.003f);
    // Mixing towards 1 takes the brick's own variation out of the mortar, while the cloudy noise
    // covers both.
    return {glm::mix(Vary(brick.luck, 0.12f), 1.f, mortar) * Vary(CloudyNoise(point, 24, 2), 0.05f), mortar};
}

PatternSample Shingles(Vec2 point) {
    const Block shingle(point, 6, 6, 0.5f);
    // Distance from a core that is 0.36 wide and starts at 0.32 up. Growing it by 0.295 gives
    // nearly straight sides 0.475 from the middle and rounded lower corners.
    const Vec2 fromCore = glm::max(Vec2(std::abs(shingle.local.x - 0.5f) - 0.18f, 0.32f - shingle.local.y), 0.f);
    const float gap = 1 - Within(glm::length(fromCore), 0.295f, 0.025f);
    return {glm::mix(Vary(shingle.luck, 0.09f) * (1.1f - 0.26f * shingle.local.y), 0.62f, gap)};
}

PatternSample Stones(Vec2 point) {
    const Pebble stone(point, 4);
    return {
        Vary(stone.luck, 0.08f) * Vary(CloudyNoise(point, 16, 2), 0.04f) - 0.08f * Within(stone.toEdge, 0.12f, 0.08f),
        Within(stone.toEdge, 0.055f, 0.02f)};
}

PatternSample Gravel(Vec2 point) {
    const Pebble pebble(point, 20);
    // The accent falls on whole pebbles, about one in five.
    return {Vary(pebble.luck, 0.12f) * (1.05f - 0.22f * Within(pebble.toEdge, 0.1f, 0.15f)), float(pebble.luck > 0.8f)};
}

PatternSample Grass(Vec2 point) {
    // The weights add up to 1, which keeps the sum in the range Vary expects.
    const float blades = TiledNoise(point, {96, 64}, 3) * 0.6f + TiledNoise(point, {40, 48}, 4) * 0.4f;
    return {Vary(blades, 0.11f), glm::smoothstep(0.3f, 0.75f, CloudyNoise(point, 4, 3))};
}

PatternSample Leaves(Vec2 point) {
    const Pebble leaf(point, 9);
    return {1.1f - leaf.toCenter * 0.26f, leaf.luck};
}

PatternSample Fabric(Vec2 point) {
    const float threads = (TiledNoise(point, {12, 96}) + TiledNoise(point, {96, 12}, 1)) / 2;
    return {Vary(threads, 0.09f)};
}

float Band(float along, int count, float width) {
    // Scaling the softness by the count keeps edges equally soft across the tile, however many
    // bands there are. Width 0.5 covers 0.25 to 0.75 of a spacing.
    return Within(std::abs(glm::fract(along * count) - 0.5f), width / 2, 0.004f * count);
}

PatternSample Flowers(Vec2 point) {
    const Vec2 offset = FromMotif(point, 4);
    // The absolute cosine of 2.5 times the angle peaks five times a turn, giving five petals that
    // reach 0.195, with notches at 0.11.
    const float reach = 0.11f + 0.085f * std::abs(std::cos(std::atan2(offset.x, offset.y) * 2.5f));
    const float petals = Within(glm::length(offset), reach, 0.015f) - Within(glm::length(offset), 0.045f, 0.015f);
    // Sits midway between two flowers of a row, with half of it drawn by the block on either side.
    const float dot = Within(glm::length(Vec2(0.5f - std::abs(offset.x), offset.y)), 0.035f, 0.015f);
    return {1, petals + dot};
}

PatternSample Diamonds(Vec2 point) {
    const Vec2 offset = glm::abs(glm::fract(point * 4.f) - 0.5f);
    const float distance = offset.x + offset.y;
    // The net starts 0.45 from the centre and the small diamond ends at 0.145, so the two never
    // overlap and the sum stays within 1.
    return {Fabric(point).shade, Within(std::abs(distance - 0.5f), 0.035f, 0.015f) + Within(distance, 0.13f, 0.015f)};
}

PatternSample Stars(Vec2 point) {
    const Vec2 offset = FromMotif(point, 4);
    constexpr float kArm = kFullTurn / 5;
    // Folds the circle onto half an arm, 0 to 36 degrees, so one straight edge draws the whole
    // star. That edge puts the tips at about 0.21 and the notches at about 0.10.
    const float angle = std::abs(glm::mod(std::atan2(offset.x, offset.y) + kArm / 2, kArm) - kArm / 2);
    return {1, Within(glm::length(offset) * std::cos(angle - 1.15f), 0.085f, 0.012f)};
}

PatternSample Ripples(Vec2 point) {
    const Vec2 wobble(TiledNoise(point, {6, 6}), TiledNoise(point, {6, 6}, 1));
    // The softness exceeds the limit, so even on a border the accent only reaches about 0.78.
    return {Vary(wobble.x, 0.05f), Within(Pebble(glm::fract(point + wobble * 0.09f), 5).toEdge, 0.04f, 0.1f)};
}

PatternSample Chevrons(Vec2 point) {
    // Two to a tile, their points on its middle line across, where a line drawn with the pattern has its middle.
    const float along = glm::fract(point.x * 2), across = std::abs(glm::fract(point.y + 0.5f) - 0.5f);
    return {1, Within(std::abs(along - (0.7f - 0.8f * across)), 0.11f, 0.02f)};
}

}  // namespace

PatternSample SamplePattern(Pattern pattern, Vec2 point) {
    switch (pattern) {
        // Falls through to the default sample, shade 1 and no accent, which leaves the colour
        // unchanged.
        case Pattern::Plain: break;
        case Pattern::Wood: return {Grain(point)};
        case Pattern::Planks: return Planks(point);
        case Pattern::Siding: return Siding(point);
        case Pattern::Tiles: return Tiles(point);
        case Pattern::Checker: return Checker(point);
        case Pattern::Brick: return Brick(point);
        case Pattern::Shingles: return Shingles(point);
        case Pattern::Stones: return Stones(point);
        case Pattern::Gravel: return Gravel(point);
        case Pattern::Grass: return Grass(point);
        case Pattern::Leaves: return Leaves(point);
        case Pattern::Plaster: return {Vary(CloudyNoise(point, 8, 4), 0.035f)};
        case Pattern::Speckle:
            return {Vary(TiledNoise(point, {96, 96}), 0.07f) * Vary(CloudyNoise(point, 4, 3), 0.07f)};
        case Pattern::Fabric: return Fabric(point);
        case Pattern::Stripes: return {1, Band(point.x, 4, 0.5f)};
        // Crossings get the full accent, single bands half of it.
        case Pattern::Plaid: return {Fabric(point).shade, (Band(point.x, 4, 0.5f) + Band(point.y, 4, 0.5f)) / 2};
        case Pattern::Dots: return {1, Within(glm::length(FromMotif(point, 4)), 0.17f, 0.015f)};
        case Pattern::Flowers: return Flowers(point);
        case Pattern::Diamonds: return Diamonds(point);
        case Pattern::Stars: return Stars(point);
        case Pattern::Ripples: return Ripples(point);
        case Pattern::Clouds: return {1, CloudyNoise(point, 5, 4)};
        case Pattern::Chevrons: return Chevrons(point);
    }
    return {};
}

Bitmap BakePattern(Pattern pattern, int size) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the point below 1, where Block would otherwise count
            // a row too many.
            const PatternSample sample = SamplePattern(pattern, (Vec2(x, y) + 0.5f) / static_cast<float>(size));
            // Halving fits shades up to 2 into a channel that ends at 1; an unchanged colour is
            // stored as 0.5.
            bitmap.Set(x, y, {sample.shade / 2, sample.accent, 0, 1});
        }
    }
    return bitmap;
}

}  // namespace tiptoe
