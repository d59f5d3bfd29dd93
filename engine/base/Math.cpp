/*
 * Scalar, angle, rotation and box helpers on top of glm. Angles come in as degrees and turn into
 * radians only around the trigonometric calls. Normalized gives zero for a vector without
 * direction, and the rotation builders test for that zero to choose a fallback instead of dividing
 * by nothing.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value but not below 1e-6: near 1000 it is 0.001.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

bool IsFinite(const Vec3& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. A tiny negative value can round up to length itself, and a zero
    // length gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float WrapAngle(float degrees)
{
    // Subtracts the nearest multiple of 360, so 270 becomes -90.
    return std::remainder(degrees, 360.0f);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float AngleBetween(const Vec3& a, const Vec3& b)
{
    // Both terms scale with the two lengths, so the inputs need not be normalized.
    const float across = glm::length(glm::cross(a, b));
    const float along = glm::dot(a, b);
    return across == 0 && along == 0 ? 0 : glm::degrees(std::atan2(across, along));
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(const Vec3& degrees)
{
    // The rightmost factor applies first: roll, then pitch, then yaw. ToEuler relies on this
    // order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);

    // Rounding noise must not turn 0 into 359.9999.
    const auto wrap = [](float radians) {
        // Negative angles wrap upwards, so a pitch of -10 comes out as 350.
        return std::abs(radians) < 1e-6f ? 0 : Repeat(glm::degrees(radians), 360);
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when up is zero or parallel to forward. Close to vertical, world up would fail too,
    // so world right is used with its part along z removed.
    if (x == Vec3(0))
        x = std::abs(z.y) > 0.9f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    // Scaling the rotation's columns means scale acts first, then rotation, then translation.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0f;
    // Absolute values add up each axis's largest contribution, which encloses all eight corners. A
    // half size of 1 turned 45 degrees about y reaches about 1.414 along x and z.
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

} // namespace engine
