/*
 * Decodes stored sprites and plain pictures into textures with borders, and answers questions
 * about their pixels. The decoders meet in MakeSprite, which premultiplies the picture, checks the
 * borders and builds the Sprite. The constructor then converts borders from pixels to canvas units
 * and looks once for a middle of a single colour.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Bytes.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteData.h"

namespace engine {
namespace {

// Premultiplied, so that the colour of clear pixels does not bleed into a scaled outline.
class SpriteTexture final : public Texture {
public:
    // The picture is taken by value because Premultiply changes it in place before the base class
    // reads it.
    explicit SpriteTexture(Bitmap picture) : Texture(Premultiply(picture))
    {
        SetFilter(TextureFilter::Mipmapped);
    }

    bool IsPremultiplied() const override { return true; }

private:
    static const Bitmap& Premultiply(Bitmap& picture)
    {
        // Adding half of 255 rounds the division to nearest: 3 at alpha 128 is (384 + 127) / 255 =
        // 2, where plain division would give 1. Opaque pixels keep their values.
        constexpr int Opaque = 255;
        for (Pixel& pixel : picture.Pixels())
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>((*channel * pixel.a + Opaque / 2) / Opaque);
        return picture;
    }
};

bool IsReadable(const Texture& texture)
{
    // PixelAt takes four bytes per pixel from the texture's own copy, so another format or an
    // empty copy cannot be read.
    return texture.GetPixelFormat() == PixelFormat::Rgba && !texture.Bytes().empty();
}

Pixel PixelAt(const Texture& texture, IVec2 at)
{
    // Rows follow one another: in a picture 4 wide, (1, 2) is pixel 9. The caller keeps the
    // position inside the picture.
    const auto index = static_cast<std::size_t>(at.y * texture.Size().x + at.x);
    const auto bytes = texture.Bytes().subspan(index * sizeof(Pixel));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

IVec2 WholePixels(Vec2 pixels)
{
    return {Saturate<int>(pixels.x), Saturate<int>(pixels.y)};
}

std::optional<Color> FindPlainMiddle(const Texture& texture, const Edges& borders)
{
    const IVec2 begin = WholePixels(borders.Lower());
    // The end is exclusive. Borders of 12 at both ends of 32 pixels leave 12 to 19 to compare.
    const IVec2 end = texture.Size() - WholePixels(borders.Upper());
    if (!IsReadable(texture) || begin.x >= end.x || begin.y >= end.y)
        return std::nullopt;

    const Pixel first = PixelAt(texture, begin);
    for (int y = begin.y; y < end.y; ++y)
        for (int x = begin.x; x < end.x; ++x)
            if (PixelAt(texture, {x, y}) != first)
                return std::nullopt;

    const Color color = first.ToColor();
    // Undoes premultiplying: a stored 0.5 at alpha 0.5 is scaled by 2, back to 1. Alpha 0 is left
    // alone, as it would divide by zero.
    const float scale = texture.IsPremultiplied() && color.a > 0 ? 1 / color.a : 1;
    return color * Color{scale, scale, scale};
}

std::shared_ptr<Sprite> MakeSprite(std::string_view picture, const Edges& borders, float density)
{
    auto texture = std::make_shared<SpriteTexture>(Bitmap::Decode(picture));
    // Both sides are in pixels here. Borders that exactly fill the picture pass, and leave no
    // middle.
    if (glm::any(glm::greaterThan(borders.Total(), Vec2(texture->Size()))))
        throw DataError("a sprite's borders are wider than its picture");
    return std::make_shared<Sprite>(std::move(texture), borders, density);
}

std::shared_ptr<Sprite> DecodePicture(const AssetSource& source)
{
    return MakeSprite(source.bytes, {}, 1);
}

std::shared_ptr<Sprite> DecodeSprite(const AssetSource& source)
{
    const SpriteData data = SpriteData::Parse(source.bytes);
    return MakeSprite(data.picture, data.borders, data.density);
}

std::shared_ptr<Texture> DecodeTexture(const AssetSource& source)
{
    // The Sprite is dropped, while the shared pointer keeps its texture.
    return DecodeSprite(source)->GetTexture();
}

} // namespace

// The density must not be zero: 12 pixels at density 2 become 6 units. FindPlainMiddle gets the
// borders in pixels, and reads m_texture because the parameter has been moved from.
Sprite::Sprite(std::shared_ptr<Texture> texture, const Edges& borders, float density)
    : m_texture(std::move(texture)), m_borders{borders.left / density, borders.top / density,
                                               borders.right / density, borders.bottom / density},
      m_density(density), m_plainMiddle(FindPlainMiddle(*m_texture, borders))
{}

void Sprite::AddDecoders(AssetLibrary& assets)
{
    assets.AddDecoder(Texture::Format, &DecodePicture);
    assets.AddDecoder(SpriteData::Format, &DecodeSprite);
    assets.AddDecoder(SpriteData::Format, &DecodeTexture);
}

Vec2 Sprite::Size() const
{
    return Vec2(m_texture->Size()) / m_density;
}

float Sprite::AlphaAt(Vec2 uv) const
{
    if (!IsReadable(*m_texture))
        return 1;
    const IVec2 size = m_texture->Size();
    // A uv of 1 lands one past the end, 64 in a picture 64 wide, so it is clamped to 63.
    return PixelAt(*m_texture, glm::clamp(WholePixels(uv * Vec2(size)), IVec2(0), size - 1)).ToColor().a;
}

} // namespace engine
