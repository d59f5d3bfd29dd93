/*
 * Checks the byte format in both directions, without a running client. The sender writes tagged
 * values, escapes them and closes the frame; the frame reader undoes this on a stream cut
 * anywhere; a receiver then reads values out of a single message. Buffers are pooled by size, so
 * some tests depend on when a handle is released.
 */
#include "client/net/RvProtocolAdapter.h"
#include "client/net/wire/CustomMessages.h"
#include "client/net/wire/RoleInfo.h"
#include "client/net/wire/RvNetDefine.h"
#include "tests/support/Hex.h"
#include "tests/support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace client;
using testing::ElementsAre;
using testing::ThrowsMessage;

// The first byte is the opcode; positions and lengths reported by the reader do not include it.
Pooled<NetReceiver> Reader(std::string_view hex)
{
    return RvProtocolAdapter::FetchNetReceiver(FromHex(hex));
}

std::vector<std::string> Frames(std::initializer_list<std::string_view> pieces)
{
    // One reader serves all the pieces, so a frame begun in one can end in the next. Next moves
    // the piece forward, which is what ends the loop.
    FrameReader reader;
    std::vector<std::string> frames;
    for (std::string_view piece : pieces) {
        while (const auto frame = reader.Next(piece))
            frames.push_back(ToHex(*frame));
    }
    return frames;
}

