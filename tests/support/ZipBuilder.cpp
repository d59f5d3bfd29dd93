/*
 * Builds the archive in memory in one pass over the entries: each local header goes out with its
 * name and data, while the matching central directory record collects in a second string. That
 * string is appended after the last entry, followed by the end record that says where it starts.
 */
#include "tests/support/ZipBuilder.h"

#include <array>

namespace tests {
namespace {

// Appends the lowest `bytes` bytes of the value, lowest first, as zip stores its numbers:
// 0x04034b50 in 4 bytes becomes 50 4b 03 04. Higher bytes are dropped.
void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

// The CRC-32 that zip uses, one table lookup per byte. The text "123456789" gives 0xcbf43926, and
// empty data gives 0.
std::uint32_t ZipBuilder::Crc32(std::string_view bytes)
{
    // Made at the first call and kept; entry n is the effect of shifting the byte n through eight
    // steps of the polynomial.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

ZipBuilder& ZipBuilder::Add(Entry entry)
{
    m_entries.push_back(std::move(entry));
    return *this;
}

// Changes nothing in the builder, so entries may be added afterwards and the archive made again.
// Without entries the result is the end record alone, 22 bytes.
std::string ZipBuilder::Bytes() const
{
    std::string out, central;
    for (const Entry& entry : m_entries) {
        // Both headers get this same value, so they agree with each other even when it does not
        // fit the data.
        const std::uint32_t crc = Crc32(entry.data) + entry.crcError;
        const auto size = static_cast<std::uint32_t>(entry.data.size());
        // Has to be taken before the header is written. After a first entry "a.txt" holding 2
        // bytes, the second starts at 30 + 5 + 2 = 37.
        const auto offset = static_cast<std::uint32_t>(out.size());
        Put(out, 0x04034b50, 4);
        Put(out, 20, 2);
        Put(out, 0, 2);    // flags
        Put(out, 0, 2);    // stored
        Put(out, 0, 2);    // time
        Put(out, 0x21, 2); // 1980-01-01
        Put(out, crc, 4);
        // Stored data is as long packed as unpacked, so the size is written twice.
        Put(out, size, 4);
        Put(out, size, 4);
        Put(out, static_cast<std::uint32_t>(entry.name.size()), 2);
        Put(out, 0, 2);
        out += entry.name;
        out += entry.data;

        // A link comes before the other cases, whatever its name; its data is the path it points
        // to. A name ending in a slash is a folder.
        const std::uint32_t mode = entry.link ? 0120777 : entry.name.ends_with('/') ? 040755 : 0100644;
        Put(central, 0x02014b50, 4);
        Put(central, 3 << 8 | 20, 2); // made on Unix
        Put(central, 20, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0x21, 2);
        Put(central, crc, 4);
        Put(central, size, 4);
        Put(central, size, 4);
        Put(central, static_cast<std::uint32_t>(entry.name.size()), 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        // Unix readers take the file mode from the upper 16 bits of this field: 0100644 becomes
        // 0x81a40000.
        Put(central, mode << 16, 4);
        Put(central, offset, 4);
        central += entry.name;
    }
    // Taken before the directory is appended, since the end record needs its start.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    Put(out, 0x06054b50, 4);
    Put(out, 0, 2);
    Put(out, 0, 2);
    // The entries on this disk, then in the whole archive. Both are the same for an archive in one
    // part.
    Put(out, static_cast<std::uint32_t>(m_entries.size()), 2);
    Put(out, static_cast<std::uint32_t>(m_entries.size()), 2);
    Put(out, static_cast<std::uint32_t>(central.size()), 4);
    Put(out, centralOffset, 4);
    Put(out, 0, 2);
    return out;
}

} // namespace tests
