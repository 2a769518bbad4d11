/*
 * Animates one leg as a Bézier curve drawn up to its current progression. Initialize prepares a
 * new or reused leg; OnUpdate then decides whether it must withdraw, moves the progression, keeps
 * the shared counts in Lurker right, and rebuilds the curve. Once almost fully withdrawn, the leg
 * hands itself back to the Lurker's pool.
 */
#include "characters/creature/Leg.h"

#include "characters/creature/Footing.h"
#include "characters/creature/Lurker.h"
#include "engine/render/LineRenderer.h"

namespace tiptoe {

namespace {

// Lerp only creeps toward its target, so these thresholds stand in for fully grown and fully gone.
constexpr float kDeployedAbove = 0.9f, kRemovedBelow = 0.5f, kRecycledBelow = 0.05f;
constexpr float kAnkleHeight = 0.05f;
/// How much of its offset each of the handles 1 to 5 takes: the leg is calmer toward the foot.
constexpr float kOffsetShares[] = {1, 1, 1, 0.5f, 0.25f};

}  // namespace

void Leg::Describe(Type<Leg>& type) {
    using T = Leg;
    type.Field("handleOffsetMinRadius", &T::handleOffsetMinRadius)
        .Field("handleOffsetMaxRadius", &T::handleOffsetMaxRadius);
    type.Field("legMinHeight", &T::legMinHeight).Field("legMaxHeight", &T::legMaxHeight);
    type.Field("finalFootDistance", &T::finalFootDistance).Field("minDuration", &T::minDuration);
    type.Field("minRotSpeed", &T::minRotSpeed).Field("maxRotSpeed", &T::maxRotSpeed);
    type.Field("minOscillationSpeed", &T::minOscillationSpeed).Field("maxOscillationSpeed", &T::maxOscillationSpeed);
    type.Field("progression", &T::progression).Field("footPosition", &T::footPosition);
}

void Leg::Initialize(Vec3 foot, float growRate, Lurker& lurker, float lifeTime) {
    footPosition = foot;
    growCoef = growRate;
    myLurker = lurker;
    lifeSpan = lifeTime;
    legLine = Owner().Get<LineRenderer>();
    // At resolution 40 a full-grown leg takes up to 41 samples, zero included, and the end point:
    // 42.
    legLine->points.reserve(lurker.legResolution + 2);

    for (Vec3& offset : handleOffsets) {
        offset = Normalized(Random::InsideUnitSphere());
        offset *= Random::Range(handleOffsetMinRadius, handleOffsetMaxRadius);
    }
    // The tip is set once, on the ground near the foot; Sethandles carries it over while
    // rebuilding the other handles.
    handles.back() =
        Footing::GroundUnder(foot + Normalized(Footing::RandomOnFloor()) * finalFootDistance, 5).value_or(foot);
    legHeight = Random::Range(legMinHeight, legMaxHeight);
    rotationSpeed = Random::Range(minRotSpeed, maxRotSpeed);
    oscillationSpeed = Random::Range(minOscillationSpeed, maxOscillationSpeed);
    oscillationProgress = age = 0;

    ++lurker.legCount;
    growTarget = 1;
    // Clearing isDeployed without touching deployedLegs keeps the count right, since a leg is
    // recycled only below 0.05, long after CountAsDeployed has taken it off.
    isRemoved = isDeployed = false;
}

void Leg::OnUpdate() {
    age += Time::Delta();
    // Withdrawal is final: only Initialize sets the target back to 1.
    if (growTarget == 1 && MustWithdraw()) growTarget = 0;
    progression = Lerp(progression, growTarget, growCoef * Time::Delta());
    CountAsDeployed(progression > kDeployedAbove);

    if (growTarget == 0 && progression < kRemovedBelow) {
        // The leg stops counting at half length, making room for a successor before it has
        // vanished. The exchange keeps later updates from subtracting it again.
        if (!std::exchange(isRemoved, true)) --myLurker->legCount;
        if (progression < kRecycledBelow) {
            legLine->points.clear();
            return myLurker->RecycleLeg(Owner());
        }
    }
    Sethandles();
    GetSamplePoints(handles, myLurker->legResolution, progression, legLine->points);
}

// With 8 parts to be kept anchored and 8 deployed, an expired leg may go, but one merely left
// behind must wait for a ninth. An obstacle between foot and body forces withdrawal regardless of
// either count or age.
bool Leg::MustWithdraw() const {
    const int spareLegs = myLurker->deployedLegs - myLurker->minimumAnchoredParts;
    if (age >= lifeSpan && spareLegs >= 0) return true;
    const bool isLeftBehind = Length(Flat(myLurker->legPlacerOrigin - footPosition)) > myLurker->maxLegDistance;
    if (isLeftBehind && age >= minDuration && spareLegs > 0) return true;
    // From just off the foot, or the surface it stands on would count as in the way.
    const Vec3 root = Owner().Position();
    return Footing::Between(MoveTowards(footPosition, root, kAnkleHeight), root).has_value();
}

void Leg::CountAsDeployed(bool deployed) {
    if (deployed != std::exchange(isDeployed, deployed)) myLurker->deployedLegs += deployed ? 1 : -1;
}

void Leg::Sethandles() {
    const Vec3 root = Owner().Position(), ankle = footPosition + kAnkleHeight * kUp;
    Vec3 knee = Lerp(root, ankle, 0.4f);
    knee.y = root.y + legHeight;
    handles = {root,
               Lerp(root, knee, 0.5f),
               knee,
               Lerp(knee, ankle, 0.25f),
               Lerp(knee, ankle, 0.5f),
               Lerp(knee, ankle, 0.75f),
               ankle,
               handles.back()};
    // The turning axes come from neighbouring handles, so this must run before the offsets shift
    // them.
    RotateHandleOffset();
    // Five offsets move handles 1 to 5 only; the root, the ankle and the tip stay in place.
    for (size_t i = 0; i < handleOffsets.size(); ++i) handles[i + 1] += kOffsetShares[i] * handleOffsets[i];
}

void Leg::RotateHandleOffset() {
    if (Time::Delta() == 0) return;
    oscillationProgress = Repeat(oscillationProgress + Time::Delta() * oscillationSpeed, 360);
    const float angle = rotationSpeed * Time::Delta() * std::cos(Radians(oscillationProgress)) + 1;
    for (size_t i = 0; i < handleOffsets.size(); ++i)
        handleOffsets[i] = AngleAxis(angle, handles[i + 2] - handles[i]) * handleOffsets[i];
}

// De Casteljau's method: each pass blends neighbours and leaves one point fewer, from eight down
// to one. The array is taken by value because it is overwritten on the way.
Vec3 Leg::GetPointOnCurve(Handles curveHandles, float t) {
    for (int left = handlesCount - 1; left > 0; --left) {
        for (int i = 0; i < left; ++i) curveHandles[i] = Lerp(curveHandles[i], curveHandles[i + 1], t);
    }
    return curveHandles.front();
}

void Leg::GetSamplePoints(const Handles& curveHandles, int resolution, float t, List<Vec3>& points) {
    points.clear();
    for (float along = 0; along <= t; along += 1.f / resolution) points.push_back(GetPointOnCurve(curveHandles, along));
    points.push_back(GetPointOnCurve(curveHandles, t));
}

}  // namespace tiptoe
