/*
 * Turns a glTF file and the files it names into one self-contained file. PackGltf splits its input
 * with GltfChunks: no chunks means text, which PackDocument rewrites on its own, while a binary
 * file has its first chunk rewritten and is put together again with its second by BinaryGltf.
 * Neighbouring files come in through the caller's reader, after PathOf has decoded and checked
 * their paths.
 */
#include "engine/render/gltf/GltfPacking.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view Magic = "glTF";
constexpr std::size_t HeaderSize = 12;
constexpr std::size_t WordSize = 4;

std::string Base64(std::string_view bytes)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::string_view group = bytes.substr(i, 3);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < group.size(); ++k)
            bits |= static_cast<std::uint8_t>(group[k]) << (16 - 8 * k);
        // A group of n bytes fills n + 1 digits and the rest is '='. The single byte 'M' (0x4D)
        // gives bits 0x4D0000, whose six-bit parts 19 and 16 make "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= group.size() ? Digits[(bits >> (18 - 6 * k)) % Digits.size()] : '=';
    }
    return text;
}

std::string PathOf(std::string_view uri)
{
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        std::uint8_t byte = uri[i];
        // from_chars leaves byte alone when no hex digit follows, so such a '%' stays as it is.
        if (byte == '%' && i + 2 < uri.size() &&
            std::from_chars(&uri[i + 1], &uri[i + 2] + 1, byte, 16).ec == std::errc())
            i += 2;
        path += static_cast<char>(byte);
    }
    // Checked after decoding, since "%2e%2e" spells ".." only then.
    if (!IsContainedPath(path))
        throw DataError("\"" + path + "\" is not in the model's folder");
    return path;
}

std::string PackDocument(std::string_view text, const NeighbourReader& read)
{
    Json document = Json::Parse(text);
    for (const char* list : {"buffers", "images"}) {
        if (!document.Find(list))
            continue;
        Json::Array items = document.At(list).AsArray();
        // Entries without a uri, or with a "data:" one, name no neighbouring file and stay as they
        // are.
        for (Json& item : items)
            if (const Json* uri = item.Find("uri"); uri && !uri->AsString().starts_with("data:"))
                item.Set("uri",
                         "data:application/octet-stream;base64," + Base64(read(PathOf(uri->AsString()))));
        document.Set(list, std::move(items));
    }
    return document.Dump();
}

std::string Chunk(std::string_view kind, std::string bytes, char padding)
{
    // Rounds up to whole words, 13 bytes to 16. The length written below counts the padding, so
    // ReadChunk ends where the next chunk begins.
    bytes.resize((bytes.size() + WordSize - 1) / WordSize * WordSize, padding);
    ByteWriter chunk;
    chunk.WriteCount(bytes.size());
    chunk.WriteRaw(kind);
    return chunk.Take() + bytes;
}

std::string_view ReadChunk(ByteReader& reader)
{
    const auto length = reader.Read<std::uint32_t>();
    reader.ReadRaw(WordSize);
    return reader.ReadRaw(length);
}

} // namespace

std::string BinaryGltf(std::string document, std::string buffer)
{
    constexpr std::uint32_t Version = 2;
    std::string chunks = Chunk("JSON", std::move(document), ' ');
    // The kind is four bytes long, so the explicit size takes in the literal's closing zero.
    if (!buffer.empty())
        chunks += Chunk({"BIN", WordSize}, std::move(buffer), '\0');
    ByteWriter header;
    header.WriteRaw(Magic);
    header.Write(Version);
    header.WriteCount(HeaderSize + chunks.size());
    return header.Take() + chunks;
}

std::vector<std::string_view> GltfChunks(std::string_view bytes)
{
    if (!bytes.starts_with(Magic))
        return {};
    ByteReader reader(bytes);
    reader.ReadRaw(HeaderSize - WordSize);
    if (reader.Read<std::uint32_t>() != bytes.size())
        throw DataError("the file is not as long as its header says");
    // Reads one chunk without asking whether bytes remain, so a binary file never gives the empty
    // list that PackGltf takes to mean text. The views point into bytes, which must outlive them.
    std::vector<std::string_view> chunks{ReadChunk(reader)};
    while (reader.Remaining() > 0)
        chunks.push_back(ReadChunk(reader));
    return chunks;
}

std::string PackGltf(std::string_view bytes, const NeighbourReader& read)
{
    const std::vector<std::string_view> chunks = GltfChunks(bytes);
    if (chunks.empty())
        return PackDocument(bytes, read);
    return BinaryGltf(PackDocument(chunks[0], read), std::string(chunks.size() > 1 ? chunks[1] : ""));
}

} // namespace engine
