#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Gives its rectangle the preferred width or height of what is on the object: a text, a layout group.
class SizeFitter : public Widget {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    void SetFits(bool width, bool height);

protected:
    void Arrange(UiAxis axis) override;

private:
    bool m_width = false;
    bool m_height = false;
};

} // namespace engine
