/*
 * Registers the interface's types and drives its work in each of two steps, input and layout. Both
 * steps fit the canvases before anything else, so neither depends on the other having run first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextInput.h"

namespace engine {

// Each type is named along with its base, and a base from this list is added ahead of the types
// that derive from it. A new widget belongs below its base.
void UiSystem::RegisterTypes(TypeRegistry& types)
{
    types.Add<RectTransform, Transform>("RectTransform");
    types.Add<Widget, Component>("Widget");
    types.Add<Canvas, Widget>("Canvas");
    types.Add<AlphaGroup, Widget>("AlphaGroup");
    types.Add<ClipArea, Widget>("ClipArea");
    types.Add<Graphic, Widget>("Graphic");
    types.Add<Image, Graphic>("Image");
    types.Add<RawImage, Graphic>("RawImage");
    types.Add<Text, Graphic>("Text");

    types.Add<LayoutElement, Widget>("LayoutElement");
    types.Add<SizeFitter, Widget>("SizeFitter");
    types.Add<LayoutGroup, Widget>("LayoutGroup");
    types.Add<GridLayout, LayoutGroup>("GridLayout");
    types.Add<StackLayout, LayoutGroup>("StackLayout");
    types.Add<RowLayout, StackLayout>("RowLayout");
    types.Add<ColumnLayout, StackLayout>("ColumnLayout");

    types.Add<Selectable, Widget>("Selectable");
    types.Add<Button, Selectable>("Button");
    types.Add<Dropdown, Selectable>("Dropdown");
    types.Add<TextInput, Selectable>("TextInput");
    types.Add<TrackControl, Selectable>("TrackControl");
    types.Add<Slider, TrackControl>("Slider");
    types.Add<Scrollbar, TrackControl>("Scrollbar");
    types.Add<ScrollArea, Widget>("ScrollArea");
}

void UiSystem::RouteInput()
{
    // The way from a rectangle to the screen goes through its root canvas's scale and size, so
    // these are settled before events are routed.
    m_displayList.FitCanvases();
    m_keyFocus.BeginFrame();
    for (const InputEvent& event : Input::Events()) {
        // Both routers see an event before the next one is taken, so a click followed by a key
        // press in the same batch is handled in that order.
        m_pointerRouter.Route(event);
        m_keyFocus.Route(event);
    }
    // Runs once after the events, and also when there were none.
    m_pointerRouter.RefreshHover();
}

void UiSystem::RunLayout()
{
    // Stretched rectangles take their size from the canvas above, so it is fitted before layout
    // runs.
    m_displayList.FitCanvases();
    Layout::Update();
}

} // namespace engine
