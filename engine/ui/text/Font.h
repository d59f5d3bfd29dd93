#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// How one glyph is to be drawn. Lengths are pixels.
struct GlyphLook {
    float size = 0;
    // How far right of a whole pixel the pen stands.
    float shift = 0;
    // The glyph grows by this much on every side.
    float outline = 0;

    bool operator==(const GlyphLook&) const = default;
};

struct GlyphBitmap {
    // From the pen to the bottom left corner.
    IVec2 corner{0};
    IVec2 size{0};
    // The bottom row comes first. A coloured glyph has four bytes a pixel, red, green, blue and alpha, not
    // premultiplied; any other glyph has one, its coverage.
    std::vector<std::uint8_t> pixels;
    bool coloured = false;
};

// One face of a font file.
class Font {
public:
    // Text is shaped at this size and scaled, so that lines break alike in every window.
    static constexpr int ShapingSize = 256;

    // Throws when the file cannot be read.
    Font(FT_LibraryRec_* library, const std::string& file, int faceIndex);
    Font(const Font&) = delete;
    ~Font();

    // Set to the shaping size, until the next Render.
    FT_FaceRec_* FaceForShaping();
    // What an em measures in the shaper's units. A font of coloured pictures has one size, which is scaled.
    float ShapingUnitsPerEm() const;
    // Empty for a glyph without ink.
    GlyphBitmap Render(std::uint32_t glyph, const GlyphLook& look);

private:
    void SetSize(float pixels);
    GlyphBitmap RenderColoured(std::uint32_t glyph, const GlyphLook& look);

    FT_LibraryRec_* m_library;
    FT_FaceRec_* m_face = nullptr;
    float m_size = 0;
    // The one size of a font of coloured pictures that is drawn and scaled.
    std::optional<int> m_strike;
};

} // namespace engine
