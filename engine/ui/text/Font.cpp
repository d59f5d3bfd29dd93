#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <stdexcept>

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return Saturate<FT_Pos>(std::round(pixels * 64));
}

void Grow(FT_Library library, FT_Glyph& glyph, float radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap;
    bitmap.size = IVec2(source.width, source.rows);
    bitmap.corner = {glyph.left, glyph.top - bitmap.size.y};
    for (std::ptrdiff_t row = bitmap.size.y - 1; row >= 0; --row) {
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

} // namespace

Font::Font(FT_Library library, const std::string& file, int faceIndex) : m_library(library)
{
    if (FT_New_Face(library, file.c_str(), faceIndex, &m_face) != 0)
        throw std::runtime_error("cannot read the font " + file);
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

GlyphBitmap Font::Render(std::uint32_t glyph, const GlyphLook& look)
{
    SetSize(look.size);
    // Light hinting moves edges only up and down, so the shaped advances still hold.
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline_Translate(&m_face->glyph->outline, ToFixed(look.shift), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &shape) != 0)
        return {};
    if (look.outline > 0)
        Grow(m_library, shape, look.outline);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return bitmap;
}

void Font::SetSize(float pixels)
{
    if (pixels != m_size)
        FT_Set_Char_Size(m_face, 0, ToFixed(pixels), 0, 0);
    m_size = pixels;
}

} // namespace engine
