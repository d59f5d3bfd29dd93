#pragma once

#include "engine/base/Color.h"
#include "tools/content/Job.h"

namespace tools {

// The named colours of content/palette.xml.
class Palette {
public:
    explicit Palette(Job& job);

    // A name or "#rrggbb", then optionally "+20" (percent lighter) or "-20" (darker), then optionally "/50"
    // (percent opaque).
    std::optional<Color> Find(std::string_view text) const;

    // "#rrggbbaa".
    static std::string Format(const Color& color);

private:
    std::map<std::string, Color, std::less<>> m_colors;
};

} // namespace tools
