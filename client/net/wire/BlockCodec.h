#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The compressed payloads: literals and references to earlier output, laid out in docs/protocol.md.
// Whatever is wrong with a block throws a DataError. Nothing is shared between calls.
namespace client::BlockCodec {

inline constexpr std::size_t HASH_TABLE_SIZE = 4096;
inline constexpr std::size_t MIN_MATCH_OFFSET = 2;
inline constexpr std::size_t TAIL_MATCH_MARGIN = 6;
inline constexpr std::size_t TAIL_LITERALS = 4;
inline constexpr std::size_t CONTROL_WORD_SIZE = 4;
inline constexpr std::size_t SHORT_HEADER_SIZE = 3;
inline constexpr std::size_t LONG_HEADER_SIZE = 9;

inline constexpr std::size_t MinMatchLength = 3;
inline constexpr std::size_t MaxDecompressedSize = std::size_t{16} << 20;

// The first byte of a block.
inline constexpr unsigned CompressedFlag = 1;
inline constexpr unsigned LongHeaderFlag = 2;
inline constexpr unsigned LevelShift = 2;

// Of the block that starts at the offset.
std::size_t headerLen(std::string_view source, std::size_t srcOffset);
std::size_t sizeCompressed(std::string_view source, std::size_t srcOffset);
std::size_t sizeDecompressed(std::string_view source, std::size_t srcOffset);
// Gives the number of bytes written, which is the announced size.
std::size_t decompress(std::string_view source, std::size_t srcOffset, std::span<char> destination);

// From the first literal this near the end, only literals follow.
inline bool IsInTail(std::size_t position, std::size_t size)
{
    return position + TAIL_MATCH_MARGIN + TAIL_LITERALS >= size;
}

// A level 1 match names its source by a hash of three bytes, so both sides must keep this table alike.
class History {
public:
    static constexpr std::uint32_t Nowhere = UINT32_MAX;

    History() { m_hashtable.fill(Nowhere); }

    static std::uint32_t Hash(const char* threeBytes);
    std::uint32_t Find(std::uint32_t hash) const { return m_hashtable[hash]; }

    // Each takes the output and where in it the item ended.
    void AfterLiteral(const char* output, std::size_t end);
    void AfterMatch(const char* output, std::size_t end, std::size_t length);

private:
    void HashBelow(const char* output, std::size_t limit);

    std::array<std::uint32_t, HASH_TABLE_SIZE> m_hashtable;
    std::size_t m_firstUnhashed = 0;
};

} // namespace client::BlockCodec
