#pragma once

#include "tools/content/Element.h"
#include "tools/content/Palette.h"

namespace tools {

// The SVG text of the element's children. Colours may be the palette's, and
// <glyph name="home" x="0" y="0" size="24"/> draws a glyph of the icon font around that point.
std::string WriteSvg(const Element& drawing, const Palette& palette);

std::string SvgDocument(const Vec2& size, std::string_view body);

// A PNG of the document, at the size that it states. Throws DataError.
std::string RasterizeSvg(std::string_view document);

} // namespace tools
