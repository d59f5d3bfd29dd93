/*
 * Unpacks one block into a caller's buffer. The header gives the level and the sizes, and Decoder
 * then walks the body, where control bits choose between a literal byte and a match that copies
 * earlier output. Level 3 matches carry their offset, while level 1 matches carry a hash that
 * History turns into a position. History therefore has to be updated after each item and before
 * the next match is read, or later hashes lead to the wrong place.
 */
#include "client/net/wire/BlockCodec.h"

#include "client/core/Client.h"
#include "engine/base/Bytes.h"

#include <algorithm>

namespace client::BlockCodec {
namespace {

// The top bit of a control word marks its end. After 31 shifts only that bit is left, as the value
// 1, so a word serves 31 items. 0x80000002 means a literal, a match, then 29 literals.
constexpr std::uint32_t SpentControlWord = 1;
constexpr std::uint32_t AllLiterals = 0x8000'0000;

struct Header {
    std::size_t length;
    unsigned flags;
    std::size_t compressedSize;
    std::size_t decompressedSize;
};

struct Match {
    std::size_t offset;
    std::size_t length;
};

// Little-endian, of up to four bytes.
std::uint32_t ToNumber(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return number;
}

Header ReadHeader(std::string_view source, std::size_t srcOffset)
{
    // substr throws its own exception for an offset past the end. Clamping gives an empty block
    // instead, which fails the length check below with a DataError.
    const std::string_view block = source.substr(std::min(srcOffset, source.size()));
    const unsigned flags = ToNumber(block.substr(0, 1));
    const std::size_t length = flags & LongHeaderFlag ? LONG_HEADER_SIZE : SHORT_HEADER_SIZE;
    if (block.size() < length)
        throw DataError("the block's header is cut short");
    // What follows the flag byte is two sizes of equal width: (3 - 1) / 2 = 1 byte each, or (9 -
    // 1) / 2 = 4.
    const std::size_t width = (length - 1) / 2;
    return {length, flags, ToNumber(block.substr(1, width)), ToNumber(block.substr(1 + width, width))};
}

class Decoder {
public:
    Decoder(std::string_view body, std::span<char> output, bool hashed)
        : m_body(body), m_output(output), m_hashed(hashed)
    {}

    void Run()
    {
        bool inTail = false;
        for (std::uint32_t control = SpentControlWord; m_done < m_output.size(); control >>= 1) {
            if (control == SpentControlWord) {
                const std::uint32_t next = Take(CONTROL_WORD_SIZE);
                // The tail still has control words between its literals. Their four bytes must be
                // consumed, but their bits are ignored.
                control = inTail ? AllLiterals : next;
            }
            if (!inTail && (control & 1) != 0) {
                Copy(m_hashed ? ReadHashedMatch() : ReadOffsetMatch());
            } else {
                // Tested with the position before the literal is written. In an output of 100
                // bytes, a literal at position 90 or later starts the tail.
                inTail = IsInTail(m_done, m_output.size());
                m_output[m_done++] = static_cast<char>(Take(1));
                if (m_hashed && !inTail)
                    m_history.AfterLiteral(m_output.data(), m_done);
            }
        }
    }

private:
    std::uint32_t Peek(std::size_t size) const
    {
        if (size > m_body.size())
            throw DataError("the block's body is cut short");
        return ToNumber({m_body.data(), size});
    }

    std::uint32_t Take(std::size_t size)
    {
        const std::uint32_t number = Peek(size);
        m_body.remove_prefix(size);
        return number;
    }

    // Level 1.
    Match ReadHashedMatch()
    {
        const std::uint32_t code = Take(2);
        const std::uint32_t from = m_history.Find(code >> 4);
        // Code 0x1235 is hash 0x123 with length 5 + 2 = 7. Low bits of zero mean that the next
        // byte is the length itself.
        const std::uint32_t length = (code & 0xF) != 0 ? (code & 0xF) + 2 : Take(1);
        // An unknown hash becomes offset 0, which Copy rejects.
        return {from == History::Nowhere ? 0 : m_done - from, length};
    }

