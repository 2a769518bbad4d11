/*
 * Lays a smooth curve through points and carries objects along it at an even pace. The curve's own
 * parameter does not run evenly in metres, so Distances measures it in short steps, on first use,
 * and keeps the table. At looks a distance up there to find the place on the spline. TrackCart
 * adds its speed each frame and takes its pose from At.
 */
#include "engine/cinematics/TrackCart.h"

namespace tiptoe {
namespace {

constexpr int kPlacesPerSpan = 32;
constexpr float kPlaceStep = 1.f / kPlacesPerSpan;

}  // namespace

void CartTrack::Describe(Type<CartTrack>& type) {
    type.Field("points", &CartTrack::points).Field("closed", &CartTrack::closed);
}

void CartTrack::OnCheckContent() {
    if (points.size() < 2) Mistake("expected at least two points on the CartTrack");
}

float CartTrack::Confine(float distance) {
    const float length = Distances().back();
    // On a closed track of 10 metres, 12 becomes 2. A track without length has nothing to go
    // round, so it is clamped to 0.
    return closed && length > 0 ? Repeat(distance, length) : std::clamp(distance, 0.f, length);
}

Ray CartTrack::At(float distance) {
    // Must come first, as it also fills the table that the search below reads directly.
    distance = Confine(distance);
    // The first and last entries are left out of the search, so both `after[-1]` and `*after`
    // exist even at the ends of the track.
    const auto after = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto place = static_cast<float>(after - distances.begin() - 1);
    // Halfway between entries 48 and 49 gives 48.5 / 32, about 1.52: just past the middle between
    // the second and third points.
    const float along = (place + InverseLerp(after[-1], *after, distance)) * kPlaceStep;
    const Vec3 heading = Spline(along + kPlaceStep) - Spline(along - kPlaceStep);
    return {Owner().PointToWorld(Spline(along)), Owner().DirectionToWorld(Normalized(heading))};
}

Vec3 CartTrack::Spline(float along) const {
    // Catmull-Rom.
    const int span = static_cast<int>(std::floor(along));
    // Rounding down keeps t from 0 to 1 for the places just before the start that At asks for:
    // -0.03125 gives span -1 and t 0.96875.
    const float t = along - static_cast<float>(span);
    const Vec3 a = Point(span - 1), b = Point(span), c = Point(span + 1), d = Point(span + 2);
    // Gives b at t = 0 and c at t = 1, so the curve passes through the points themselves.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

Vec3 CartTrack::Point(int index) const {
    const int count = points.Count();
    if (count == 0) return Vec3(0);
    // At the start of the track index -2 is asked for; adding twice the count keeps the remainder
    // from being negative, even with a single point. Of 4 points, -2 is number 2.
    return points[closed ? (index + 2 * count) % count : std::clamp(index, 0, count - 1)];
}

const std::vector<float>& CartTrack::Distances() {
    if (!distances.empty()) return distances;
    // A closed track has one span more, from the last point back to the first. At least one span
    // is measured, so the table is never too short for At.
    const int spans = std::max(closed ? points.Count() : points.Count() - 1, 1);
    distances.push_back(0);
    for (int place = 0; place < spans * kPlacesPerSpan; ++place) {
        const float along = static_cast<float>(place) * kPlaceStep;
        distances.push_back(distances.back() + Distance(Spline(along), Spline(along + kPlaceStep)));
    }
    return distances;
}

void TrackCart::Describe(Type<TrackCart>& type) {
    type.Field("track", &TrackCart::track).Field("speed", &TrackCart::speed).Field("distance", &TrackCart::distance);
}

void TrackCart::OnLateUpdate() {
    if (!track) return;
    // The confined distance is stored, so a cart at the end of an open track waits there and can
    // turn back at once.
    distance = track->Confine(distance + speed * Time::Delta());
    const Ray place = track->At(distance);
    Owner().SetPose(place.origin, LookRotation(place.direction));
}

}  // namespace tiptoe
