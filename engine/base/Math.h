#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <concepts>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

// Truncates towards zero, clamps to the integer's range and turns NaN into 0.
template <std::integral Int>
Int Saturate(double value)
{
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Int>(value);
}

inline float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// The fraction is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction)
{
    return from + (to - from) * Clamp01(fraction);
}

// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

bool Approximately(float a, float b);
bool IsFinite(const Vec3& vector);
// The value wrapped into 0..length.
float Repeat(float value, float length);
// The angle wrapped into -180..180.
float WrapAngle(float degrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
// 0..180; 0 when either vector has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);
// (pitch, yaw, roll), yaw outermost; positive pitch looks down.
Quat FromEuler(const Vec3& degrees);
// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
// The identity when forward has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
// The short way round; the fraction is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float fraction);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine
