/*
 * Drives the particle systems of two effects. DynamicSnow copies one row of a preset table into
 * the particle system on its own object and restarts play. ManagerFireworks runs a chain of
 * delayed calls, in which ManageParticles stops every firework, starts a random few and books
 * itself again until ToggleFireworks cancels the pending call.
 */
#include "world/environment/SkyParticles.h"

#include "engine/render/ParticleSystem.h"

namespace tiptoe {
namespace {

struct Snowfall {
    float lifetime, radius, rate;
    Vec3 position;
};

// The index is the graphics level, and SetGraphicsLevel takes its upper limit from the size of
// this table.
const std::array<Snowfall, 4> kSnowfalls{{
    {3, 10, 1000, {0, 4, 1.47f}},
    {4, 15, 1300, {0, 6, 3}},
    {6, 20, 2000, {0, 8, 5}},
    {7, 30, 3000, {0, 11, 9}},
}};

// Must match the operation name given in Describe, since the delayed calls refer to the method by
// this string.
constexpr std::string_view kFireworksStep = "ManageParticles";

}  // namespace

void DynamicSnow::Describe(Type<DynamicSnow>& type) {
    type.Field("graphicsLevel", &DynamicSnow::graphicsLevel);
    type.Operation("SetGraphicsLevel", &DynamicSnow::SetGraphicsLevel);
}

void DynamicSnow::SetGraphicsLevel(int level) {
    // A level out of range moves to the nearest end: 7 becomes 3 and -1 becomes 0.
    graphicsLevel = std::clamp(level, 0, static_cast<int>(kSnowfalls.size()) - 1);
    const Snowfall& snowfall = kSnowfalls[graphicsLevel];
    auto& dynamicSnow = Owner().Require<ParticleSystem>();
    dynamicSnow.lifetime = Vec2(snowfall.lifetime);
    // The area takes full widths, so the radius is doubled: 10 gives 20 by 20. The depth already
    // set is kept.
    dynamicSnow.area = Vec3(Vec2(2 * snowfall.radius), dynamicSnow.area.z);
    dynamicSnow.rate = snowfall.rate;
    Owner().SetLocalPosition(snowfall.position);
    dynamicSnow.Play();
}

void ManagerFireworks::Describe(Type<ManagerFireworks>& type) {
    using T = ManagerFireworks;
    type.Field("particles", &T::particles).Field("isRunning", &T::isRunning);
    type.Field("minActiveParticles", &T::minActiveParticles).Field("maxActiveParticles", &T::maxActiveParticles);
    type.Field("minInterval", &T::minInterval).Field("maxInterval", &T::maxInterval);
    type.Operation("ToggleFireworks", &T::ToggleFireworks).Operation("ManageParticles", &T::ManageParticles);
}

void ManagerFireworks::ToggleFireworks(bool enable) {
    isRunning = enable;
    // Dropping the pending step first keeps a second switch-on from running two chains side by
    // side.
    CancelCall(kFireworksStep);
    if (enable) {
        CallLater(kFireworksStep, 0);
    } else {
        StopAll();
    }
}

void ManagerFireworks::ManageParticles() {
    // Returning here books no further step, which ends the chain.
    if (!isRunning || particles.empty()) return;
    StopAll();
    // The integer range leaves out its upper end, hence the + 1: limits of 1 and 5 give 1 to 5
    // picks. A firework can be picked twice, so fewer may go off than were drawn.
    for (int picks = Random::Range(minActiveParticles, maxActiveParticles + 1); picks > 0; --picks) {
        ParticleSystem& firework = *particles[Random::Range(0, static_cast<int>(particles.size()))];
        firework.emitting = true;
        firework.Play();
    }
    CallLater(kFireworksStep, Random::Range(minInterval, maxInterval));
}

void ManagerFireworks::StopAll() {
    for (const auto& firework : particles) {
        firework->Stop();
        firework->emitting = false;
    }
}

}  // namespace tiptoe
