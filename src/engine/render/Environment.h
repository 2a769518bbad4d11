#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

/// A time of day: what is seen overhead, and the light that comes from there.
struct Sky {
    static constexpr std::string_view kFolder = "skies";
    static void Describe(Type<Sky>& type);

    Vec3 TowardSun() const { return Euler(-sunHeight, sunHeading, 0) * kForward; }

    Color zenith{0.33f, 0.6f, 0.92f}, horizon{0.8f, 0.9f, 0.96f}, cloudColor;
    /// How much of it clouds cover, and how bright the stars are: 0 to 1.
    float clouds = 0.45f, stars = 0;
    /// The sun or the moon, in degrees above the horizon and clockwise from +Z.
    float sunHeight = 48, sunHeading = 145;
    Color sunColor{0.96f, 0.88f, 0.72f};
    /// The light on faces turned up and on faces turned down.
    Color skyLight{0.72f, 0.76f, 0.86f}, groundLight{0.62f, 0.6f, 0.54f};
};

/// The sky, ambient light and fog of a scene.
struct Atmosphere {
    /// With none, a fair day.
    Asset<Sky> sky;
    /// Multiplies the sky's ambient light.
    Color ambientLight;
    Color fogColor{0.8f, 0.9f, 0.96f};
    float fogStart = 40, fogEnd = 220;
};

/// Gives its scene an atmosphere. Put it first in the scene, so that it is there when others wake.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);
    /// That of the environment enabled last, or a default one.
    static Atmosphere& Current();

    void OnEnable() override;
    void OnDisable() override;
};

/// Grades the whole picture, as strongly as its weight says. The interface is left as it is.
class PostProcessVolume : public Component {
public:
    static void Describe(Type<PostProcessVolume>& type);
    void OnEnable() override;
    void OnDisable() override;

    float weight = 1;
    Color tint;
    float brightness = 1, contrast = 1, saturation = 1;
    /// How much of `vignetteColor` covers the corners.
    float vignette = 0;
    Color vignetteColor = kBlack;
};

/// The switches that hold for a whole run.
struct RenderSettings {
    static constexpr int kHigh = 0, kMedium = 1, kLow = 2, kLowest = 3;
    static RenderSettings& Current() { return PerRun<RenderSettings>(); }

    /// Values beyond the four levels count as the nearest.
    int qualityLevel = kHigh;
    /// A software driver goes without multisampling and fine shadows, which are too slow for play, unless this is set.
    bool fullQualityInSoftware = false;
    /// A mirrored camera sees the backs of things unless this is set. Other cameras do not heed it.
    bool invertCulling = false;
};

}  // namespace tiptoe
