/*
 * Builds one outgoing message: writes append raw values to m_stream, and Transfer makes the
 * escaped, terminated copy in m_buffer. A filled m_buffer blocks further writes until Reset clears
 * both. Numbers are copied as they lie in memory, so they travel in the host's byte order.
 */
#include "client/net/wire/NetSender.h"

#include "client/net/wire/RvNetDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace client {

using namespace RvNetDefine;

void NetSender::WriteBytes(std::string_view bytes)
{
    if (!m_buffer.empty())
        throw std::logic_error("buffer is Transfer");
    m_stream += bytes;
}

void NetSender::WriteString(std::string_view text)
{
    // The length counts the closing zero: "abc" goes out as 4, then three letters and a zero.
    WriteInt32(static_cast<std::int32_t>(text.size() + 1));
    WriteStringNoLen(text);
}

void NetSender::WriteStringNoLen(std::string_view text)
{
    WriteBytes(text);
    WriteInt8(0);
}

void NetSender::WriteCount(std::size_t count)
{
    if (count > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error(fmt::format("{} is too many for one message", count));
    WriteUInt16(static_cast<std::uint16_t>(count));
}

void NetSender::WriteArg(const Param& value)
{
    const auto tagged = [this](ArgTag tag, auto number) {
        Write(tag);
        Write(number);
    };
    // Signed and unsigned types of one width share a tag, and a float is widened to a double.
    switch (value.Type()) {
    case ParamType::NONE: return;
    case ParamType::BOOL:
    case ParamType::INT8:
    case ParamType::UINT8: return tagged(ArgTag::Byte, value.GetUInt8());
    case ParamType::INT16:
    case ParamType::UINT16: return tagged(ArgTag::Int16, value.GetUInt16());
    case ParamType::INT32:
    case ParamType::UINT32: return tagged(ArgTag::Int32, value.GetUInt32());
    case ParamType::INT64:
    case ParamType::UINT64: return tagged(ArgTag::Int64, value.GetUInt64());
    case ParamType::FLOAT:
    case ParamType::DOUBLE: return tagged(ArgTag::Double, value.GetDouble());
    case ParamType::STRING: Write(ArgTag::String); return WriteString(value.GetString());
    case ParamType::OBJECT:
    case ParamType::POINT: break;
    }
    throw std::invalid_argument("cant not suppot for net sender type:" + value.ToString());
}

void NetSender::WriteCustom(int id, const CustomParam& args)
{
    // The id travels as the first argument, so two values give a count of 3.
    WriteCount(static_cast<std::size_t>(args.Count()) + 1);
    WriteArg(Param(id));
    for (const Param& value : args)
        WriteArg(value);
}

void NetSender::Transfer()
{
    m_buffer.clear();
    // Checking the size before copying leaves m_buffer empty on a throw, so the message is not yet
    // closed to writes.
    const auto escapes = static_cast<std::size_t>(std::ranges::count(m_stream, MESSAGE_ESCAPE));
    if (m_stream.size() + escapes + 2 > SEND_BUFFER_SIZE)
        throw std::length_error(fmt::format("a message of {} bytes is too long to send", m_stream.size()));

    // An escape byte in the body is followed by 00, so two in a row can only be the end: 01 EE 02
    // becomes 01 EE 00 02 EE EE.
    for (const char byte : m_stream) {
        m_buffer += byte;
        if (byte == MESSAGE_ESCAPE)
            m_buffer += MESSAGE_ESCAPE_ESCAPE;
    }
    m_buffer.append(2, MESSAGE_END);
}

void NetSender::Reset()
{
    m_stream.clear();
    m_buffer.clear();
}

} // namespace client
