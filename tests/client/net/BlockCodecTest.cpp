#include "client/net/wire/BlockCodec.h"

#include "client/net/RvProtocolAdapter.h"
#include "engine/base/Bytes.h"
#include "standin/BlockEncoder.h"
#include "tests/support/Hex.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <random>

namespace tests {
namespace {

using namespace client;

// Into a destination with room to spare, as a pooled one has.
std::string Decode(std::string_view block)
{
    std::string output(BlockCodec::sizeDecompressed(block, 0) + 100, '?');
    output.resize(BlockCodec::decompress(block, 0, output));
    return output;
}

TEST(BlockCodecTest, DecodesBlocksAssembledByHand)
{
    const std::string tail = "0123456789";
    const std::pair<const char*, std::string> cases[] = {
        {"04 08 05 'hello'", "hello"},
        {"0E 0E 00 00 00 05 00 00 00 'hello'", "hello"},
        // Level 3, each form of match in turn.
        {"0D 00 10 | 08 00 00 80 'abc' 0C '0123456789'", "abcabc" + tail},
        {"0D 00 10 | 08 00 00 80 'abc' 0D 00 '0123456789'", "abcabc" + tail},
        {"0D 00 15 | 02 00 00 80 'a' 5E 00 '0123456789'", std::string(11, 'a') + tail},
        {"0D 00 12 | 04 00 00 80 'ab' 13 01 00 '0123456789'", "abababab" + tail},
        {"0D 00 72 | 02 00 00 80 'a' 03 B2 00 00 '0123456789'", std::string(104, 'a') + tail},
        // Level 1, where "abc" hashes to 457 and "aaa" to 777.
        {"05 00 13 | 08 00 00 80 'abc' 74 45 '0123456789'", "abcabcabc" + tail},
        {"05 00 21 | 08 00 00 80 'aaa' 70 77 14 '0123456789'", std::string(23, 'a') + tail},
        // Of a match only the first position is entered: "bcd" (524) still names position 1 and not 6, and
        // "abc" names 5. The stand-in's encoder shares the table, so only a block like this one can pin it.
        {"05 00 1D | A0 01 00 80 'abcdX' 72 45 'Y' 42 52 73 45 '0123456789'", "abcdXabcdYbcdXabcdY" + tail},
        // A control word that falls within the last literals is passed over, whatever it says.
        {"0D 00 04 | 04 00 00 00 'ab' FF FF FF FF 'cd'", "abcd"},
    };
    for (const auto& [block, expected] : cases)
        EXPECT_EQ(Decode(FromHex(block)), expected) << block;
}

TEST(BlockCodecTest, RefusesDamagedBlocks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"level 2", "08 08 05 'hello'"},
        {"short header", "0F 00 00 00 00 05"},
        {"stored, cut short", "04 08 05 'hell'"},
        {"literals cut short", "0D 00 05 | 00 00 00 80 'hell'"},
        {"match cut short", "0D 00 72 | 02 00 00 80 'a' 03 B2"},
        {"match from before the start", "0D 00 10 | 08 00 00 80 'abc' 10 '0123456789'"},
        {"match of itself", "0D 00 10 | 08 00 00 80 'abc' 00 '0123456789'"},
        {"match past the announced size", "0D 00 14 | 02 00 00 80 'a' 03 B2 00 00"},
        {"hash that this block has not entered", "05 00 13 | 08 00 00 80 'xyz' 74 45 '0123456789'"},
    };
    for (const auto& [fault, block] : cases)
        EXPECT_THROW(Decode(FromHex(block)), DataError) << fault;
}

TEST(BlockCodecTest, DecodesWhatTheStandInEncodes)
{
    std::mt19937 random(1);
    for (const std::size_t size : {0, 1, 10, 11, 12, 40, 252, 253, 5000, 300'000}) {
        // Noise mixed with repeats of every reach and length.
        std::string data;
        while (data.size() < size) {
            const std::size_t reach = 1 + random() % (std::size_t{2} << random() % 18);
            for (std::size_t n = 1 + random() % (std::size_t{2} << random() % 9); n > 0; --n)
                data += reach <= data.size() && reach % 4 ? data[data.size() - reach]
                                                          : static_cast<char>(random());
        }
        data.resize(size);
        for (const int level : {1, 3}) {
            const std::string block = standin::EncodeBlock(data, level);
            EXPECT_TRUE(Decode(block) == data) << size << " bytes at level " << level;
            EXPECT_EQ(BlockCodec::sizeCompressed(block, 0), block.size());
            EXPECT_TRUE(size < 5000 || block.size() < size) << size << " bytes at level " << level;
        }
    }
}

TEST(BlockCodecTest, AReaderGrowsToTheAnnouncedSizeButNotWithoutLimit)
{
    TestLog log;
    const auto fetch = [](std::size_t size) {
        return RvProtocolAdapter::FetchNetReceiver("\xCC" + standin::EncodeBlock(std::string(size, 'x'), 3));
    };
    EXPECT_EQ(fetch(3'000'000)->Length(), 3'000'000u);
    EXPECT_EQ(fetch(BlockCodec::MaxDecompressedSize + 1), nullptr);
    EXPECT_EQ(log.TakeErrors("CheckDecompress message:204"), 1);
}

} // namespace
} // namespace tests
