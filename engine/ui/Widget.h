#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct DisplayState;

// A component of an object that has a RectTransform. Widgets work on inactive objects too, where
// OnCreated may not have run yet.
class Widget : public Component {
public:
    // Throws when the object has a plain transform.
    RectTransform& GetRect() const;

    // Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
    virtual LayoutSize Measure(UiAxis /*axis*/) const { return {}; }

protected:
    // Call when Measure would now answer differently, or Arrange do something else.
    void InvalidateLayout();

    // Stores a property that layout depends on.
    template <class T>
    void SetForLayout(T& member, const T& value)
    {
        if (member != value) {
            member = value;
            InvalidateLayout();
        }
    }

    // Call when the object would now be drawn or hit differently.
    void InvalidateDisplay();

    template <class T>
    void SetForDisplay(T& member, const T& value)
    {
        if (member != value) {
            member = value;
            InvalidateDisplay();
        }
    }

    // An override calls these too.
    void OnEnabled() override;
    void OnDisabled() override;

    // The rectangle's size or pivot changed. Only take note here: layout may be under way.
    virtual void OnResized() {}
    // Sizes and places the widget's own rectangle or those below it.
    virtual void Arrange(UiAxis /*axis*/) {}
    // Has its say in how the object, and those below it, are shown.
    virtual void Display(DisplayState& /*state*/) {}

private:
    friend class DisplayList;
    friend class Layout;
    friend class RectTransform;
};

} // namespace engine
