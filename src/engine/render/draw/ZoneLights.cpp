/*
 * Gathers sky, sun and lamps into one Lighting per zone, and draws the sun's depth maps that those
 * point to. Prepare runs first for each view: it empties the caches, notes the eye and refreshes
 * the shadow maps. After that, Of fills a zone's entry when it is first asked for, and a narrower
 * copy for a box that some lamps miss. The map of resting things is kept from one Prepare to the
 * next while its aim and the contents of zone 0 stay the same, whereas that of moving things is
 * drawn each time fine shadows are on.
 */
#include "engine/render/draw/ZoneLights.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Running.h"
#include "engine/render/gpu/RenderTarget.h"

namespace tiptoe {
namespace {

constexpr float kRestingReach = 34, kMovingReach = 11;
constexpr int kMovingShadowSize = 1024;
/// The map of resting things is drawn anew when the eye has strayed this far from its middle.
constexpr float kStray = 12;
constexpr float kLeastCasterRadius = 0.2f;
/// Even a dark room is not pitch black.
constexpr Vec3 kGloom{0.012f, 0.013f, 0.022f};
/// Light thrown back by a floor, against that from the ceiling.
constexpr Vec3 kFloorBounce{0.95f, 0.86f, 0.76f};
constexpr float kLampStrength = 0.85f;

/// Draws depth only, into the map, for as long as it lives.
class ShadowPass {
public:
    // The view is a member because the Studio needs it until End. KeepFramebuffer is a member too,
    // so it notes the old framebuffer before the map is bound here, and puts it back after the
    // destructor's body has run.
    ShadowPass(Studio& studio, ShadowMap& map, const ShadowMap::Aim& aim) : view(aim.ToView()), studio(studio) {
        map.Begin(aim);
        studio.Begin(view, {}, Quality::Current().fineSurfaces);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the sun, so that lit surfaces do not shadow
        // themselves.
        glPolygonOffset(1.5f, 2);
    }
    ~ShadowPass() {
        glDisable(GL_POLYGON_OFFSET_FILL);
        studio.End();
    }

