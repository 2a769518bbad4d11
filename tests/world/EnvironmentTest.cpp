/*
 * Checks how lights, air, snow, fireworks, materials and lines follow the state of the scene. Most
 * tests open a few lines of YAML, change a switch, door or setting, and compare what the
 * renderers, colliders or particle systems then hold. Many expected numbers come from component
 * defaults that the scene text leaves out, so changing a default can fail a test here. Where a
 * component reacts through events, each event writes a different number, which shows which one
 * fired last.
 */
#include "core/interactions/Interactable.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestRun.h"
#include "world/environment/AtmosphereChanges.h"
#include "world/environment/LightMap.h"
#include "world/environment/SkyParticles.h"
#include "world/helpers/MaterialChanges.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

// `slot` is not checked, so the object must have that many materials.
float Glow(TestRun& run, std::string_view name, int slot = 0) {
    return run.Get<MeshRenderer>(name).Materials()[slot]->glow;
}

TEST(LightStates, ASwitchDarkensItsRoomAndOpensItsHidingPlace) {
    TestRun run(R"(
    - { prefab: Room, with: { room: Den, from: [0, 0], to: [4, 4], switchAt: [1, 0] } }
    - { name: Corner, BoxCollider: { isTrigger: true }, DarkController: { lightToggle: Den Switch } }
    - { name: Glare, BoxCollider: { isTrigger: true }, DarkController: { lightToggle: Den Switch, invert: true } }
    )");
    run.Frames();
    auto& lightSwitch = run.Get<Interactable>("Den Switch");
    // Goes both ways, and ends lit so that the lamp is known to be on before the last check below.
    for (const bool lit : {true, false, true}) {
        lit ? lightSwitch.ForceOpen() : lightSwitch.ForceClose();
        run.Play(0.5);
        EXPECT_EQ(run.Get<RoomLighting>().IsLit(), lit);
        EXPECT_EQ(run.Get<MeshRenderer>("Den Lamp").emission, lit);
        // The lever glows only while the room is dark. The two hiding places are opposites:
        // Corner's collider is on in the dark, and the inverted Glare's in the light.
        EXPECT_EQ(Glow(run, "Lever") == 0, lit);
        EXPECT_EQ(run.Get<BoxCollider>("Corner").IsEnabled(), !lit);
        EXPECT_EQ(run.Get<BoxCollider>("Glare").IsEnabled(), lit);
    }
    // The switch is still open here, so the lamp goes dark through light state 2 alone.
    run.Get<LightMapStateToggle>().ChangeLightState(2);
    EXPECT_FALSE(run.Get<MeshRenderer>("Den Lamp").emission);
}

TEST(LightStates, ASlotIsSwappedOnlyWhereItExistsAndCatchesUpWithTheSwitch) {
    TestRun run(R"(
    - { name: Switch, Interactable: }
    - { name: One, MeshRenderer: { parts: [{ box: 1, material: Red }] } }
    - { name: Two, MeshRenderer: { parts: [{ box: 1, material: Red }, { box: 2, material: Blue }] } }
    - name: Swap
      FrenselControllerWithIndex: { lightToggle: Switch, checkStateToggleOnEnable: true, materialIndex: 1,
        meshRenderers: [One, none, Two], lightMaterial: { glow: 1 }, darkMaterial: { glow: 2 } }
    )");
    run.Frames();
    // One has a single part and thus no slot 1, so it keeps its glow of 0. The `none` in the list
    // must be passed over without stopping the swap on Two, which comes after it.
    EXPECT_EQ(Glow(run, "One"), 0);
    EXPECT_EQ(Glow(run, "Two", 1), 2);
    run["Swap"].SetActive(false);
    run.Get<Interactable>().ForceOpen();
    // While Swap is inactive it misses the switch, so Two keeps the dark glow of 2. Enabling it
    // again reads the switch's present state and brings the lit glow of 1.
    EXPECT_EQ(Glow(run, "Two", 1), 2);
    run["Swap"].SetActive(true);
    EXPECT_EQ(Glow(run, "Two", 1), 1);
}

