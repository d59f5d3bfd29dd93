#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Reading and writing the engine's own little-endian file formats. Blocks of bytes are std::strings.
namespace engine {

static_assert(std::endian::native == std::endian::little);

// Data that is not what its format says it must be.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, bool>;

class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value)
    {
        WriteRaw({reinterpret_cast<const char*>(&value), sizeof value});
    }

    template <PlainData T>
    void WriteArray(const std::vector<T>& values)
    {
        WriteCount(values.size());
        WriteRaw({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }
    void WriteRaw(std::string_view bytes) { m_bytes += bytes; }
    void WriteText(std::string_view text);
    void WriteTexts(std::span<const std::string> texts);

    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Every read is checked, and throws a DataError that says where the data ran out.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    template <PlainData T>
    T Read()
    {
        T value;
        std::memcpy(static_cast<void*>(&value), ReadRaw(sizeof value).data(), sizeof value);
        return value;
    }

    template <PlainData T>
    std::vector<T> ReadArray()
    {
        std::vector<T> values(ReadCount(sizeof(T)));
        for (T& value : values)
            value = Read<T>();
        return values;
    }

    // Refuses a count of more items, of at least that size each, than there are bytes left for.
    std::size_t ReadCount(std::size_t itemSize = 1);
    std::string_view ReadRaw(std::size_t size);
    std::string_view ReadText() { return ReadRaw(ReadCount()); }
    std::vector<std::string> ReadTexts();

    std::size_t Remaining() const { return m_bytes.size() - m_offset; }
    void ExpectEnd() const;

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

} // namespace engine
