#include "engine/base/Bytes.h"

#include <fmt/format.h>

namespace engine {

void ByteWriter::WriteText(std::string_view text)
{
    WriteCount(text.size());
    WriteRaw(text);
}

void ByteWriter::WriteTexts(std::span<const std::string> texts)
{
    WriteCount(texts.size());
    for (const std::string& text : texts)
        WriteText(text);
}

std::size_t ByteReader::ReadCount(std::size_t itemSize)
{
    const std::size_t count = Read<std::uint32_t>();
    if (count > Remaining() / itemSize)
        throw DataError(fmt::format("a count of {} at byte {} exceeds the data", count, m_offset));
    return count;
}

std::string_view ByteReader::ReadRaw(std::size_t size)
{
    if (size > Remaining())
        throw DataError(fmt::format("{} bytes wanted at byte {} of {}", size, m_offset, m_bytes.size()));
    m_offset += size;
    return m_bytes.substr(m_offset - size, size);
}

std::vector<std::string> ByteReader::ReadTexts()
{
    std::vector<std::string> texts(ReadCount(sizeof(std::uint32_t)));
    for (std::string& text : texts)
        text = ReadText();
    return texts;
}

void ByteReader::ExpectEnd() const
{
    if (Remaining() > 0)
        throw DataError(fmt::format("{} stray bytes after byte {}", Remaining(), m_offset));
}

} // namespace engine