TEST(LightStates, LightFallsThroughADoorwayOnlyWithBothOpen) {
    TestRun run(R"(
    - { name: Switch, Interactable: }
    - { name: Door, Interactable: }
    - name: Spill
      Light: { intensity: 0 }
      LightMapEnterenceController: { lightToggle: Switch, door: Door,
        onDoorOpened: [Light.intensity: 1], onDoorClosed: [Light.intensity: 2],
        onToggleOn: [Light.intensity: 3], onToggleOff: [Light.intensity: 4] }
    )");
    // Both start closed, and a number that repeats means that nothing fired. The door opens with
    // the switch off: still 0. Switch on with the door open: 3. Door shut with the switch on: 2.
    // The switch then goes off and on behind the shut door: 2 both times. Door open with the
    // switch on: 1. Switch off with the door open: 4.
    const std::pair<const char*, float> steps[] = {{"Door", 0},   {"Switch", 3}, {"Door", 2},  {"Switch", 2},
                                                   {"Switch", 2}, {"Door", 1},   {"Switch", 4}};
    for (const auto& [name, fired] : steps) {
        auto& thing = run.Get<Interactable>(name);
        thing.IsOpened() ? thing.ForceClose() : thing.ForceOpen();
        EXPECT_EQ(run.Get<Light>().intensity, fired) << name;
    }
}

TEST(LightStates, ZonesPickProbesAndALampBrightensTowardTheCamera) {
    TestRun run(R"(
    - { name: Eye, tag: MainCamera, Camera: }
    - { name: Lamp, position: [5, 0, 0], Light: , LightIntensityController: }
    - name: Zone
      BoxCollider: { size: 2 }
      LightMap: { probes_Current: [{ position: 0 }, { position: 5 }, { position: .5 }] }
      LightMapStateToggle: { boxZones: [.], linkedLightProbes: [2, 1] }
    )");
    run.Frames(2);
    // The lamp stands 5 from the camera and its controller is given no settings, so 0.55 is what
    // the defaults make of that distance.
    EXPECT_NEAR(run.Get<Light>().intensity, 0.55, 1e-4);
    auto& toggle = run.Get<LightMapStateToggle>();
    // The zone reaches 1 from its centre, so probes 0 and 2 lie inside and probe 1, at 5, outside.
    // Clearing takes 2 out of [2, 1] and leaves 1.
    toggle.ClearProbesInZone();
    EXPECT_THAT(toggle.linkedLightProbes, ElementsAre(1));
    toggle.AddProbesInZone();
    // Adding does not just append: probe 1 is gone, and the list holds exactly the probes inside
    // the zone, in index order.
    EXPECT_THAT(toggle.linkedLightProbes, ElementsAre(0, 2));
}

TEST(Atmosphere, DivingTwiceStillSurfacesIntoTheNightAndDayUndoesIt) {
    TestRun run;
    run.Open("GamePlay");
    run.Frames(2);
    // A reference to the live atmosphere, so each later read sees the current values, while
    // `dayFog` and `nightFog` are copies to compare with.
    const Atmosphere& air = Environment::Current();
    const float dayFog = air.fogEnd;
    auto& water = run.Get<UnderWaterEffect>();
    // Surfacing without a dive before it must change nothing.
    water.ToggleUnderWaterEffect(false);
    EXPECT_EQ(air.fogEnd, dayFog);

    DifficultyLevel::Instance->ToggleIsNight(true);
    const float nightFog = air.fogEnd;
    auto& snow = run.Get<ParticleSystem>("Snow");
    water.ToggleUnderWaterEffect(true);
    // The second dive must not store the underwater look as the one to go back to; surfacing would
    // then leave the fog at 4 instead of the night's value.
    water.ToggleUnderWaterEffect(true);
    EXPECT_EQ(air.fogEnd, 4) << "the night's murk";
    EXPECT_FALSE(snow.visible);
    water.ToggleUnderWaterEffect(false);
    EXPECT_EQ(air.fogEnd, nightFog);
    EXPECT_TRUE(snow.visible);

    DifficultyLevel::Instance->ToggleIsNight(false);
    EXPECT_EQ(air.fogEnd, dayFog);
    EXPECT_EQ(air.sky->stars, 0);
    // Day stops the snow itself, whereas diving only hid it: `visible` and IsPlaying are separate.
    EXPECT_FALSE(snow.IsPlaying());
}

