#pragma once

#include "engine/assets/TemplateData.h"
#include "engine/base/Xml.h"

#include <filesystem>
#include <map>
#include <set>

namespace tools {

using namespace engine;

// A mistake in the content. The message begins with the file and the line.
struct AuthoringError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a job made, and from what.
struct JobResult {
    struct Output {
        // Empty for a loose file, whose name is then its path below the output folder.
        std::string bundle;
        std::string name;
        std::string format;
        std::string bytes;
        // "bundle:name" of each asset that this one needs.
        std::vector<std::string> references;
    };

    // Every file read and folder listed, with a hash of what was there.
    std::map<std::string, std::size_t> inputs;
    std::vector<Output> outputs;
};

// The compilation of one source file. Jobs run side by side, and run again only when something that they
// read through this class has changed. Paths are relative to the content folder.
class Job {
public:
    Job(std::filesystem::path contentFolder, std::string source);

    const std::string& Source() const { return m_source; }
    // The source's file name up to its first dot.
    std::string Stem() const;

    bool Exists(const std::string& path);
    std::string Read(const std::string& path);
    // The document's root element.
    XmlNode ReadXml(const std::string& path);
    // The files below the folder, sorted.
    std::vector<std::string> List(const std::string& folder);

    void Emit(std::string bundle, std::string name, std::string format, std::string bytes,
              std::vector<std::string> references = {});
    // Finds the template's references to other bundles by itself.
    void Emit(std::string bundle, std::string name, const TemplateData& data);
    void EmitFile(std::string path, std::string bytes);

    [[noreturn]] void Fail(int line, std::string_view message) const { FailIn(m_source, line, message); }
    [[noreturn]] static void FailIn(std::string_view path, int line, std::string_view message);
    // The attribute's value; fails at the element's line without one.
    std::string Require(const XmlNode& element, std::string_view attribute) const;

    JobResult TakeResult() { return std::move(m_result); }
    // Whether the result's inputs are still what they were.
    static bool IsCurrent(const std::filesystem::path& contentFolder, const JobResult& result);

private:
    std::filesystem::path m_contentFolder;
    std::string m_source;
    JobResult m_result;
};

} // namespace tools
