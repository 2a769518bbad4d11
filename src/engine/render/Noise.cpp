/*
 * Blends hashed values from the corners of a wrapping lattice into smooth noise, then sums finer
 * and fainter layers of it.
 */
#include "engine/render/Noise.h"

namespace tiptoe {

float TiledNoise(Vec2 point, glm::ivec2 cells, int seed) {
    const Vec2 scaled = glm::fract(point) * Vec2(cells);
    const glm::ivec2 cell(scaled);
    const Vec2 blend = glm::smoothstep(0.f, 1.f, scaled - Vec2(cell));
    // The modulo makes opposite edges agree: with 4 cells, the corner right of cell 3 is that of
    // cell 0.
    const auto at = [&](int x, int y) { return Scatter((cell.x + x) % cells.x, (cell.y + y) % cells.y, seed); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

float CloudyNoise(Vec2 point, int cells, int octaves, int seed) {
    float sum = 0, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const float weight = 1.f / static_cast<float>(1 << octave);
        sum += TiledNoise(point, glm::ivec2(cells << octave), seed + octave) * weight;
        total += weight;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the result in [0, 1].
    return sum / total;
}

}  // namespace tiptoe
