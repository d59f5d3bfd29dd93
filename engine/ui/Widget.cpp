/*
 * Reports a widget's changes to the layout, by way of its rectangle, and to the display list, by
 * way of its object.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/DisplayList.h"
#include "engine/ui/layout/Layout.h"

#include <stdexcept>

namespace engine {

RectTransform& Widget::GetRect() const
{
    RectTransform* rect = RectTransform::Of(&Owner());
    if (!rect)
        throw std::logic_error("the widget " + Owner().Path() + " has no RectTransform");
    return *rect;
}

void Widget::InvalidateLayout()
{
    Layout::Invalidate(GetRect());
}

void Widget::InvalidateDisplay()
{
    DisplayList::Invalidate(Owner());
}

void Widget::OnEnabled()
{
    // Throws, by way of GetRect, when the object has no RectTransform, and then the display list
    // isn't reached.
    InvalidateLayout();
    DisplayList::Invalidate();
}

void Widget::OnDisabled()
{
    InvalidateLayout();
    DisplayList::Invalidate();
}

} // namespace engine
