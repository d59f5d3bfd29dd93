/*
 * Writes elements as SVG text and renders SVG documents to PNG. WriteSvg and WriteShape call each
 * other down the tree, turning palette colours into literal ones and glyph elements into paths
 * from the icon font. SvgDocument wraps such a body in a root element of a given size.
 * RasterizeSvg takes a whole document, which librsvg parses and draws on a cairo surface.
 */
#include "tools/content/Svg.h"

#include "engine/base/Files.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace tools {

namespace {

constexpr const char* IconFontFile =
    "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";
constexpr float GlyphEm = 512;
constexpr Vec2 GlyphCentre{256, 192};
constexpr double MaxPictureSide = 4096;

using GlyphOutlines = std::map<std::string, std::string>;

GlyphOutlines ReadIconFont(const Element& user)
{
    const std::optional<std::string> text = ReadFile(IconFontFile);
    if (!text)
        user.Fail(fmt::format("the icon font {} is not installed", IconFontFile));
    const XmlNode document = ParseXml(*text);
    GlyphOutlines outlines;
    for (const XmlNode& glyph : document.Root().Child("defs")->Child("font")->children)
        outlines[glyph.AttributeOr("glyph-name")] = glyph.AttributeOr("d");
    return outlines;
}

// The font's y points up. The outline's width stays in the picture's units.
Element GlyphPath(Element glyph)
{
    // Static, so the font is parsed once for all glyphs. A missing font is reported at the glyph
    // that first asks for it.
    static const GlyphOutlines outlines = ReadIconFont(glyph);
    const auto outline = outlines.find(glyph.Require("name"));
    if (outline == outlines.end())
        glyph.Fail(fmt::format("the icon font has no glyph \"{}\"", glyph.Require("name")));
    // Removes the attribute as well, so that size, x and y do not end up on the path. A missing
    // one counts as 0.
    const auto take = [&](std::string_view attribute) {
        const std::vector<float> numbers = glyph.Numbers(glyph.Take(attribute).value_or(""));
        return numbers.empty() ? 0.0f : numbers.front();
    };
    const float scale = take("size") / GlyphEm;
    if (scale <= 0)
        glyph.Fail("a glyph needs a size");
    const Vec2 centre{take("x"), take("y")};
    const std::string outer = glyph.Take("transform").value_or("");
    // The transform scales the stroke too. At size 256 the scale is 0.5, so a width of 2 is
    // written as 4 and drawn as 2.
    glyph.Set("stroke-width", fmt::to_string(take("stroke-width") / scale));
    // Applied from right to left: the glyph's centre moves to the origin, the outline is scaled
    // and flipped, then moved to x and y. The glyph's own transform comes last.
    glyph.Set("transform", fmt::format("{} translate({} {}) scale({} {}) translate({} {})", outer, centre.x,
                                       centre.y, scale, -scale, -GlyphCentre.x, -GlyphCentre.y));
    glyph.Set("d", outline->second);
    glyph.Take("name");
    glyph.name = "path";
    return glyph;
}

bool IsPaint(const XmlNode::Attribute& attribute)
{
    const auto& [name, value] = attribute;
    // "none" and url references are not colours and pass through unchanged. The suffix covers
    // names such as stop-color.
    return (name == "fill" || name == "stroke" || name.ends_with("-color")) && value != "none" &&
           !value.starts_with("url(");
}

std::string WriteShape(const Element& shape, const Palette& palette)
{
    std::string text = "<" + shape.name;
    for (const XmlNode::Attribute& attribute : shape.attributes) {
        std::string value = attribute.value;
        if (IsPaint(attribute)) {
            const std::optional<Color> color = palette.Find(value);
            if (!color)
                shape.Fail(fmt::format("\"{}\" is not a colour", value));
            value = Palette::Format(*color);
        }
        text += fmt::format(" {}=\"{}\"", attribute.name, EscapeXml(value));
    }
    return fmt::format("{}>{}{}</{}>", text, EscapeXml(shape.text), WriteSvg(shape, palette), shape.name);
}

// The release function is part of the type, so no deleter has to be passed in. It is not called
// for a null pointer.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Takes over the error and frees it even while throwing. A null error means success and does
// nothing.
void ThrowOn(GError* error)
{
    if (const Owned<GError, g_error_free> owned{error})
        throw DataError(owned->message);
}

// Cairo hands over the PNG in chunks, so each call appends to the same string.
cairo_status_t AppendBytes(void* bytes, const unsigned char* data, unsigned int size)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string WriteSvg(const Element& drawing, const Palette& palette)
{
    std::string text;
    for (const Element& shape : drawing.children)
        text += WriteShape(shape.name == "glyph" ? GlyphPath(shape) : shape, palette);
    return text;
}

std::string SvgDocument(const Vec2& size, std::string_view body)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                       size.x, size.y, body);
}

std::string RasterizeSvg(std::string_view document)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    ThrowOn(error);

    RsvgRectangle area{};
    // Checked before the surface is created, so the limit also bounds the memory it takes. A
    // document without a size in pixels is refused too.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) ||
        std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > MaxPictureSide)
        throw DataError(fmt::format("a picture needs a width and a height from 1 to {}", MaxPictureSide));

    // Rounded up, so a width of 20.5 gets 21 pixels and loses no edge.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(area.width)),
                                   static_cast<int>(std::ceil(area.height))));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    // The error is still null here, as GLib requires, since ThrowOn would have thrown otherwise.
    rsvg_handle_render_document(svg.get(), painter.get(), &area, &error);
    ThrowOn(error);

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw DataError("the picture could not be encoded");
    return png;
}

} // namespace tools