    // Level 3: the low bits say which of five forms it is.
    Match ReadOffsetMatch()
    {
        const std::uint32_t first = Peek(1);
        if ((first & 3) <= 1)
            return {Take(1 + (first & 1)) >> 2, MinMatchLength};
        if ((first & 3) == 2)
            return {Take(2) >> 6, ((first >> 2) & 0xF) + 3};
        // A zero length field selects the four-byte form, so the three-byte form starts at length
        // 1 + 2 = 3.
        if ((first & 0x7F) != 3)
            return {Take(3) >> 7, ((first >> 2) & 0x1F) + 2};
        const std::uint32_t code = Take(4);
        return {code >> 15, ((code >> 7) & 0xFF) + 3};
    }

    void Copy(Match match)
    {
        if (match.offset == 0 || match.offset > m_done)
            throw DataError("a match begins outside the block");
        if (match.length < MinMatchLength || match.length > m_output.size() - m_done)
            throw DataError("a match has an impossible length");
        // Byte by byte, so that an overlapping match repeats its pattern.
        for (const std::size_t end = m_done + match.length; m_done < end; ++m_done)
            m_output[m_done] = m_output[m_done - match.offset];
        // Must come after the copy, since hashing reads the bytes just written.
        if (m_hashed)
            m_history.AfterMatch(m_output.data(), m_done, match.length);
    }

    std::string_view m_body;
    std::span<char> m_output;
    bool m_hashed;
    std::size_t m_done = 0;
    History m_history;
};

} // namespace

std::size_t headerLen(std::string_view source, std::size_t srcOffset)
{
    return ReadHeader(source, srcOffset).length;
}

std::size_t sizeCompressed(std::string_view source, std::size_t srcOffset)
{
    return ReadHeader(source, srcOffset).compressedSize;
}

std::size_t sizeDecompressed(std::string_view source, std::size_t srcOffset)
{
    return ReadHeader(source, srcOffset).decompressedSize;
}

std::size_t decompress(std::string_view source, std::size_t srcOffset, std::span<char> destination)
{
    const Header header = ReadHeader(source, srcOffset);
    const std::size_t size = header.decompressedSize;
    // Flags 0x47 give (0x47 >> 2) & 3 = 1.
    const unsigned level = (header.flags >> LevelShift) & 3;
    if (level != 1 && level != 3)
        throw DataError("only levels 1 and 3 are supported");
    if (size > destination.size())
        throw DataError("the block is larger than its destination");

    const std::string_view body = source.substr(srcOffset + header.length);
    // The span is cut to the announced size because Run stops only when its output is full.
    if (header.flags & CompressedFlag)
        Decoder(body, destination.first(size), level == 1).Run();
    else if (body.copy(destination.data(), size) < size)
        throw DataError("the block's body is cut short");
    return size;
}

std::uint32_t History::Hash(const char* threeBytes)
{
    const std::uint32_t number = ToNumber({threeBytes, MinMatchLength});
    // The bytes "abc" make 0x636261, and xor with 0x636 gives 0x636457, so the slot is 0x457.
    return ((number >> 12) ^ number) % HASH_TABLE_SIZE;
}

void History::AfterLiteral(const char* output, std::size_t end)
{
    // A position can be hashed once its three bytes exist: with 5 bytes written, positions up to
    // 2.
    if (end >= MinMatchLength)
        HashBelow(output, end - MinMatchLength + 1);
}

void History::AfterMatch(const char* output, std::size_t end, std::size_t length)
{
    // Of a match, only the first position is entered.
    HashBelow(output, end - length + 1);
    // A match over positions 15 to 19 enters 15 and any earlier ones still waiting for their
    // bytes, then skips to 20.
    m_firstUnhashed = end;
}

void History::HashBelow(const char* output, std::size_t limit)
{
    for (; m_firstUnhashed < limit; ++m_firstUnhashed)
        m_hashtable[Hash(output + m_firstUnhashed)] = static_cast<std::uint32_t>(m_firstUnhashed);
}

} // namespace client::BlockCodec
