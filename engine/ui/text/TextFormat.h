#pragma once

#include <string_view>

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::string_view EnumNames(TextAlign)
{
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

// How a text is set in its box.
struct TextFormat {
    // The height of a line, in ems, whichever fonts it takes its characters from.
    static constexpr float LineHeight = 1.25f;

    float size = 32;
    // A text that does not fit shrinks, at most to this size. 0 keeps it from shrinking.
    float minSize = 0;
    // A factor on the distance between lines.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    // What still does not fit is cut off with "…", instead of running over.
    bool ellipsis = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
