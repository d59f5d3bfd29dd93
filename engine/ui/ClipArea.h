#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// The graphics on and below its object are drawn and hit only within the upright box around its rectangle.
class ClipArea : public Widget {
private:
    void Display(DisplayState& state) override;
};

} // namespace engine
