#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace client {

// Base 64 over an alphabet of its own that is safe in names and addresses, padded with "=".
class Base64Encoder {
public:
    static constexpr std::string_view Alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-";

    void init(std::span<const std::uint8_t> input);
    std::string GetEncoded(std::span<const std::uint8_t> input);

    static Base64Encoder Encoder;

private:
    std::vector<std::uint8_t> source;
    int length = 0;
    int length2 = 0;
    int blockCount = 0;
    int paddingCount = 0;
};

} // namespace client
