#pragma once

#include "tools/content/Job.h"

// content/videos/NAME.xml becomes the loose file NAME.mp4: a slide show of drawings, each held for its time.
namespace tools {

void CompileVideo(Job& job);

} // namespace tools
