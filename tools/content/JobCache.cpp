/*
 * Keeps each job's result in a file of its own, so that a later run can skip the compile step.
 * Load must read in exactly the order in which Store writes: program hash, input paths, their
 * hashes, outputs. Results that cannot be used come back as nothing, which makes the caller
 * compile again.
 */
#include "tools/content/JobCache.h"

#include "engine/base/Files.h"

namespace tools {
namespace {

using Output = JobResult::Output;

// Load and Store both walk this list, which keeps them in step; its order is part of the file's
// layout.
constexpr std::string Output::*TextMembers[] = {&Output::bundle, &Output::name, &Output::format,
                                                &Output::bytes};

} // namespace

// The executable's own hash goes into each file, so results made by a different build are ignored.
JobCache::JobCache(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_programHash(std::hash<std::string>()(ReadFile(ExecutablePath()).value()))
{}

std::optional<JobResult> JobCache::Load(const std::string& source) const
try {
    // A missing file becomes empty bytes and takes the same way out as one cut short.
    const std::string bytes = ReadFile(m_folder / (source + ".job")).value_or("");
    ByteReader reader(bytes);
    if (reader.Read<std::size_t>() != m_programHash)
        return std::nullopt;

    JobResult result;
    for (const std::string& input : reader.ReadTexts())
        result.inputs[input] = reader.Read<std::size_t>();
    result.outputs.resize(reader.ReadCount());
    for (Output& output : result.outputs) {
        for (const auto member : TextMembers)
            output.*member = reader.ReadText();
        output.references = reader.ReadTexts();
    }
    return result;
} catch (const DataError&) {
    return std::nullopt;
}

void JobCache::Store(const std::string& source, const JobResult& result) const
{
    ByteWriter writer;
    writer.Write(m_programHash);
    // A count and then the texts is the form that ReadTexts takes in. The hashes follow in a
    // second loop, in the map's same order.
    writer.WriteCount(result.inputs.size());
    for (const auto& [input, hash] : result.inputs)
        writer.WriteText(input);
    for (const auto& [input, hash] : result.inputs)
        writer.Write(hash);
    writer.WriteCount(result.outputs.size());
    for (const Output& output : result.outputs) {
        for (const auto member : TextMembers)
            writer.WriteText(output.*member);
        writer.WriteTexts(output.references);
    }
    WriteFileAtomically(m_folder / (source + ".job"), writer.Take(), Durability::Cached);
}

} // namespace tools