TEST(Atmosphere, SnowClampsItsLevelAndStaysOutOfItsShelter) {
    TestRun run(R"(
    - { name: Roof, BoxCollider: { size: 200, isTrigger: true } }
    - { name: Snow, DynamicSnow: , ParticleSystem: { shelter: Roof } }
    )");
    auto& snow = run.Get<ParticleSystem>();
    // Level 7 lies above the range and gives the top level's rate; -1 lies below and gives the
    // lowest level's height. Neither may index past the table's ends or raise a fault.
    run.Get<DynamicSnow>().SetGraphicsLevel(7);
    EXPECT_EQ(snow.rate, 3000);
    run.Get<DynamicSnow>().SetGraphicsLevel(-1);
    EXPECT_EQ(run["Snow"].Position().y, 4);
    run.Play(0.2);
    // The roof's box covers everything around the snow, so flakes vanish inside it instead of
    // piling up over the 12 frames. More than 0 shows that snow is still being made.
    EXPECT_THAT(snow.Count(), testing::AllOf(testing::Gt(0), testing::Lt(20))) << "only this frame's flakes";
}

TEST(Atmosphere, FireworksGoOnUntilSwitchedOff) {
    TestRun run(R"(
    - { name: Rocket, ParticleSystem: { rate: 0, burst: 1, lifetime: 99 } }
    - { name: Show, ManagerFireworks: { particles: [Rocket], maxActiveParticles: 1, maxInterval: 1 } }
    )");
    auto& show = run.Get<ManagerFireworks>();
    show.ToggleFireworks(true);
    // A second switch-on must not start a second show beside the first, which would launch extra
    // rockets.
    show.ToggleFireworks(true);
    run.Play(2.5);
    show.ToggleFireworks(false);
    run.Play(3);
    // Each launch is a burst of one particle that lives 99 s, so the count is the number of
    // launches. Three fit into 2.5 s at 0, 1 and 2 s, and the 3 s after switching off add none.
    EXPECT_EQ(run.Get<ParticleSystem>().Count(), 3);
}

TEST(Looks, ColoursEaseAndVertexChannelsAreReplaced) {
    TestRun run(R"(
    - name: Box
      MeshRenderer: { parts: [{ box: 1 }] }
      ChangeColorMaterial: { objectsToChangeColor: [.], colorA: [0, 0, 0], colorB: [1, 1, 1] }
      ChangeVertexColor: { meshFilters: [.] }
    )");
    run.Frames(2);
    auto& box = run.Get<MeshRenderer>();
    EXPECT_EQ(box.GetMesh().vertices[0].color, Vec4(1, 0, 1, 1));
    run.Get<ChangeColorMaterial>().SmoothChangeColorAToB();
    run.Frames(15);
    // 15 frames are a quarter of a second, and the ease is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625,
    // where a straight blend would give 0.25. The tolerance allows for one frame more or less.
    EXPECT_NEAR(box.color->r, 0.15625, 0.02);
    run.Play(1);
    EXPECT_EQ(box.color->r, 1);
}

TEST(Looks, ARopeSagsByHalfItsWeightAndALineHasAtLeastTwoPoints) {
    TestRun run(R"(
    - { name: A }
    - { name: B, position: [2, 0, 0] }
    - { name: Rope, LineRenderer: , LineBetweenPointsCurve: { startPointTransform: A, endPointTransform: B, vertexCount: 3 } }
    - { name: Rod, LineRenderer: , LineBetweenPoints: { startPointTransform: A, endPointTransform: B, vertexCount: 1 } }
    )");
    run.Frames(2);
    // Of three vertices points[1] is the middle one: halfway to B at x = 1, and 0.25 below the
    // straight line.
    EXPECT_THAT(run.Get<LineRenderer>("Rope").points[1], IsNear(Vec3(1, -0.25, 0), 1e-5));
    // A vertexCount of 1 is raised to 2, so that the line still has both its ends.
    EXPECT_THAT(run.Get<LineRenderer>("Rod").points, ElementsAre(Vec3(0), Vec3(2, 0, 0)));
}

}  // namespace
}  // namespace tiptoe
