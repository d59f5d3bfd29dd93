/*
 * Turns PNG and JPEG bytes into pixels and pixels into PNG. Decode and EncodePng flip the rows on
 * the way, since files begin at the top and a Bitmap at the bottom. Sizes go through CheckedArea
 * before pixels are allocated.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Bytes.h"
#include "engine/base/Files.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Four bytes to a pixel, so the library's packed rows can be copied as Pixels.
constexpr int Channels = sizeof(Pixel);

std::size_t CheckedArea(IVec2 size)
{
    // A side of 0 is allowed and gives an empty picture.
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > Bitmap::MaxSide)
        throw DataError(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    return static_cast<std::size_t>(size.x) * size.y;
}

} // namespace

Pixel Pixel::From(const Color& color)
{
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
    const auto byte = [](float channel) { return Saturate<std::uint8_t>(channel * 255 + 0.5); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(IVec2 size, Pixel fill) : m_size(size), m_pixels(CheckedArea(size), fill) {}

IVec2 Bitmap::SizeOf(std::string_view bytes)
{
    // Keeps out the other formats that stb_image would accept.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8"))
        throw DataError("the picture is neither PNG nor JPEG");
    IVec2 size{0};
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               Saturate<int>(static_cast<double>(bytes.size())), &size.x, &size.y, nullptr))
        throw DataError("the picture's header is damaged");
    return size;
}

Bitmap Bitmap::Decode(std::string_view bytes)
{
    IVec2 size = SizeOf(bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = Saturate<int>(static_cast<double>(bytes.size()));

    // Built from the header's size, so a picture that is too large is refused before it is
    // decoded.
    Bitmap bitmap(size);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, Channels), stbi_image_free);
    // The copy below relies on the decoded picture having exactly the size that was allocated.
    if (!decoded || size != bitmap.m_size)
        throw DataError("the picture is damaged");
    std::ranges::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), std::ssize(bitmap.m_pixels),
                        bitmap.m_pixels.begin());
    bitmap.FlipRows();
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    Bitmap topFirst = *this;
    topFirst.FlipRows();
    std::string bytes;
    // The library hands over the file through this callback, possibly in pieces.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (m_pixels.empty() ||
        !stbi_write_png_to_func(append, &bytes, m_size.x, m_size.y, Channels, topFirst.m_pixels.data(), 0))
        throw std::runtime_error("the picture cannot be encoded");
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    WriteFileAtomically(file, EncodePng(), Durability::Cached);
}

void Bitmap::FlipRows()
{
    const auto row = [&](int y) { return m_pixels.begin() + std::ptrdiff_t{y} * m_size.x; };
    // The middle row of an odd height stays put: of 5 rows, 0 changes with 4 and 1 with 3.
    for (int y = 0; y < m_size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_size.y - 1 - y));
}

std::size_t Bitmap::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_size.x || y >= m_size.y)
        throw std::out_of_range(fmt::format("({}, {}) lies outside the picture", x, y));
    // In a picture 10 wide, (3, 2) is pixel 23.
    return static_cast<std::size_t>(y) * m_size.x + x;
}

} // namespace engine