TEST(NetSenderTest, WritesEachKindOfArgumentWithItsTag)
{
    // An empty value writes no bytes at all, not even a tag. Floats are widened to doubles, and
    // the length of a text counts its closing zero: "é" is two bytes in UTF-8, so 3.
    const std::pair<Param, const char*> cases[] = {
        {Param(), ""},
        {Param(true), "02 01"},
        {Param(std::int8_t{-2}), "02 FE"},
        {Param(std::int16_t{-2}), "03 FE FF"},
        {Param(0xFFFF'FFFEu), "04 FE FF FF FF"},
        {Param(std::int64_t{1} << 32), "05 00 00 00 00 01 00 00 00"},
        {Param(1.5f), "07 00 00 00 00 00 00 F8 3F"},
        {Param(""), "08 01 00 00 00 00"},
        {Param("é"), "08 03 00 00 00 C3 A9 00"},
    };
    for (const auto& [value, expected] : cases) {
        NetSender sender;
        sender.WriteArg(value);
        EXPECT_EQ(ToHex(sender.Message()), expected);
    }
    EXPECT_THROW(NetSender().WriteArg(Param(ObjectRef())), std::invalid_argument);

    NetSender custom;
    custom.WriteCustom(static_cast<int>(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME), CustomParam());
    // The count of 1 is the message number itself, sent as the first argument.
    EXPECT_EQ(ToHex(custom.Message()), "01 00 04 38 00 00 00");
}

TEST(NetSenderTest, EscapesOnceAndRefusesWhatDoesNotFit)
{
    NetSender sender;
    sender.WriteBytes(FromHex("07 EE 01 EE"));
    sender.Transfer();
    // An EE in the content becomes EE 00, so that the pair EE EE can only mean the end.
    EXPECT_EQ(ToHex(sender.GetBuffer()), "07 EE 00 01 EE 00 EE EE");
    EXPECT_THAT([&] { sender.WriteInt8(1); }, ThrowsMessage<std::exception>("buffer is Transfer"));

    sender.Reset();
    // The largest content of this kind: 511,999 bytes double to 1,023,998, and the end mark fills
    // the buffer to 1,024,000. One byte more, below, no longer fits.
    sender.WriteBytes(std::string(511'999, '\xEE'));
    sender.Transfer();
    EXPECT_EQ(sender.GetBufferLength(), 1'024'000u);

    sender.Reset();
    sender.WriteBytes(std::string(512'000, '\xEE'));
    EXPECT_THROW(sender.Transfer(), std::length_error);
}

TEST(NetReceiverTest, ReadsTextsAndSaysWhereAMessageEnded)
{
    const auto reader = Reader("6C | 01 00 00 00 00 | FF FF FF FF | 'AB' 00 | 'ABC'");
    EXPECT_EQ(reader->ReadString(), "");
    EXPECT_EQ(reader->ReadString(), "");
    // 5 bytes for the first text and 4 for the length of -1, which reads as empty and takes
    // nothing further.
    EXPECT_EQ(reader->Position(), 9u);
    EXPECT_EQ(reader->ReadStringNoLen(), "AB");
    // No closing zero follows 'ABC', so the result is empty and the position stays at 12. The
    // failed integer read does not move it either, which is why the three letters can still be
    // read afterwards.
    EXPECT_EQ(reader->ReadStringNoLen(), "");
    EXPECT_THAT([&] { reader->ReadInt32(); },
                ThrowsMessage<std::exception>("ReadInt32 message:108 is read end:12 length:15 buffer:128"));
    EXPECT_EQ(reader->ReadUtf8String(3), "ABC");
    // A length far beyond the message must be refused, not cut down to what is there.
    EXPECT_ANY_THROW(Reader("6C FF FF FF 7F 'x' 00")->ReadString());
}

TEST(NetReceiverTest, ReadsTheServersTagsAndARole)
{
    CustomParam args;
    // Twelve are announced but the message ends sooner, and what was read is kept. Tag 02 is read
    // as unsigned, so FE gives 254, although the sender writes -2 in the same way.
    RvNetDefine::ReadCustomArgs(
        *Reader("7C 0C 00 | 01 02 | 02 FE | 03 FE FF | 09 | 04 FE FF FF FF | 06 00 00 C0 3F |"
                "08 02 00 00 00 'x' 00 | 0A 00 00 00 00 01 00 00 00"),
        args);
    EXPECT_EQ(std::vector(args.begin(), args.end()),
              (std::vector{Param(true), Param(254), Param(-2), Param(-2), Param(1.5), Param("x"),
                           Param(std::int64_t{1} << 32)}));
    // An unknown tag is no argument, so the two counted ones are both read.
    CustomParam counted;
    RvNetDefine::ReadCustomArgs(*Reader("7C 02 00 | 02 05 | 09 | 02 06 | 02 07"), counted);
    EXPECT_EQ(std::vector(counted.begin(), counted.end()), (std::vector{Param(5), Param(6)}));

    // The deleted flag is four bytes holding 256. Looking at the lowest byte alone would take it
    // for false.
    const RoleInfo role =
        RoleInfo::Read(*Reader("65 | 01 00 00 00 | 02 00 00 00 | 02 00 00 00 'n' 00 |"
                               "02 00 00 00 'p' 00 | 00 01 00 00 | 00 00 00 00 00 00 F8 3F |"
                               "09 00 00 00 00 00 00 00"));
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {}", role.RoleIndex, role.RoleFlag, role.RoleName,
                          role.RoleParams, role.Deleted, role.DeleteTime, role.RoleGuid),
              "1 2 n p true 1.5 9");
}

TEST(NetReceiverTest, ComesFromThePoolOfItsSizeAndGoesBack)
{
    const auto plain = [](std::size_t length) {
        return RvProtocolAdapter::FetchNetReceiver(std::string(length, '\x6C'));
    };
    // Ten bytes are the opcode and the block's header, so a length below 10 is not possible here.
    // Only the announced size matters to the test; the content is never unpacked.
    const auto zipped = [](std::uint32_t announced, std::size_t length = 10) {
        NetSender frame(Opcodes::StocCompressedMsgBegin);
        frame.WriteBytes(FromHex("06 00 00 00 00"));
        frame.WriteUInt32(announced);
        frame.WriteBytes(std::string(length - 10, '\0'));
        return RvProtocolAdapter::FetchNetReceiver(frame.Message());
    };
    RvProtocolAdapter::Clear();
    EXPECT_EQ(plain(127)->BufferSize(), 128u);
    // A buffer is taken only for messages shorter than itself, so 128 bytes already need the next
    // size.
    EXPECT_EQ(plain(128)->BufferSize(), 1024u);
    EXPECT_EQ(plain(1024)->BufferSize(), 2'048'000u);
    EXPECT_EQ(zipped(2047)->BufferSize(), 2048u);
    EXPECT_EQ(zipped(5000)->BufferSize(), 8192u);
    EXPECT_EQ(zipped(8192)->BufferSize(), 2'048'000u);
    // The announced 5000 decides, not the 3000 bytes received.
    EXPECT_EQ(zipped(5000, 3000)->BufferSize(), 8192u);
    EXPECT_EQ(zipped(10'000, 3000)->BufferSize(), 2'048'000u);

    // The handle is gone at the end of this statement and only the address is kept, so the next
    // fetch of the same size class gets the same receiver. While that one is held, a further fetch
    // must give another.
    const NetReceiver* first = plain(500).get();
    const auto again = plain(600);
    EXPECT_EQ(again.get(), first);
    EXPECT_NE(plain(600).get(), first);
}

TEST(FrameReaderTest, FindsTheSameFramesWhereverTheStreamIsCut)
{
    // The third frame has an escaped EE, then an EE before 01, which is neither escape nor end and
    // is kept as it is. The last 6C has no end mark, so it must not come out.
    const std::string bytes = FromHex("6C 01 00 EE EE | 6C EE 00 EE EE | EE 00 00 EE 01 EE EE | 6C");
    const std::string_view stream = bytes;
    for (std::size_t cut = 0; cut <= stream.size(); ++cut)
        EXPECT_THAT(Frames({stream.substr(0, cut), stream.substr(cut)}),
                    ElementsAre("6C 01 00", "6C EE", "EE 00 EE 01"))
            << cut;
}

TEST(FrameReaderTest, PassesOverEmptyAndEndlessFrames)
{
    TestLog log;
    const std::string megabyte(1 << 20, 'x');
    // The three megabytes without an end are dropped with a single error. Skipping still honours
    // escapes: EE 00 does not end the long frame, the EE EE behind it does, and 6C is read as a
    // new one.
    EXPECT_THAT(Frames({FromHex("EE EE"), megabyte, megabyte, megabyte, FromHex("EE 00 EE EE 6C EE EE")}),
                ElementsAre("6C"));
    EXPECT_EQ(log.TakeErrors("message is empty"), 1);
    EXPECT_EQ(log.TakeErrors("message is too long:"), 1);
}

} // namespace
} // namespace tests
