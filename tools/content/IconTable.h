#pragma once

#include "tools/content/Job.h"

namespace tools {

// Derives the table that tells the client which texture bundle holds each picture.
void CompileIconTable(Job& job);

} // namespace tools
