#pragma once

#include "client/core/Client.h"
#include "engine/base/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace client {
class Param;
}

// Tolerant conversions: an empty text or a null value gives the default, a text that does not parse gives 0.
// Fractions round to the nearest integer, halves to the even one. A number that does not fit throws
// std::out_of_range, and a value that is an object std::invalid_argument.
namespace client::GameConvert {

int IntConvert(std::string_view value, int defaultValue = 0);
int IntConvert(const Param& value, int defaultValue = 0);
int IntConvert(double value);
int IntConvert(std::int64_t value);
int IntConvert(int value);

std::int64_t LongConvert(std::string_view value, std::int64_t defaultValue = 0);
std::int64_t LongConvert(const Param& value, std::int64_t defaultValue = 0);
std::int64_t LongConvert(double value);
std::int64_t LongConvert(std::int64_t value);
std::int64_t LongConvert(int value);

float FloatConvert(std::string_view value, float defaultValue = 0);
float FloatConvert(const Param& value, float defaultValue = 0);
float FloatConvert(double value);

double DoubleConvert(std::string_view value, double defaultValue = 0);
double DoubleConvert(const Param& value, double defaultValue = 0);
double DoubleConvert(double value);

// "1", or "true" in any case.
bool BoolConvert(std::string_view value, bool defaultValue = false);
bool BoolConvert(const Param& value, bool defaultValue = false);
bool BoolConvert(int value);

std::string StringConvert(const Param& value);

// Zero unless there are exactly three parts.
Vec3 Vector3Convert(std::string_view value, char split = ',');
Vec3 Vector3Convert(std::span<const std::string> parts);
// White unless there are exactly four parts.
Color ColorConvert(std::string_view value, char split = ',');
// "#RRGGBB"; black for the empty text. Throws std::invalid_argument for anything else.
Color ColorConvertFor16(std::string_view str);
// No parts for the empty text.
std::vector<std::string> StringSplit(std::string_view value, char split);

// Flattened onto the ground, and not normalised.
Vec3 GetVector2Forward(const Transform& transform);
Vec3 GetVector2Forward(const Vec3& forward);
// From the main camera through the middle of the screen. Throws std::logic_error without one.
Ray GetRay();

} // namespace client::GameConvert
