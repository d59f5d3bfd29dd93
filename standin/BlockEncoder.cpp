/*
 * Compresses bytes into a block of literals and back-references, or stores them as they are when
 * that is no larger. EncodeBlock runs an Encoder once and puts the header in front. The Encoder
 * walks the input, and at each position writes either a match or one literal, flagged in a control
 * word. Its History has to advance exactly as the decoder's does, because a level 1 match names a
 * hash slot and not a distance.
 */
#include "standin/BlockEncoder.h"

#include "client/net/wire/BlockCodec.h"

#include <algorithm>

namespace standin {
namespace {

using namespace client::BlockCodec;

constexpr std::size_t MaxMatchLength = 255;
// The widest offset field below has 17 bits.
constexpr std::size_t MaxOffset = 0x1FFFF;
constexpr std::size_t ItemsPerControlWord = 31;

// Low byte first; bits beyond the width are dropped.
void AppendNumber(std::string& bytes, std::size_t number, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes += static_cast<char>(number >> (8 * i));
}

// Greedy: each position is tried against the last one that the decoder's table holds for its three bytes.
class Encoder {
public:
    Encoder(std::string_view data, int level) : m_data(data), m_level(level) {}

    std::string Run()
    {
        while (m_done < m_data.size()) {
            if (!TryMatch()) {
                BeginItem(false);
                m_body += m_data[m_done++];
                m_history.AfterLiteral(m_data.data(), m_done);
            }
        }
        // Moves the result out, so an Encoder is good for one Run.
        return std::move(m_body);
    }

private:
    bool TryMatch()
    {
        if (IsInTail(m_done, m_data.size()))
            return false;
        const std::uint32_t hash = History::Hash(&m_data[m_done]);
        const std::size_t from = m_history.Find(hash);
        if (from == History::Nowhere || m_done - from > MaxOffset)
            return false;
        // Stops short of the last TAIL_LITERALS bytes, which have to go as literals. The length
        // limit is what fits in one byte.
        const std::string_view ahead =
            m_data.substr(m_done, std::min(MaxMatchLength, m_data.size() - TAIL_LITERALS - m_done));
        // The source may run on into the bytes being matched, so a long run of one character can
        // be a single match.
        const auto length =
            static_cast<std::size_t>(std::ranges::mismatch(ahead, m_data.substr(from)).in1 - ahead.begin());
        if (length < MinMatchLength)
            return false;

        // Comes before the match bytes, as it may first append a new control word.
        BeginItem(true);
        if (m_level == 1)
            WriteHashedMatch(hash, length);
        else
            WriteOffsetMatch(m_done - from, length);
        m_done += length;
        m_history.AfterMatch(m_data.data(), m_done, length);
        return true;
    }

    void BeginItem(bool isMatch)
    {
        const std::size_t bit = m_items++ % ItemsPerControlWord;
        if (bit == 0) {
            // Every 31 items a new word is reserved with its top bit set; the item bits are filled
            // in later. Item 40, counted from 0, has bit 9: byte 1 of the second word, bit 1.
            m_controlWord = m_body.size();
            AppendNumber(m_body, std::size_t{1} << ItemsPerControlWord, CONTROL_WORD_SIZE);
        }
        char& bits = m_body[m_controlWord + bit / 8];
        bits = static_cast<char>(bits | (isMatch ? 1 << bit % 8 : 0));
    }

    void WriteHashedMatch(std::size_t hash, std::size_t length)
    {
        // A low nibble of 0 marks the long form, which the short one cannot produce: lengths 3 to
        // 17 give 1 to 15. Hash 0xABC with length 5 becomes 0xABC3.
        if (length <= 17)
            AppendNumber(m_body, hash << 4 | (length - 2), 2);
        else
            AppendNumber(m_body, length << 16 | hash << 4, 3);
    }

    void WriteOffsetMatch(std::size_t offset, std::size_t length)
    {
        // The low two bits tell the forms apart, and the shortest that fits is taken. Offset 100
        // with length 10 takes the third: 100 << 6 | 7 << 2 | 2 = 0x191E.
        if (length == 3 && offset <= 0x3F)
            AppendNumber(m_body, offset << 2, 1);
        else if (length == 3 && offset <= 0x3FFF)
            AppendNumber(m_body, offset << 2 | 1, 2);
        else if (length <= 18 && offset <= 0x3FF)
            AppendNumber(m_body, offset << 6 | (length - 3) << 2 | 2, 2);
        else if (length <= 33)
            AppendNumber(m_body, offset << 7 | (length - 2) << 2 | 3, 3);
        else
            AppendNumber(m_body, offset << 15 | (length - 3) << 7 | 3, 4);
    }

    std::string_view m_data;
    int m_level;
    std::size_t m_done = 0;
    History m_history;
    std::string m_body;
    std::size_t m_items = 0;
    std::size_t m_controlWord = 0;
};

} // namespace

std::string EncodeBlock(std::string_view data, int level)
{
    const std::string compressed = Encoder(data, level).Run();
    const bool gains = compressed.size() < data.size();
    const std::string_view body = gains ? compressed : data;
    // The body is never longer than the data, so if this sum fits in a byte, both size fields do.
    const bool isLong = data.size() + SHORT_HEADER_SIZE > UINT8_MAX;
    const std::size_t header = isLong ? LONG_HEADER_SIZE : SHORT_HEADER_SIZE;

    std::string block;
    AppendNumber(block, level << LevelShift | (isLong ? LongHeaderFlag : 0) | (gains ? CompressedFlag : 0),
                 1);
    // The first size counts the header too, the second is that of the unpacked data. Halving drops
    // the flag byte and leaves the width of one field.
    AppendNumber(block, header + body.size(), header / 2);
    AppendNumber(block, data.size(), header / 2);
    return block.append(body);
}

} // namespace standin
