#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct CompileOptions {
    std::filesystem::path source;
    // Ends up holding the compiled content and nothing else.
    std::filesystem::path output;
    std::filesystem::path cache;
    // More sources, laid out like the content folder. What they read comes from the content folder. A file
    // of a later folder takes the place of one of the same name before it, as a patch does.
    std::vector<std::filesystem::path> extra{};
};

struct CompileReport {
    // Each begins with a file and a line. With any, the output is left as it was.
    std::vector<std::string> errors;
    int jobsRun = 0;
    int filesWritten = 0;
};

// Compiles the sources that changed, and rewrites the bundles that differ.
CompileReport CompileContent(const CompileOptions& options);

} // namespace tools
