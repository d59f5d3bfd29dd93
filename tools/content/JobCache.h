#pragma once

#include "tools/content/Job.h"

#include <optional>

namespace tools {

// The results of earlier runs of this very program, one file for each source.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder);

    std::optional<JobResult> Load(const std::string& source) const;
    void Store(const std::string& source, const JobResult& result) const;

private:
    std::filesystem::path m_folder;
    std::size_t m_programHash;
};

} // namespace tools
