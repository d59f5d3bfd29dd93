#include "engine/base/Color.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"},  {"cyan", "#0ff"},
    {"green", "#008000"},  {"grey", "#808080"},   {"gray", "#808080"},   {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},
    {"silver", "#c0c0c0"}, {"white", "#fff"},     {"yellow", "#ff0"},
};

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#')) {
        for (const auto& [name, digits] : NamedColors)
            if (EqualsIgnoreCase(name, text))
                return Parse(digits);
        return std::nullopt;
    }

    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const std::size_t width = text.size() <= 4 ? 1 : 2;
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return FromVec4(channels);
}

} // namespace engine
