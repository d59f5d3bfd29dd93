/*
 * Turns bytes into base 64 text. init copies the input and works out the sizes; GetEncoded then
 * pads a copy with zeros to whole blocks of three bytes and maps each block to four characters of
 * Alphabet.
 */
#include "client/platform/Base64Encoder.h"

namespace client {

Base64Encoder Base64Encoder::Encoder;

void Base64Encoder::init(std::span<const std::uint8_t> input)
{
    source.assign(input.begin(), input.end());
    length = static_cast<int>(input.size());
    // 4 bytes leave a remainder of 1, so 2 are added: length2 becomes 6 and blockCount 2.
    paddingCount = length % 3 == 0 ? 0 : 3 - length % 3;
    length2 = length + paddingCount;
    blockCount = length2 / 3;
}

std::string Base64Encoder::GetEncoded(std::span<const std::uint8_t> input)
{
    init(input);
    std::vector<std::uint8_t> padded = source;
    padded.resize(static_cast<std::size_t>(length2), 0);
    std::string text;
    text.reserve(static_cast<std::size_t>(blockCount) * 4);
    for (int block = 0; block < blockCount; ++block) {
        const std::uint8_t* bytes = padded.data() + block * 3;
        const int values[] = {bytes[0] >> 2, (bytes[0] & 0x03) << 4 | bytes[1] >> 4,
                              (bytes[1] & 0x0F) << 2 | bytes[2] >> 6, bytes[2] & 0x3F};
        for (const int value : values)
            text += Alphabet[static_cast<std::size_t>(value)];
    }
    // The added zero bytes came out as the alphabet's first character, so one character at the end
    // is overwritten for each byte added.
    text.replace(text.size() - static_cast<std::size_t>(paddingCount), static_cast<std::size_t>(paddingCount),
                 static_cast<std::size_t>(paddingCount), '=');
    return text;
}

} // namespace client
