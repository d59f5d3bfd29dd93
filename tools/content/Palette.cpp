/*
 * Turns the colour texts of the content into colours and back. The constructor reads the palette
 * through the job, which makes it one of the job's inputs, so an edited palette compiles the job
 * anew. Find strips the optional endings from the right, looks up what remains and blends it.
 */
#include "tools/content/Palette.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

constexpr const char* PaletteFile = "palette.xml";

// Shades are richer and lean to violet; mixing in black would turn the warm colours muddy.
constexpr Color Shadow = Color::FromBytes(40, 16, 64);

// Takes the number that follows the last of the signs off the text, as a fraction.
std::optional<float> TakePercent(std::string_view& text, char sign)
{
    const std::size_t at = text.rfind(sign);
    const std::optional<int> percent =
        at == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(at + 1));
    // The text is left whole unless a number follows the sign, so a name such as "dark-red"
    // survives.
    if (!percent)
        return std::nullopt;
    text = text.substr(0, at);
    return static_cast<float>(std::clamp(*percent, 0, 100)) / 100;
}

} // namespace

Palette::Palette(Job& job)
{
    const XmlNode root = job.ReadXml(PaletteFile);
    for (const XmlNode& entry : root.children) {
        if (!entry.IsElement())
            continue;
        const std::optional<Color> color = Color::Parse(entry.AttributeOr("value"));
        if (!color)
            Job::FailIn(PaletteFile, entry.line, "a colour needs a value such as #ff9232");
        // A later entry of the same name replaces the earlier one.
        m_colors[entry.AttributeOr("name")] = *color;
    }
}

std::optional<Color> Palette::Find(std::string_view text) const
{
    // The opacity has to go first, as it stands last: in "red+20/50" the text after the plus would
    // otherwise still hold "/50".
    const std::optional<float> alpha = TakePercent(text, '/');
    const float lighter = TakePercent(text, '+').value_or(0);
    const float darker = TakePercent(text, '-').value_or(0);

    std::optional<Color> base;
    if (const auto named = m_colors.find(text); named != m_colors.end())
        base = named->second;
    else if (text.starts_with('#'))
        base = Color::Parse(text);
    if (!base)
        return std::nullopt;
    const Color lit = Lerp(*base, Color::White, lighter);
    // Multiplying a colour by itself lowers its weak channels most, which makes it richer. "-20"
    // goes 40 percent of the way there and then 20 percent towards Shadow; from "-50" on, the
    // first step is complete.
    const Color saturated = Lerp(lit, lit * lit, std::min(2 * darker, 1.0f));
    return Lerp(saturated, Shadow, darker).WithAlpha(alpha.value_or(base->a));
}

std::string Palette::Format(const Color& color)
{
    // Clamped first, so that each channel fits two digits: 0.5 gives 127.5, rounded to 128 and
    // written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

} // namespace tools
