#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct PatchOptions {
    // Two compiled content folders: what the last pack left, and what this one brings.
    std::filesystem::path from, to;
    // The folder that the web server publishes: the packs and "Patches.xml".
    std::filesystem::path publish;
    int pack = 1;
    std::string appVersion;
};

struct PatchReport {
    // Relative to the content folder, with "/".
    std::vector<std::string> changed;
    std::vector<std::string> written;
};

// Writes pack N with what changed from `from` to `to`, the full pack 0-N from the last full pack and this
// one, and the list. Built-in resources are never patched, and a pack cannot delete. Throws on failure.
PatchReport MakePatch(const PatchOptions& options);

} // namespace tools