    const View view;

private:
    KeepFramebuffer keep;
    Studio& studio;
};

/// Its dot product with the direction to the lamp, plus w, is 1 well inside the cone and 0 at its edge.
Vec4 ConeOf(const Light& lamp) {
    // With no angle the lamp shines all round: the dot product is 0 and w alone gives 1
    // everywhere.
    if (lamp.spotAngle <= 0) return {0, 0, 0, 1};
    constexpr float kCore = 0.6f;
    const float edge = std::cos(Radians(lamp.spotAngle / 2)), core = std::cos(Radians(lamp.spotAngle / 2 * kCore));
    // For an angle of 60 degrees the edge is cos 30 = 0.866 and the core cos 18 = 0.951. A
    // direction 18 degrees off the axis gives (0.951 - 0.866) / 0.085 = 1, one 30 degrees off
    // gives 0, and the axis itself more than 1. The lower limit keeps a very narrow cone from
    // dividing by 0.
    return Vec4(-lamp.Owner().Forward(), -edge) / std::max(core - edge, 1e-4f);
}

}  // namespace

const Sky& CurrentSky() {
    static const Sky kFairDay;
    const Asset<Sky>& sky = Environment::Current().sky;
    return sky ? *sky : kFairDay;
}

void ZoneLights::Prepare(Studio& studio, const View& view) {
    Scenery& scenery = Scenery::Current();
    eye = view.eye;
    // Emptied before the early return below, as the lighting must be worked out anew even without
    // shadows. References handed out earlier end here.
    lightings.assign(scenery.zones.size(), std::nullopt);
    partLightings.assign(scenery.zones.size(), {});

    const Quality& quality = Quality::Current();
    if (quality.shadowSize == 0) return;
    // While the eye is about the house the map stays on the house, whichever camera asks.
    const Vec3 home = scenery.zones[0].box.Center();
    // Within 28 of the house the map is centred on it. Farther out it moves to the eye, but then
    // stays until the eye is more than 12 away, which saves redrawing at every step. The centre
    // starts at infinity, so the first far view sets it.
    if (Distance(eye, home) < kRestingReach - kStray / 2) {
        shadowCenter = home;
    } else if (Distance(eye, shadowCenter) > kStray) {
        shadowCenter = eye;
    }
    const ShadowMap::Aim aim{CurrentSky().TowardSun(), shadowCenter, kRestingReach, quality.shadowSize};
    if (!restingShadows.IsAimedAs(aim) || shadowedContents != scenery.zones[0].contents)
        DrawRestingShadows(studio, aim);
    // The middle lies 5.5 ahead of the eye, so that more of this small map falls on what is in
    // view.
    if (quality.fineShadows) {
        DrawMovingShadows(studio,
                          {aim.towardSun, eye + view.forward * (kMovingReach / 2), kMovingReach, kMovingShadowSize});
    }
}

void ZoneLights::DrawRestingShadows(Studio& studio, const ShadowMap::Aim& aim) {
    Scenery& scenery = Scenery::Current();
    const ShadowPass pass(studio, restingShadows, aim);
    indices.clear();
    for (const RestingPiece resting : scenery.resting) {
        const Piece& piece = *resting.piece;
        const bool casts = resting.drawable->renderer.castsShadow && !piece.state.blended;
        if (casts && Radius(piece.bounds) > kLeastCasterRadius && pass.view.Touches(piece.bounds)) {
            Scenery::ListIndices(resting, indices);
        }
    }
    // One identity matrix serves all the pieces, because their indices are drawn from the shared
    // batch in a single call.
    studio.UseFlat(Mat4(1), kBlack);
    scenery.batch.SetIndices(indices);
    scenery.batch.Draw(0, indices.size());
    // Remembered so that Prepare can tell when the resting things have changed and the map is out
    // of date.
    shadowedContents = scenery.zones[0].contents;
}

void ZoneLights::DrawMovingShadows(Studio& studio, const ShadowMap::Aim& aim) {
    const ShadowPass pass(studio, movingShadows, aim);
    for (Drawable* drawable : Scenery::Current().moving) {
        if (!drawable->renderer.castsShadow || !pass.view.Touches(drawable->WorldBounds())) continue;
        for (const DressedMesh::Group& group : drawable->Own().groups) {
            // Blended groups cast no shadow, since a depth map could only show them as solid.
            if (group.state.blended) continue;
            studio.UseFlat(drawable->Matrix(), kBlack);
            drawable->OwnMesh().Draw(group.first, group.count);
        }
    }
}

const Lighting& ZoneLights::Of(int index) {
    // The entry is filled once per Prepare, and the vector is not resized in between, so the
    // reference stays good.
    if (lightings[index]) return *lightings[index];
    Scenery& scenery = Scenery::Current();
    const Zone& zone = scenery.zones[index];
    const Vec3 ambient = Linear(Environment::Current().ambientLight);
    Lighting& lighting = lightings[index].emplace();
    lighting.skyLight = Linear(CurrentSky().skyLight) * ambient;
    lighting.groundLight = Linear(CurrentSky().groundLight) * ambient;
    if (const RoomLighting* room = zone.room) {
        // Daylight scales what comes from the sky, and the room's own light is added on top. With
        // a daylight of 0 and the lamps off, just kGloom is left.
        lighting.skyLight = lighting.skyLight * room->daylight + (room->IsLit() ? Linear(room->lamplight) : kGloom);
        // Taken from the finished skyLight, so it must come after the line above.
        lighting.groundLight = lighting.skyLight * kFloorBounce;
    }
    AddSun(lighting, zone);
    AddLamps(lighting, index);
    lighting.shade = &scenery.ShadeOf(index);
    return lighting;
}

const Lighting& ZoneLights::Of(int index, const Bounds& box) {
    const Lighting& whole = Of(index);
    unsigned kept = 0;
    for (int i = 0; i < whole.lampCount; ++i) {
        const Vec4 lamp = whole.lamps[i * 3];
        const float distance = Distance(box, Vec3(lamp));
        // The lamp's w is 1 / range². With a range of 4, a box 3 away gives 9/16 and keeps the
        // lamp, while one 5 away gives 25/16 and loses it.
        if (distance * distance * lamp.w < 1) kept |= 1u << i;
    }
    // Also true for a zone without lamps, where both sides are 0.
    if (kept == (1u << whole.lampCount) - 1) return whole;
    // Boxes reached by the same lamps share one copy, found by the bit mask.
    std::optional<Lighting>& part = partLightings[index][kept];
    if (part) return *part;
    part = whole;
    part->lampCount = 0;
    for (int i = 0; i < whole.lampCount; ++i) {
        if (!(kept & 1u << i)) continue;
        // Closes the gaps: if lamps 0 and 2 are kept, they land in places 0 and 1. Each lamp takes
        // three vectors, which must move together.
        std::copy_n(&whole.lamps[i * 3], 3, &part->lamps[part->lampCount * 3]);
        ++part->lampCount;
    }
    return *part;
}

void ZoneLights::AddSun(Lighting& lighting, const Zone& zone) {
    const Quality& quality = Quality::Current();
    // Indoors only the shadow map keeps the sun to the windows.
    const bool mapped = Distance(zone.box.Center(), shadowCenter) + Radius(zone.box) < kRestingReach * 0.9f;
    // A room gets the sun only if its whole sphere fits in 0.9 of the map's reach, 30.6: a radius
    // of 3 passes at 25 from the centre, but not at 28. Zones without a room get the sun in any
    // case.
    if (zone.room && !(quality.sunIndoors && mapped && zone.room->daylight > 0)) return;
    lighting.towardSun = CurrentSky().TowardSun();
    lighting.sunColor = Linear(CurrentSky().sunColor);
    if (quality.shadowSize > 0) lighting.restingShadows = &restingShadows;
    if (quality.fineShadows) lighting.movingShadows = &movingShadows;
}

void ZoneLights::AddLamps(Lighting& lighting, int zone) {
    const Scenery& scenery = Scenery::Current();
    const RoomLighting* room = scenery.zones[zone].room;
    lamps.clear();
    for (const Light* lamp : Running<Light>::All()) {
        // A switched lamp follows its room's light, and burns on where there is no room. The test
        // of range also guards the divisions by it further down.
        const bool on = lamp->intensity > 0 && lamp->range > 0 && (!lamp->switched || !room || room->IsLit());
        if (on && scenery.ZoneAt(lamp->Owner().Position()) == zone) lamps.push_back(lamp);
    }
    // Distance is weighed against range, so a lamp of range 10 at 5 (0.5) goes before one of range
    // 2 at 2 (1). Lamps past kMostLamps are dropped from the end of this order.
    std::ranges::sort(lamps, {},
                      [this](const Light* lamp) { return Distance(lamp->Owner().Position(), eye) / lamp->range; });
    lighting.lampCount = std::min(static_cast<int>(lamps.size()), SurfaceVariant::kMostLamps);
    for (int i = 0; i < lighting.lampCount; ++i) {
        const Light& lamp = *lamps[i];
        lighting.lamps[i * 3] = Vec4(lamp.Owner().Position(), 1 / (lamp.range * lamp.range));
        lighting.lamps[i * 3 + 1] = Vec4(Linear(lamp.color) * lamp.intensity * kLampStrength, 0);
        lighting.lamps[i * 3 + 2] = ConeOf(lamp);
    }
}

}  // namespace tiptoe
