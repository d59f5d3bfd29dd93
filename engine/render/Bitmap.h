#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);

    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

// A picture in memory. As on the screen, y points up: the bottom row comes first.
class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {});

    // From a PNG or JPEG file's bytes. Throws DataError.
    static Bitmap Decode(std::string_view bytes);
    // What Decode would make, from the file's header alone. Throws DataError.
    static IVec2 SizeOf(std::string_view bytes);
    std::string EncodePng() const;
    // Makes the folder too. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    IVec2 Size() const { return m_size; }
    // Throws outside the picture.
    Pixel& At(int x, int y) { return m_pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

    // For sources that begin with the top row.
    void FlipRows();

private:
    std::size_t IndexOf(int x, int y) const;

    IVec2 m_size{0};
    std::vector<Pixel> m_pixels;
};

} // namespace engine
