/*
 * Converts texts, tagged values and plain numbers to the number type a caller asks for. Texts go
 * through FromText. Tagged values go through FromParam, which picks a getter by the stored type
 * and hands numbers to FromNumber, where rounding and the range check happen. The vector and
 * colour readers split a text and convert each part with FloatConvert, so an empty part reads as
 * 0.
 */
#include "client/core/GameConvert.h"

#include "client/core/Param.h"
#include "engine/base/Strings.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace client::GameConvert {

namespace {

template <class Number>
Number FromText(std::string_view text, Number defaultValue)
{
    // The default is for an empty text alone: with a default of 5, "" gives 5 but "abc" gives 0.
    return text.empty() ? defaultValue : ParseNumber<Number>(text).value_or(0);
}

template <class To, class From>
To FromNumber(From value)
{
    if constexpr (std::is_floating_point_v<To>) {
        return static_cast<To>(value);
    } else if constexpr (std::is_floating_point_v<From>) {
        const double rounded = std::nearbyint(value);
        const double lowest = std::numeric_limits<To>::min();
        // The upper bound is -lowest because 2^63 is exact in a double while the largest int64 is
        // not. This relies on a signed target, as both integer targets here are. For int,
        // 2147483647.4 rounds down and fits, while 2147483647.5 rounds to 2147483648 and throws.
        // NaN fails both comparisons and throws too.
        if (rounded >= lowest && rounded < -lowest)
            return static_cast<To>(rounded);
    } else if (std::in_range<To>(value)) {
        // in_range compares by value, so an unsigned 2^63 is refused for int64 and not wrapped to
        // a negative number.
        return static_cast<To>(value);
    }
    throw std::out_of_range(std::to_string(value) + " does not fit the integer");
}

template <class Number>
Number FromParam(const Param& value, Number defaultValue)
{
    if (value.IsNull())
        return defaultValue;
    // The caller's default is for null alone; an empty text held in a value gives 0.
    if (value.Type() == ParamType::STRING)
        return FromText<Number>(value.GetString(), 0);
    // Has its own getter because an int64 cannot hold numbers from 2^63 up.
    if (value.Type() == ParamType::UINT64)
        return FromNumber<Number>(value.GetUInt64());
    if (value.IsFloatNumber())
        return FromNumber<Number>(value.GetDouble());
    if (value.IsInt() || value.Type() == ParamType::BOOL)
        return FromNumber<Number>(value.GetInt64());
    throw std::invalid_argument("an object is not a number");
}

} // namespace

int IntConvert(std::string_view value, int defaultValue)
{
    return FromText(value, defaultValue);
}

int IntConvert(const Param& value, int defaultValue)
{
    return FromParam(value, defaultValue);
}

int IntConvert(double value)
{
    return FromNumber<int>(value);
}

int IntConvert(std::int64_t value)
{
    return FromNumber<int>(value);
}

// Needed although it changes nothing: without it an int argument would convert equally well to
// double and to int64, and the call would be ambiguous. LongConvert has its int overload for the
// same reason.
int IntConvert(int value)
{
    return value;
}

std::int64_t LongConvert(std::string_view value, std::int64_t defaultValue)
{
    return FromText(value, defaultValue);
}

std::int64_t LongConvert(const Param& value, std::int64_t defaultValue)
{
    return FromParam(value, defaultValue);
}

std::int64_t LongConvert(double value)
{
    return FromNumber<std::int64_t>(value);
}

std::int64_t LongConvert(std::int64_t value)
{
    return value;
}

std::int64_t LongConvert(int value)
{
    return value;
}

float FloatConvert(std::string_view value, float defaultValue)
{
    return FromText(value, defaultValue);
}

float FloatConvert(const Param& value, float defaultValue)
{
    return FromParam(value, defaultValue);
}

float FloatConvert(double value)
{
    return FromNumber<float>(value);
}

double DoubleConvert(std::string_view value, double defaultValue)
{
    return FromText(value, defaultValue);
}

double DoubleConvert(const Param& value, double defaultValue)
{
    return FromParam(value, defaultValue);
}

double DoubleConvert(double value)
{
    return value;
}

bool BoolConvert(std::string_view value, bool defaultValue)
{
    return value.empty() ? defaultValue : value == "1" || EqualsIgnoreCase(value, "true");
}

bool BoolConvert(const Param& value, bool defaultValue)
{
    // Decides by the value's text, so a number counts as true only if it prints as 1, whereas the
    // int overload takes any number but 0.
    return value.IsNull() ? defaultValue : BoolConvert(value.ToString());
}

bool BoolConvert(int value)
{
    return value != 0;
}

std::string StringConvert(const Param& value)
{
    return value.IsNull() ? "" : value.ToString();
}

Vec3 Vector3Convert(std::string_view value, char split)
{
    return Vector3Convert(Split(value, split));
}

Vec3 Vector3Convert(std::span<const std::string> parts)
{
    if (parts.size() != 3)
        return Vec3(0);
    return {FloatConvert(parts[0]), FloatConvert(parts[1]), FloatConvert(parts[2])};
}

Color ColorConvert(std::string_view value, char split)
{
    const std::vector<std::string> parts = Split(value, split);
    if (parts.size() != 4)
        return Color::White;
    // The parts go in unscaled, so the text must already use the range that Color works in.
    return {FloatConvert(parts[0]), FloatConvert(parts[1]), FloatConvert(parts[2]), FloatConvert(parts[3])};
}

Color ColorConvertFor16(std::string_view str)
{
    constexpr std::size_t Digits = 6;
    if (str.empty())
        return Color::Black;
    // The first character is dropped unread and whatever follows the seventh is ignored:
    // "#FF8000CC" gives the colour of "#FF8000". Six digits without a leading character are too
    // short and throw below.
    const auto color =
        str.size() > Digits ? Color::Parse("#" + std::string(str.substr(1, Digits))) : std::nullopt;
    if (!color)
        throw std::invalid_argument("not a colour: " + std::string(str));
    return *color;
}

std::vector<std::string> StringSplit(std::string_view value, char split)
{
    return value.empty() ? std::vector<std::string>() : Split(value, split);
}

Vec3 GetVector2Forward(const Transform& transform)
{
    return GetVector2Forward(transform.Forward());
}

Vec3 GetVector2Forward(const Vec3& forward)
{
    // The result shortens as the direction tilts: (0.6, -0.8, 0) keeps a length of 0.6, and
    // straight down gives zero, which cannot be normalised.
    return {forward.x, 0, forward.z};
}

Ray GetRay()
{
    // The engine's main camera, which the scene manager takes up after every scene load.
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        throw std::logic_error("there is no main camera to cast a ray from");
    const IVec2 screen = Window::Size();
    return camera->ScreenPointToRay(Vec2(screen.x / 2, screen.y / 2));
}

} // namespace client::GameConvert
