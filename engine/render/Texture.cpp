/*
 * Keeps a texture's pixels in memory and brings them to OpenGL when it is bound. Write and the
 * setters touch memory alone and note what changed, as a range of rows and a flag for the
 * sampling. Bind uploads the whole texture or those rows, applies the sampling and resets the
 * notes, which are mutable because it is const. An empty m_bytes marks a texture whose pixels
 * exist only on the device.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

IVec2 UsableSize(IVec2 size)
{
    // A side of 0 or less becomes 1, so a texture has at least one pixel.
    return glm::clamp(size, 1, Bitmap::MaxSide);
}

GLint InternalFormat(PixelFormat format)
{
    return format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8;
}

GLenum Channels(PixelFormat format)
{
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

// The next smaller level of tightly packed rows: each pixel the mean of the two by two below it, of which an
// odd last row or column has only one.
std::vector<std::uint8_t> HalfLevel(std::span<const std::uint8_t> level, IVec2 size, int channels)
{
    // Halves are rounded down but stay at least 1: 5 by 1 becomes 2 by 1.
    const IVec2 half = glm::max(size / 2, 1);
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half.x) * half.y * channels);
    // The clamp takes effect once a side is 1: in a level of 4 by 1, both rows that are asked for
    // are row 0.
    const auto at = [&](int x, int y, int channel) {
        return level[(static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) *
                         channels +
                     channel];
    };
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x)
            for (int channel = 0; channel < channels; ++channel) {
                // Added up as int, since four bytes can reach 1020. The 2 rounds to the nearest:
                // 1, 2, 2 and 2 give 9 / 4 = 2, where 7 / 4 would give 1.
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                smaller[(static_cast<std::size_t>(y) * half.x + x) * channels + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return smaller;
}

} // namespace

// m_bytes is sized from the clamped m_size and, through BytesPerPixel, from m_format, so both must
// be declared before it.
Texture::Texture(IVec2 size, PixelFormat format)
    : m_size(UsableSize(size)), m_format(format),
      m_bytes(static_cast<std::size_t>(m_size.x) * m_size.y * BytesPerPixel())
{}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.Size())
{
    const std::span<const Pixel> pixels = bitmap.Pixels();
    Write(IVec2(0), bitmap.Size(),
          {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

Texture::Texture(IVec2 size, DeviceOnly) : m_size(UsableSize(size)) {}

int Texture::BytesPerPixel() const
{
    return m_format == PixelFormat::Rgba ? sizeof(Pixel) : 1;
}

void Texture::Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes)
{
    // Negative values are ruled out first, so the subtractions cannot overflow as corner + size
    // could. At a width of 8, a block 3 wide at x = 6 fails, as 3 > 2. Device-only textures refuse
    // every write.
    if (m_bytes.empty() || std::min({corner.x, corner.y, size.x, size.y}) < 0 ||
        size.x > m_size.x - corner.x || size.y > m_size.y - corner.y)
        throw std::out_of_range("the block does not fit the texture");
    const std::ptrdiff_t pixelBytes = BytesPerPixel();
    const std::ptrdiff_t rowBytes = size.x * pixelBytes;
    if (std::ssize(bytes) < rowBytes * size.y)
        throw std::out_of_range("too few bytes for the block");

    for (int y = 0; y < size.y; ++y)
        std::copy_n(bytes.begin() + y * rowBytes, rowBytes,
                    m_bytes.begin() + ((corner.y + y) * m_size.x + corner.x) * pixelBytes);
    // The range is half-open and spans all writes since the last Bind: rows 2 to 3 and then row 10
    // give 2 to 11, with the untouched rows between. An empty range takes the new corner, as its
    // old begin of 0 would pull in every row from the first.
    m_changedBegin = m_changedEnd > m_changedBegin ? std::min(m_changedBegin, corner.y) : corner.y;
    m_changedEnd = std::max(m_changedEnd, corner.y + size.y);
}

void Texture::SetFilter(TextureFilter filter)
{
    // The |= keeps a change that is still waiting for Bind when the same filter is set again.
    m_samplingChanged |= std::exchange(m_filter, filter) != filter;
}

void Texture::SetWrap(TextureWrap wrap)
{
    m_samplingChanged |= std::exchange(m_wrap, wrap) != wrap;
}

void Texture::Bind(int unit) const
{
    const bool fresh = m_texture.Ensure();
    // The unit is set and the texture bound even when nothing changed; the early return skips only
    // the uploads.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture.Name());
    const bool written = m_changedEnd > m_changedBegin;
    if (!fresh && !written && !m_samplingChanged)
        return;

    // OpenGL assumes by default that rows start at multiples of 4 bytes. Coverage rows 5 pixels
    // wide would be read as if 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh)
        Allocate();
    else if (written)
        UploadChangedRows();
    // Needed after new pixels too, not just new settings, because it also remakes the smaller
    // levels.
    ApplySampling();
    m_changedBegin = m_changedEnd = 0;
    m_samplingChanged = false;
}

void Texture::Allocate() const
{
    // A render texture may be shown before anything is drawn into it.
    const std::vector<Pixel> clear(m_bytes.empty() ? m_size.x * m_size.y : 0);
    // With a null pointer the texture's contents would be undefined.
    const void* pixels = m_bytes.empty() ? static_cast<const void*>(clear.data()) : m_bytes.data();
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(m_format), m_size.x, m_size.y, 0, Channels(m_format),
                 GL_UNSIGNED_BYTE, pixels);
    if (m_format == PixelFormat::Rgba)
        return;
    // A byte of 255 is read as (1, 1, 1, 1) and one of 0 as (1, 1, 1, 0). The swizzle belongs to
    // the texture object, so setting it once on allocation is enough.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::UploadChangedRows() const
{
    // Whole rows are sent, even for a narrow block, so the source is one unbroken run of bytes.
    const std::size_t first = static_cast<std::size_t>(m_changedBegin) * m_size.x * BytesPerPixel();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_changedBegin, m_size.x, m_changedEnd - m_changedBegin,
                    Channels(m_format), GL_UNSIGNED_BYTE, &m_bytes[first]);
}

void Texture::ApplySampling() const
{
    // In the order of the two enumerations. Blending between levels would double the cost in software.
    constexpr GLint Shrinking[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
    constexpr GLint Wrapping[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Shrinking[static_cast<int>(m_filter)]);
    // OpenGL takes only these two for enlarging, where smaller levels play no part, so Mipmapped
    // becomes linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    m_filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrapping[static_cast<int>(m_wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrapping[static_cast<int>(m_wrap)]);
    if (m_filter == TextureFilter::Mipmapped)
        MakeSmallerLevels();
}

void Texture::MakeSmallerLevels() const
{
    // What only the device holds, the device must shrink. The software renderer compiles a program for each
    // kind of texture the first time it does so, for longer than a frame may take, so the levels of what is
    // held here are made here.
    if (m_bytes.empty()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::span<const std::uint8_t> larger = m_bytes;
    std::vector<std::uint8_t> level;
    IVec2 size = m_size;
    // A mipmapping filter needs each level down to 1 by 1, or the texture counts as incomplete.
    // From 8 by 2 follow 4 by 1, 2 by 1 and 1 by 1.
    for (GLint index = 1; size != IVec2(1); ++index) {
        // From the second round on, larger views level itself. HalfLevel has finished reading
        // before the assignment replaces it.
        level = HalfLevel(larger, size, BytesPerPixel());
        larger = level;
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, index, InternalFormat(m_format), size.x, size.y, 0, Channels(m_format),
                     GL_UNSIGNED_BYTE, level.data());
    }
}

} // namespace engine
