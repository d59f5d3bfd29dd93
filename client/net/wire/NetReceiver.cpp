/*
 * Holds one message and reads it through a cursor. Init copies the payload and rewinds,
 * CheckDecompress may then switch m_data to the second buffer, and the readers advance through
 * Take, which checks the bounds. CheckDecompress belongs before the first read, as it leaves the
 * cursor where it is.
 */
#include "client/net/wire/NetReceiver.h"

#include "client/net/wire/BlockCodec.h"
#include "engine/base/Bytes.h"
#include "engine/base/Log.h"

namespace client {
namespace {

// Pages that are never written cost nothing, and a scene load can hold hundreds of large readers.
std::unique_ptr<char[]> Allocate(std::size_t size)
{
    // NeedZip takes the null pointer as the sign that there is no second buffer.
    return size > 0 ? std::make_unique_for_overwrite<char[]>(size) : nullptr;
}

} // namespace

NetReceiver::NetReceiver(std::size_t bufferSize, std::size_t lzbufferSize)
    : m_bufferSize(bufferSize), m_lzbufferSize(lzbufferSize), m_buffer(Allocate(bufferSize)),
      m_lzbuffer(Allocate(lzbufferSize))
{}

bool NetReceiver::Init(std::string_view frame)
{
    // The empty test comes first, since size() - 1 would wrap round. The opcode byte isn't stored,
    // so it doesn't count.
    if (frame.empty() || frame.size() - 1 > std::min(m_bufferSize, RECV_BUFFER_SIZE))
        return false;
    m_id = OpcodeOf(frame);
    m_data = {m_buffer.get(), frame.copy(m_buffer.get(), m_bufferSize, 1)};
    m_curPosi = 0;
    return true;
}

bool NetReceiver::CheckDecompress(std::size_t unzipSize)
{
    if (m_id < Opcodes::StocCpAddObject || m_id > Opcodes::StocCpAddMultiObject)
        return true;
    try {
        if (!NeedZip())
            throw DataError(fmt::format("CheckDecompress not zip buffer:{}", m_bufferSize));
        if (unzipSize > BlockCodec::MaxDecompressedSize)
            throw DataError(fmt::format("the block announces {} bytes", unzipSize));
        // The larger buffer is kept for later messages.
        if (unzipSize > m_lzbufferSize) {
            m_lzbuffer = Allocate(unzipSize);
            m_lzbufferSize = unzipSize;
        }
        // The source still lies in m_buffer, so input and output don't overlap. If decompress
        // throws, m_data remains the compressed payload.
        m_data = {m_lzbuffer.get(), BlockCodec::decompress(m_data, 0, {m_lzbuffer.get(), m_lzbufferSize})};
        return true;
    } catch (const std::exception& error) {
        Log::Error("CheckDecompress message:{} length:{} buffer:{}: {}", static_cast<int>(m_id), Length(),
                   m_bufferSize, error.what());
        return false;
    }
}

void NetReceiver::Reset()
{
    // The buffers stay allocated for the next Init.
    m_data = {};
    m_curPosi = 0;
}

bool NetReceiver::Seek(std::size_t posi)
{
    if (posi > Length())
        return false;
    m_curPosi = posi;
    return true;
}

std::uint8_t NetReceiver::PeekByte()
{
    // At the end of the message this throws before the cursor has moved, so there is nothing to
    // step back.
    const std::uint8_t byte = ReadByte();
    --m_curPosi;
    return byte;
}

std::string_view NetReceiver::ReadUtf8String(std::size_t len)
{
    // Take would refuse this too, but its error doesn't say how many bytes were wanted.
    if (len > Length() - m_curPosi)
        throw DataError(fmt::format("{} need:{}", DescribeEnd("ReadUtf8String"), len));
    return Take(len, "ReadUtf8String");
}

std::string_view NetReceiver::ReadString()
{
    const auto size = Read<std::int32_t>("ReadString");
    if (size <= 0)
        return {};
    const std::string_view terminated = Take(static_cast<std::size_t>(size), "ReadString");
    // The size counts a final terminator, which is cut off: 6 gives a text of 5 bytes.
    return terminated.substr(0, terminated.size() - 1);
}

std::string_view NetReceiver::ReadStringNoLen()
{
    const std::size_t end = m_data.find('\0', m_curPosi);
    if (end == std::string_view::npos)
        return {};
    const std::string_view text = m_data.substr(m_curPosi, end - m_curPosi);
    m_curPosi = end + 1;
    return text;
}

std::string_view NetReceiver::Take(std::size_t size, std::string_view reader)
{
    // Subtracting from the length avoids the overflow that adding a huge size to the cursor could
    // cause. A failed read leaves the cursor in place.
    if (size > Length() - m_curPosi)
        throw DataError(DescribeEnd(reader));
    const std::string_view bytes = m_data.substr(m_curPosi, size);
    m_curPosi += size;
    return bytes;
}

std::string NetReceiver::DescribeEnd(std::string_view reader) const
{
    return fmt::format("{} message:{} is read end:{} length:{} buffer:{}", reader, static_cast<int>(m_id),
                       m_curPosi, Length(), m_bufferSize);
}

} // namespace client
