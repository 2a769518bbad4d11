/*
 * Implements the vector, rotation and box helpers that are more than a line or two of arithmetic.
 * Input without a direction is caught by `Normalized`, which gives zero, and the rotation builders
 * test for that or work out to no turn.
 */
#include "engine/math/Math.h"

namespace tiptoe {
namespace {

/// A vector this short has no direction.
constexpr float kShortest = 1e-5f;

// Rounding can push a cosine just past 1, where `acos` would give NaN.
float ArcCosineDegrees(float cosine) { return Degrees(std::acos(std::clamp(cosine, -1.f, 1.f))); }

// The cross product with a nearly parallel vector vanishes, so a steep `unit` is crossed with
// forward instead of up.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 keeps a negative step from dividing by zero when both points are the same.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// `floor` rounds down below zero too: -30 in 360 gives -30 + 360 = 330.
float Repeat(float value, float length) { return length > 0 ? value - std::floor(value / length) * length : 0; }

// From 350 to 10: -340 + 180 = -160 wraps to 200, and less 180 that is a turn of 20.
float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortest ? v / length : Vec3(0);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    return lengths > kShortest * kShortest ? ArcCosineDegrees(glm::dot(a, b) / lengths) : 0;
}

float Angle(Quat a, Quat b) {
    constexpr float kAligned = 0.999999f;
    // A quaternion and its negative are the same rotation, hence `abs`. The dot is the cosine of
    // half the angle, and near 1 it is too coarse to trust: turns below about 0.16 degrees count
    // as 0.
    const float dot = std::abs(glm::dot(a, b));
    return dot > kAligned ? 0 : 2 * ArcCosineDegrees(dot);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // Never negative, so the pitch stays within -90 to 90.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up` leaves no sideways axis, so the shortest turn from forward is used.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite vectors both parts of the quaternion below shrink to nothing; a half turn about
    // any perpendicular does it.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // These parts are those of the half angle, scaled alike, so normalizing is enough. A zero
    // vector gives cosine 0 and no cross product: no turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (IsEmpty()) return {};
    // Absolute axes add up the reach of all corners: a unit square turned by 45 degrees needs a
    // box 1.41 wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(Center(), 1), reach * Size());
}

}  // namespace tiptoe
