#pragma once

#include "engine/base/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

#include <vector>

namespace engine {

// Coverage has one byte a pixel, and reads as white with that alpha.
enum class PixelFormat { Rgba, Coverage };
enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat, Mirror };

// Pixels that reach the graphics device when first drawn, so all else works without one. Texture coordinate
// (0, 0) is the lower left corner, where the first row lies.
class Texture : public Asset {
public:
    // The bytes of a PNG or JPEG file.
    static constexpr const char* Format = "image";

    // Filled with zeros.
    explicit Texture(IVec2 size, PixelFormat format = PixelFormat::Rgba);
    explicit Texture(const Bitmap& bitmap);

    IVec2 Size() const { return m_size; }
    PixelFormat GetPixelFormat() const { return m_format; }
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    // Replaces a block with tightly packed rows. Throws when it does not fit or the bytes are too few.
    void Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes);

    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);
    // True of what was drawn rather than loaded: show it with Blend::Premultiplied.
    virtual bool IsPremultiplied() const { return false; }

    // Uploads what has changed.
    void Bind(int unit) const;

protected:
    struct DeviceOnly {};

    Texture(IVec2 size, DeviceOnly);

    unsigned DeviceName() const { return m_texture.Name(); }

private:
    int BytesPerPixel() const;
    void Allocate() const;
    void UploadChangedRows() const;
    void ApplySampling() const;
    void MakeSmallerLevels() const;

    IVec2 m_size;
    PixelFormat m_format = PixelFormat::Rgba;
    TextureFilter m_filter = TextureFilter::Linear;
    TextureWrap m_wrap = TextureWrap::Clamp;
    std::vector<std::uint8_t> m_bytes;

    mutable GlObject m_texture{GlObject::Kind::Texture};
    mutable int m_changedBegin = 0;
    mutable int m_changedEnd = 0;
    mutable bool m_samplingChanged = true;
};

} // namespace engine
