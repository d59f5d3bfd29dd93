#pragma once

#include "tools/content/Job.h"

namespace tools {

// Compiles a <map> into its scene, its warehouse and its plan.
void CompileMap(Job& job);

} // namespace tools
