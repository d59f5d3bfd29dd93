#pragma once

#include "tools/content/Job.h"

#include <span>

namespace tools {

// Says what compiles the sources whose paths begin and end a certain way.
struct Rule {
    std::string_view prefix;
    std::string_view suffix;
    // Null for files that other jobs read.
    void (*compile)(Job&);
};

// The first rule that matches applies. A file that none matches is an error.
std::span<const Rule> Rules();

} // namespace tools
