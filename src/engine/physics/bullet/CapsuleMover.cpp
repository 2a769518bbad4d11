#include "engine/physics/bullet/CapsuleMover.h"

namespace tiptoe::bullet {

namespace {

constexpr int kMaxSlides = 4;
constexpr float kNegligible = 1e-5f;
/// Shallower overlaps are rounding, and are left alone.
constexpr float kAllowedOverlap = 0.002f;
/// A step must gain at least this much ground to be worth taking.
constexpr float kLeastGain = 0.0005f;
/// A contact whose normal points up less than this is beside the capsule, not under it.
constexpr float kUnderfoot = 0.1f;
/// The ray that looks for the top of an edge starts this far above it and this far in.
constexpr float kEdgeProbe = 0.02f;

Vec3 AlongPlane(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

CapsuleMover::CapsuleMover(const CharacterController& controller, std::vector<RayHit>& hits,
                           std::vector<Ref<Collider>>& pinnedBy)
    : controller(controller),
      hits(hits),
      pinnedBy(pinnedBy),
      filter{TheWorld().matrix.TouchedBy(controller.Owner().GetLayer()), Triggers::Ignore, &controller.Owner()},
      size(controller.Radius(), controller.Height(), controller.Owner().WorldScale()),
      capsule(size.radius + controller.skinWidth, size.length),
      leastFlatness(std::cos(Radians(controller.slopeLimit)) - kNegligible),
      center(controller.Owner().PointToWorld(controller.Center())) {}

Vec3 CapsuleMover::Move(Vec3 displacement) {
    const Vec3 origin = center;
    StepOutOfOverlaps();
    if (displacement.y > 0) Glide(kUp * displacement.y);

    const Vec3 start = center;
    const Vec3 sideways = Flat(displacement);
    // Stepping only when blocked keeps low doorways open; the half step is for a sill under a low lintel.
    if (!Walk(sideways) && controller.IsGrounded() && !TryStep(start, sideways, controller.stepOffset)) {
        TryStep(start, sideways, controller.stepOffset / 2);
    }

    isGrounded = false;
    if (displacement.y < 0) Drop(-displacement.y);
    return center - origin;
}

void CapsuleMover::StepOutOfOverlaps() {
    KeepPinnersStillIn();
    for (int attempt = 0; attempt < kMaxSlides; ++attempt) {
        const Piece self = Capsule();
        Touch deepest{.distance = -kAllowedOverlap};
        const Proxy* deepestIn = nullptr;
        ForEachPieceIn(self.Bounds(), filter, [&](const Proxy& proxy, const Piece& piece) {
            if (std::ranges::find(pinners, &proxy) != pinners.end()) return;
            const std::optional<Touch> gap = Gap(self, piece);
            if (gap && gap->distance < deepest.distance) {
                deepest = *gap;
                deepestIn = &proxy;
            }
        });
        if (!deepestIn) return;
        // Gliding, not jumping: a door that squeezes the capsule against a wall must not press it through.
        const Vec3 before = center;
        Glide(FromBullet(deepest.normal) * -deepest.distance);
        // Something that moved into it, as a door swung open in a gap too narrow to give way in, does not keep it.
        if (Length(center - before) < kNegligible && deepestIn->IsMoving()) {
            pinnedBy.push_back(&deepestIn->GetCollider());
            pinners.push_back(deepestIn);
        }
    }
}

void CapsuleMover::KeepPinnersStillIn() {
    TheWorld().CatchUp();
    const Piece self = Capsule();
    std::erase_if(pinnedBy, [&](const Ref<Collider>& pinner) {
        bool isIn = false;
        if (pinner && Proxy::Of(*pinner).IsInWorld()) {
            Proxy::Of(*pinner).ForEachPiece(self.Bounds(), [&](const Piece& piece) {
                const std::optional<Touch> gap = Gap(self, piece);
                isIn = isIn || (gap && gap->distance < -kAllowedOverlap);
            });
        }
        if (isIn) pinners.push_back(&Proxy::Of(*pinner));
        return !isIn;
    });
}

std::optional<RayHit> CapsuleMover::Advance(Vec3& motion) {
    const float distance = Length(motion);
    if (distance < kNegligible) return {};
    const Vec3 direction = motion / distance;
    const std::optional<RayHit> hit =
        FirstInSweep(Capsule(), direction, distance, filter, StartInside::BlockGoingDeeper, pinners);
    const Vec3 covered = hit ? direction * hit->distance : motion;
    center += covered;
    motion -= covered;
    if (hit) hits.push_back(*hit);
    return hit;
}

void CapsuleMover::Glide(Vec3 motion) {
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const std::optional<RayHit> hit = Advance(motion);
        if (!hit) return;
        motion = AlongPlane(motion, hit->normal);
    }
}

bool CapsuleMover::Walk(Vec3 motion) {
    const Vec3 wish = motion;
    bool isFree = true;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const std::optional<RayHit> hit = Advance(motion);
        if (!hit) return isFree;
        if (hit->normal.y >= leastFlatness) {
            motion.y = -glm::dot(Flat(motion), hit->normal) / hit->normal.y;
            continue;
        }
        isFree = false;
        motion = AlongPlane(Flat(motion), Normalized(Flat(hit->normal)));
        if (glm::dot(motion, wish) <= 0) break;
    }
    return false;
}

bool CapsuleMover::TryStep(Vec3 start, Vec3 motion, float height) {
    const Vec3 blockedAt = center;
    const size_t earlierHits = hits.size();
    const auto progress = [&](Vec3 place) { return glm::dot(place - start, Normalized(motion)); };

    center = start;
    Vec3 rise = kUp * height;
    Advance(rise);
    Vec3 fall = start - center;
    Walk(motion);
    const std::optional<RayHit> landing = Advance(fall);

    const float highestStep = start.y - size.length / 2 - size.radius + controller.stepOffset;
    const bool isStep = !landing || (landing->point.y <= highestStep && Supports(*landing));
    if (isStep && progress(center) > progress(blockedAt) + kLeastGain) return true;
    center = blockedAt;
    hits.resize(earlierHits);
    return false;
}

void CapsuleMover::Drop(float distance) {
    Vec3 motion = -kUp * distance;
    const float startHeight = center.y;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const std::optional<RayHit> hit = Advance(motion);
        if (!hit) return;
        isGrounded = Supports(*hit);
        if (isGrounded) return;
        motion = AlongPlane(motion, hit->normal);
    }
    // Wedged between steep sides is as good as standing, or there would be no way out.
    isGrounded = startHeight - center.y < distance / 2;
}

bool CapsuleMover::Supports(const RayHit& hit) const {
    if (hit.normal.y >= leastFlatness) return true;
    if (hit.normal.y < kUnderfoot) return false;
    const Vec3 above = hit.point + (kUp - Normalized(Flat(hit.normal)) / 2.f) * kEdgeProbe;
    const std::optional<RayHit> top = FirstOnRay(above, -kUp, 2 * kEdgeProbe, filter);
    return top && top->normal.y >= leastFlatness;
}

}  // namespace tiptoe::bullet
