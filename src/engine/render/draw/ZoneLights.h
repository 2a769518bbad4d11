#pragma once

#include "engine/render/draw/Scenery.h"
#include "engine/render/draw/ShadowMap.h"
#include "engine/render/draw/Studio.h"

namespace tiptoe {

class Light;

const Sky& CurrentSky();

/// Works out the light in each zone that a view needs, and keeps the sun's shadow maps up to date.
class ZoneLights {
public:
    /// May draw shadow maps, so call it before the picture begins.
    void Prepare(Studio& studio, const View& view);
    /// Valid until the next `Prepare`. Its first call for a zone may touch texture bindings.
    const Lighting& Of(int zone);
    /// The same, less the lamps whose reach falls short of the box, which would add nothing to it but their cost at
    /// every pixel.
    const Lighting& Of(int zone, const Bounds& box);

private:
    void DrawRestingShadows(Studio& studio, const ShadowMap::Aim& aim);
    void DrawMovingShadows(Studio& studio, const ShadowMap::Aim& aim);
    void AddLamps(Lighting& lighting, int zone);
    void AddSun(Lighting& lighting, const Zone& zone);

    Vec3 eye{0};
    std::vector<std::optional<Lighting>> lightings;
    /// Of each zone, by which of its lamps are kept.
    std::vector<std::array<std::optional<Lighting>, 1 << SurfaceVariant::kMostLamps>> partLightings;
    std::vector<const Light*> lamps;

    ShadowMap restingShadows, movingShadows;
    Vec3 shadowCenter{kInfinity};
    std::uint64_t shadowedContents = 0;
    std::vector<std::uint32_t> indices;
};

}  // namespace tiptoe
