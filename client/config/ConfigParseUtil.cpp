/*
 * Splits a text at a separator and turns the parts into numbers, all through Parse, so that one
 * bad part fails the whole text instead of passing as 0.
 */
#include "client/config/ConfigParseUtil.h"

#include "client/core/GameConvert.h"
#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"

namespace client::ConfigParseUtil {

namespace {

template <class Number>
Number Parse(const std::string& part)
{
    const std::optional<Number> number = ParseNumber<Number>(part);
    if (!number)
        throw DataError("not a number: " + part);
    return *number;
}

template <class Number>
std::vector<Number> ParseArray(std::string_view str, char spliter)
{
    std::vector<Number> numbers;
    for (const std::string& part : GameConvert::StringSplit(str, spliter))
        numbers.push_back(Parse<Number>(part));
    return numbers;
}

} // namespace

std::vector<int> ParseIntArray(std::string_view str, char spliter)
{
    return ParseArray<int>(str, spliter);
}

std::vector<float> ParseFloatArray(std::string_view str, char spliter)
{
    return ParseArray<float>(str, spliter);
}

Vec3 ParseVec3(std::string_view str, char spliter)
{
    std::vector<std::string> parts = GameConvert::StringSplit(str, spliter);
    // Pads and cuts in one step: "1,2" gives (1, 2, 0), and of "1,2,3,4" the 4 is dropped before
    // it is parsed, so even a word there would not throw.
    parts.resize(3, "0");
    return {Parse<float>(parts[0]), Parse<float>(parts[1]), Parse<float>(parts[2])};
}

} // namespace client::ConfigParseUtil
