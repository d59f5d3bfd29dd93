/*
 * Gives a compile step its access to files and gathers what it makes. Reads, existence checks and
 * listings also record the path and a hash among the result's inputs, and IsCurrent hashes the
 * same paths again to tell whether a kept result still holds. Outputs pile up through Emit until
 * TakeResult moves everything out. Mistakes are thrown as AuthoringError, which ends the job.
 */
#include "tools/content/Job.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListFiles(const fs::path& contentFolder, const std::string& folder)
{
    std::vector<std::string> files;
    // A folder that does not exist gives an empty list rather than an error. Files whose names
    // begin with a dot are passed over.
    if (fs::is_directory(contentFolder / folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(contentFolder / folder))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                files.push_back(entry.path().lexically_relative(contentFolder).generic_string());
    // Directories are walked in no fixed order. Unsorted, the same folder could hash differently
    // from run to run.
    std::ranges::sort(files);
    return files;
}

// Of a file's bytes or a folder's listing; 0 for what is not there.
std::size_t HashOf(const fs::path& contentFolder, const std::string& path)
{
    // A folder's hash covers the names alone, so it changes when a file is added or removed but
    // not when one is edited. An edit shows through the hash that Read records for the file.
    const std::optional<std::string> state =
        fs::is_directory(contentFolder / path)
            ? fmt::to_string(fmt::join(ListFiles(contentFolder, path), "\n"))
            : ReadFile(contentFolder / path);
    return state ? std::hash<std::string>()(*state) : 0;
}

// Field values are plain text, so whatever in them looks like a reference to a bundle's asset is one.
void FindReferences(std::string_view text, std::vector<std::string>& references)
{
    // Semicolons separate references within one value: "a.mat:X;b.bundle:Y" gives two.
    for (const std::string& word : Words(ReplaceAll(text, ";", " ")))
        if (word.find(".bundle:") != word.npos || word.find(".mat:") != word.npos ||
            word.starts_with("builtin:"))
            references.push_back(word);
}

} // namespace

Job::Job(fs::path contentFolder, std::string source)
    : m_contentFolder(std::move(contentFolder)), m_source(std::move(source))
{}

std::string Job::Stem() const
{
    return Split(fs::path(m_source).filename().string(), '.').front();
}

bool Job::Exists(const std::string& path)
{
    // Absence is recorded too, as 0, so the job runs again once the file appears.
    m_result.inputs[path] = HashOf(m_contentFolder, path);
    return fs::exists(m_contentFolder / path);
}

std::string Job::Read(const std::string& path)
{
    std::optional<std::string> bytes = ReadFile(m_contentFolder / path);
    // The path asked for has no line to point at, so the blame goes to the first line of the job's
    // source.
    if (!bytes)
        Fail(1, "cannot read " + path);
    // Hashes the very bytes that are handed out, the same way HashOf does. Hashing the file anew
    // could record a state that the job never saw.
    m_result.inputs[path] = std::hash<std::string>()(*bytes);
    return std::move(*bytes);
}

XmlNode Job::ReadXml(const std::string& path)
{
    // Just syntax errors are given a place here; the AuthoringError of a failed read passes
    // through as it is.
    try {
        return ParseXml(Read(path)).Root();
    } catch (const XmlError& error) {
        FailIn(path, error.line, error.what());
    }
}

std::vector<std::string> Job::List(const std::string& folder)
{
    // Called for what it records: the hash of the listing that the job is about to see.
    Exists(folder);
    return ListFiles(m_contentFolder, folder);
}

void Job::Emit(std::string bundle, std::string name, std::string format, std::string bytes,
               std::vector<std::string> references)
{
    m_result.outputs.push_back(
        {std::move(bundle), std::move(name), std::move(format), std::move(bytes), std::move(references)});
}

void Job::Emit(std::string bundle, std::string name, const TemplateData& data)
{
    std::vector<std::string> references;
    for (const ObjectData& object : data.objects) {
        FindReferences(object.from, references);
        for (const ComponentData& component : object.components)
            for (const ComponentData::Field& field : component.fields)
                FindReferences(field.value, references);
    }
    Emit(std::move(bundle), std::move(name), TemplateData::Format, data.Serialize(), std::move(references));
}

void Job::EmitFile(std::string path, std::string bytes)
{
    // The empty bundle is what marks a loose file.
    Emit("", std::move(path), "", std::move(bytes));
}

void Job::FailIn(std::string_view path, int line, std::string_view message)
{
    throw AuthoringError(fmt::format("{}:{}: {}", path, line, message));
}

std::string Job::Require(const XmlNode& element, std::string_view attribute) const
{
    std::optional<std::string> value = element.FindAttribute(attribute);
    if (!value)
        Fail(element.line, fmt::format("<{}> needs \"{}\"", element.name, attribute));
    return std::move(*value);
}

bool Job::IsCurrent(const fs::path& contentFolder, const JobResult& result)
{
    // A result without inputs counts as current, as there is nothing that could have changed.
    return std::ranges::all_of(
        result.inputs, [&](const auto& input) { return HashOf(contentFolder, input.first) == input.second; });
}

} // namespace tools
