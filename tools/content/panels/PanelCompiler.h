#pragma once

#include "tools/content/Job.h"

namespace tools {

// Compiles content/panels/**/Name.xml, written in the pieces of content/theme, into the template "Name" of
// the bundle "ui/name.bundle". docs/panels.md describes the format.
void CompilePanel(Job& job);

} // namespace tools
