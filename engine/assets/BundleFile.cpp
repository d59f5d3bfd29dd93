/*
 * Writes and reads the stored form of a bundle: signature, version, name, dependencies, then a
 * counted list of entries. Nothing in the stream names its fields, so Serialize and Parse must
 * keep the same order, and a change to it calls for a new Version. Parse reports the first thing
 * wrong by throwing, so a caller never gets half a bundle.
 */
#include "engine/assets/BundleFile.h"

#include "engine/assets/TemplateData.h"
#include "engine/base/Bytes.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view Signature = "HSBUNDLE";
constexpr std::uint32_t Version = 1;

} // namespace

std::string BundleFile::Serialize() const
{
    ByteWriter writer;
    writer.WriteRaw(Signature);
    writer.Write(Version);
    writer.WriteText(name);
    writer.WriteTexts(dependencies);
    writer.WriteCount(entries.size());
    for (const Entry& entry : entries) {
        writer.WriteText(entry.name);
        writer.WriteText(entry.format);
        writer.WriteText(entry.bytes);
    }
    return writer.Take();
}

BundleFile BundleFile::Parse(std::string_view bytes)
{
    if (!bytes.starts_with(Signature))
        throw DataError("not a bundle");
    ByteReader reader(bytes);
    reader.ReadRaw(Signature.size());
    if (const auto version = reader.Read<std::uint32_t>(); version != Version)
        throw DataError(fmt::format("bundle version {}, but this build reads {}", version, Version));

    BundleFile file;
    file.name = reader.ReadText();
    file.dependencies = reader.ReadTexts();
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        Entry& entry = file.entries.emplace_back();
        entry.name = reader.ReadText();
        entry.format = reader.ReadText();
        entry.bytes = reader.ReadText();
        // The result is dropped: the call is made for its exceptions, so that a malformed object
        // tree stops the bundle here and not when the template is first used.
        if (entry.format == TemplateData::Format)
            TemplateData::Parse(entry.bytes);
    }
    reader.ExpectEnd();
    return file;
}

} // namespace engine
