#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

// Writes a zip archive of stored entries byte by byte, so that a test can make one that is wrong on purpose.
class ZipBuilder {
public:
    struct Entry {
        std::string name;
        std::string data;
        bool link = false;
        // Added to the recorded CRC, to damage it.
        std::uint32_t crcError = 0;
    };

    ZipBuilder& Add(Entry entry);
    ZipBuilder& Add(std::string name, std::string data) { return Add({std::move(name), std::move(data)}); }
    std::string Bytes() const;

    static std::uint32_t Crc32(std::string_view bytes);

private:
    std::vector<Entry> m_entries;
};

} // namespace tests
