#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// Channels from 0 to 1, alpha not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    // #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow = Color::FromBytes(255, 235, 4);

inline Color Lerp(const Color& from, const Color& to, float fraction)
{
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), fraction));
}

} // namespace engine
