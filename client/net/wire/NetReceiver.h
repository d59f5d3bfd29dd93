#pragma once

#include "client/core/Client.h"
#include "client/net/wire/Opcodes.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace client {

// One received message. A read past its end throws a DataError.
// The texts it gives are views into the message.
class NetReceiver {
public:
    static constexpr std::size_t RECV_BUFFER_SIZE = 4'096'000;

    // The second buffer takes a decompressed payload. Neither is touched before it is used.
    explicit NetReceiver(std::size_t bufferSize, std::size_t lzbufferSize = 0);

    // Loads an unescaped frame: the opcode, then the payload. False when it is empty or does not fit.
    bool Init(std::string_view frame);
    // Replaces the payload of a compressed opcode with what it holds. A failure is logged and gives false.
    bool CheckDecompress(std::size_t unzipSize);
    void Reset();

    Opcodes ID() const { return m_id; }
    std::size_t Length() const { return m_data.size(); }
    std::size_t BufferSize() const { return m_bufferSize; }
    bool NeedZip() const { return m_lzbuffer != nullptr; }
    std::size_t Position() const { return m_curPosi; }
    bool Seek(std::size_t posi);
    bool IsEnd() const { return m_curPosi >= Length(); }

    std::uint8_t PeekByte();
    std::uint8_t ReadByte() { return Read<std::uint8_t>("ReadUInt8"); }
    std::int8_t ReadInt8() { return Read<std::int8_t>("ReadInt8"); }
    char16_t ReadChar() { return ReadByte(); }
    std::uint16_t ReadUInt16() { return Read<std::uint16_t>("ReadUInt16"); }
    std::int16_t ReadInt16() { return Read<std::int16_t>("ReadInt16"); }
    std::uint32_t ReadUInt32() { return Read<std::uint32_t>("ReadUInt32"); }
    std::int32_t ReadInt32() { return Read<std::int32_t>("ReadInt32"); }
    std::uint64_t ReadUInt64() { return Read<std::uint64_t>("ReadUInt64"); }
    std::int64_t ReadInt64() { return Read<std::int64_t>("ReadInt64"); }
    float ReadFloat() { return Read<float>("ReadFloat"); }
    double ReadDouble() { return Read<double>("ReadDouble"); }
    std::int64_t ReadObject() { return Read<std::int64_t>("ReadUInt8"); }
    void Skip(std::size_t size) { Take(size, "Skip"); }

    std::string_view ReadUtf8String(std::size_t len);
    std::string_view ReadString();
    // Without a terminator the text is empty and the cursor stays.
    std::string_view ReadStringNoLen();

    // Reads a 16-bit count, then has that many entries read, or as many as the payload holds.
    template <class ReadEntry>
    void ReadEntries(ReadEntry readEntry)
    {
        for (int left = ReadUInt16(); left > 0 && !IsEnd(); --left)
            readEntry();
    }

private:
    template <class T>
    T Read(std::string_view reader)
    {
        T value;
        std::memcpy(&value, Take(sizeof value, reader).data(), sizeof value);
        return value;
    }

    std::string_view Take(std::size_t size, std::string_view reader);
    std::string DescribeEnd(std::string_view reader) const;

    std::size_t m_bufferSize;
    std::size_t m_lzbufferSize;
    std::unique_ptr<char[]> m_buffer;
    std::unique_ptr<char[]> m_lzbuffer;
    std::string_view m_data;
    Opcodes m_id = Opcodes::StocCompressedMsgEnd;
    std::size_t m_curPosi = 0;
};

} // namespace client
