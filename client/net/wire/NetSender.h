#pragma once

#include "client/core/CustomParam.h"
#include "client/net/wire/Opcodes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// One outgoing message. Its buffers keep their room from use to use.
class NetSender {
public:
    static constexpr std::size_t SEND_BUFFER_SIZE = 1'024'000;

    NetSender() = default;
    explicit NetSender(Opcodes opcode) { WriteOpcode(opcode); }

    // Every write throws once the message has been transferred.
    void WriteOpcode(Opcodes opcode) { WriteInt8(static_cast<std::uint8_t>(opcode)); }
    void WriteBool(bool value) { WriteInt8(value ? 1 : 0); }
    void WriteInt8(std::uint8_t value) { Write(value); }
    void WriteInt16(std::int16_t value) { Write(value); }
    void WriteUInt16(std::uint16_t value) { Write(value); }
    void WriteInt32(std::int32_t value) { Write(value); }
    void WriteUInt32(std::uint32_t value) { Write(value); }
    void WriteInt64(std::int64_t value) { Write(value); }
    void WriteUInt64(std::uint64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteString(std::string_view text);
    void WriteStringNoLen(std::string_view text);
    void WriteBytes(std::string_view bytes);
    // Throws when it does not fit in 16 bits.
    void WriteCount(std::size_t count);
    // A tag and the value. Writes nothing for the empty value, and throws for an object.
    void WriteArg(const Param& value);
    // The payload of a custom message, in either direction. An empty value is counted, though not written.
    void WriteCustom(int id, const CustomParam& args);

    // What has been written, not escaped.
    std::string_view Message() const { return m_stream; }

    // Escapes the message and closes it with the end marker; throws when that exceeds SEND_BUFFER_SIZE.
    void Transfer();
    // Empty until the message has been transferred.
    std::string_view GetBuffer() const { return m_buffer; }
    std::size_t GetBufferLength() const { return m_buffer.size(); }
    void Reset();

private:
    template <class T>
    void Write(T value)
    {
        WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    std::string m_stream;
    std::string m_buffer;
};

} // namespace client
