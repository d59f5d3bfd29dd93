/*
 * Opens one font face through FreeType and renders its glyphs into bitmaps whose rows run bottom
 * first. A scalable face is set to the wanted size before each use. A face that has only fixed
 * sizes stays at its largest one, m_strike, and its pictures are scaled instead. Shaping and
 * rendering share the face, so rendering can leave it at another size, and FaceForShaping has to
 * be called again before shaping.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return Saturate<FT_Pos>(std::round(pixels * 64));
}

// Replaces the glyph with its outer border, moved out by the radius. If no stroker can be made,
// the glyph stays as it was and is drawn without the growth.
void Grow(FT_Library library, FT_Glyph& glyph, float radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this frees the old glyph and stores the new one in its place, so the caller still
    // has exactly one to free.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap;
    bitmap.size = IVec2(source.width, source.rows);
    // FreeType gives the top edge above the baseline, while the corner is the bottom left: a top
    // of 10 with 14 rows gives -4.
    bitmap.corner = {glyph.left, glyph.top - bitmap.size.y};
    // Starts at the last row to turn the picture over. The counter is signed so that it can pass
    // zero and end the loop. Rows lie pitch bytes apart, which may be more than the width, so they
    // are copied one by one.
    for (std::ptrdiff_t row = bitmap.size.y - 1; row >= 0; --row) {
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + source.width);
    }
    return bitmap;
}

// For each pixel along one side of a scaled picture, the pixels of the original that it covers, by how much.
std::vector<std::vector<std::pair<int, float>>> Footprints(int sourceLength, float scale, int length)
{
    std::vector<std::vector<std::pair<int, float>>> footprints(length);
    for (int i = 0; i < length; ++i) {
        // At scale 0.5, new pixel 0 covers source pixels 0 and 1, each with weight 0.5.
        const float begin = i / scale;
        const float end = (i + 1) / scale;
        // The rounded length can reach past the source: 3 pixels at scale 0.5 become 2, and the
        // second covers only source pixel 2, with weight 0.5. Its alpha fades instead of reading
        // beyond the edge.
        const int last = std::min(sourceLength, static_cast<int>(std::ceil(end)));
        for (int source = static_cast<int>(begin); source < last; ++source) {
            const float covered = std::min<float>(end, source + 1) - std::max<float>(begin, source);
            if (covered > 0)
                footprints[i].emplace_back(source, covered * scale);
        }
    }
    return footprints;
}

// A picture of premultiplied BGRA rows, top first, averaged over the area that each new pixel covers.
GlyphBitmap ScaleColoured(const FT_Bitmap& source, IVec2 corner, float scale)
{
    const IVec2 sourceSize(source.width, source.rows);
    GlyphBitmap bitmap{.size = glm::max(IVec2(glm::round(Vec2(sourceSize) * scale)), 1), .coloured = true};
    bitmap.corner = corner;
    const auto columns = Footprints(sourceSize.x, scale, bitmap.size.x);
    const auto rows = Footprints(sourceSize.y, scale, bitmap.size.y);
    bitmap.pixels.reserve(4 * bitmap.size.x * bitmap.size.y);
    for (int row = bitmap.size.y - 1; row >= 0; --row)
        for (int column = 0; column < bitmap.size.x; ++column) {
            glm::vec4 sum(0);
            for (const auto& [y, height] : rows[row])
                for (const auto& [x, width] : columns[column]) {
                    const unsigned char* bgra = source.buffer + y * source.pitch + 4 * x;
                    // Averaging premultiplied colours keeps transparent pixels from tinting the
                    // result. The indices also reorder BGRA to RGBA.
                    sum += glm::vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * (height * width);
                }
            const float alpha = std::min(sum.a, 255.0f);
            // Divides the alpha back out, as the result holds straight colours: a sum of 64 at
            // alpha 128 becomes 128 after rounding. An alpha of zero gives black instead of a
            // division by zero.
            const glm::vec3 straight = alpha > 0 ? glm::vec3(sum) * (255 / alpha) : glm::vec3(0);
            for (const float channel : {straight.r, straight.g, straight.b, alpha})
                bitmap.pixels.push_back(Saturate<std::uint8_t>(std::round(channel)));
        }
    return bitmap;
}

} // namespace

Font::Font(FT_Library library, const std::string& file, int faceIndex) : m_library(library)
{
    if (FT_New_Face(library, file.c_str(), faceIndex, &m_face) != 0)
        throw std::runtime_error("cannot read the font " + file);
    if (!FT_IS_SCALABLE(m_face) && m_face->num_fixed_sizes > 0) {
        const std::span strikes(m_face->available_sizes, m_face->num_fixed_sizes);
        // The largest strike is taken, which loses the least detail when pictures are scaled.
        const auto strike = static_cast<int>(std::ranges::max_element(strikes, {}, &FT_Bitmap_Size::y_ppem) -
                                             strikes.begin());
        if (FT_Select_Size(m_face, strike) != 0 || strikes[strike].y_ppem <= 0)
            throw std::runtime_error("cannot size the font " + file);
        m_strike = strike;
    }
}

Font::~Font()
{
    FT_Done_Face(m_face);
}

FT_Face Font::FaceForShaping()
{
    SetSize(ShapingSize);
    return m_face;
}

float Font::ShapingUnitsPerEm() const
{
    // Both branches count in 64ths of a pixel, since FreeType stores y_ppem that way too.
    return m_strike ? static_cast<float>(m_face->available_sizes[*m_strike].y_ppem) : ShapingSize * 64;
}

GlyphBitmap Font::Render(std::uint32_t glyph, const GlyphLook& look)
{
    if (m_strike)
        return RenderColoured(glyph, look);
    SetSize(look.size);
    // Light hinting moves edges only up and down, so the shaped advances still hold.
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Shifts by fractions of a pixel, so it has to come before the outline is copied out of the
    // slot and turned into pixels.
    FT_Outline_Translate(&m_face->glyph->outline, ToFixed(look.shift), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &shape) != 0)
        return {};
    if (look.outline > 0)
        Grow(m_library, shape, look.outline);
    GlyphBitmap bitmap;
    // Success frees the outline and leaves a bitmap glyph in shape, which is what makes the cast
    // valid. After a failure shape is still the outline, so the call below frees whichever is
    // left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return bitmap;
}

// Pictures have no outline to grow, and stand on whole pixels.
GlyphBitmap Font::RenderColoured(std::uint32_t glyph, const GlyphLook& look)
{
    if (look.outline > 0 || FT_Load_Glyph(m_face, glyph, FT_LOAD_COLOR) != 0)
        return {};
    const FT_GlyphSlot slot = m_face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA ||
        slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return {};
    // A strike of 128 pixels asked for at size 32 gives 2048 / 8192 = 0.25.
    const float scale = look.size * 64 / ShapingUnitsPerEm();
    // The row count is unsigned, so it is cast before the subtraction to let the bottom edge go
    // below the baseline.
    const IVec2 corner(
        glm::round(Vec2(slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows)) * scale));
    return ScaleColoured(slot->bitmap, corner, scale);
}

void Font::SetSize(float pixels)
{
    // The strike chosen in the constructor stays selected; RenderColoured does the scaling.
    if (m_strike)
        return;
    if (pixels != m_size)
        FT_Set_Char_Size(m_face, 0, ToFixed(pixels), 0, 0);
    m_size = pixels;
}

} // namespace engine
