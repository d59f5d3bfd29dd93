/*
 * Flattens the trees below the root canvases into sorted layers of items, and answers pointer hits
 * from those same items. Invalidate only sets a flag; Layers, Revision and HitTest call Refresh
 * first, which settles the layout and rebuilds the layers if the flag is set. Collect takes its
 * DisplayState by value, so what a widget changes reaches its descendants but not its siblings.
 */
#include "engine/ui/DisplayList.h"

#include "engine/host/Window.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsHit(const DisplayItem& item, Vec2 screen)
{
    if (!item.catchesPointer || !item.graphic || !item.clip.Contains(screen))
        return false;
    const std::optional<Vec2> local = item.toScreen.Invert(screen);
    // The rectangle is tested first because IsSolidAt may be asked only for points within it.
    return local && item.graphic->GetRect().LocalRect().Contains(*local) && item.graphic->IsSolidAt(*local);
}

DisplayItem ItemOf(Graphic& graphic, const DisplayState& state)
{
    return {.graphic = &graphic,
            .toScreen = state.toScreen,
            .clip = graphic.IsClipped() ? state.clip : state.screen,
            .alpha = state.alpha,
            .catchesPointer = state.catchesPointer && graphic.CatchesPointer(),
            .onTop = graphic.IsOnTop()};
}

} // namespace

void DisplayList::Invalidate()
{
    if (Exists())
        Get().m_stale = true;
}

void DisplayList::Invalidate(const Object& changed)
{
    if (changed.IsActiveInHierarchy())
        Invalidate();
}

void DisplayList::AddCanvas(Canvas& canvas)
{
    if (std::ranges::count(m_canvases, Handle<Canvas>(&canvas)) == 0)
        m_canvases.emplace_back(&canvas);
}

void DisplayList::FitCanvases()
{
    if (std::exchange(m_windowSize, Window::Size()) != Window::Size())
        m_stale = true;
    for (Canvas* root : Roots())
        root->FitToWindow();
}

const std::vector<DisplayLayer>& DisplayList::Layers()
{
    Refresh();
    return m_layers;
}

std::uint64_t DisplayList::Revision()
{
    Refresh();
    return m_revision;
}

Graphic* DisplayList::HitTest(Vec2 screen)
{
    Refresh();
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer)
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item)
            if (IsHit(*item, screen))
                return item->graphic.Get();
    return nullptr;
}

std::vector<Canvas*> DisplayList::Roots()
{
    // Disabled and destroyed canvases drop out here; OnEnabled lists a canvas again.
    std::erase_if(m_canvases, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& canvas : m_canvases)
        if (Canvas::RootOf(canvas->Owner()) == canvas.Get())
            roots.push_back(canvas.Get());
    return roots;
}

void DisplayList::Refresh()
{
    // Must come before the flag is read, since graphics that the layout resizes invalidate the
    // display.
    Layout::Update();
    if (!std::exchange(m_stale, false))
        return;

    ++m_revision;
    m_layers.clear();
    for (Canvas* root : Roots()) {
        DisplayState state;
        state.toScreen = PlaneMap::ToScreen(*root);
        state.clip = state.screen = {Vec2(0), Vec2(Window::Size())};
        m_layers.push_back({root, root->SortingOrder(), {}});
        // The layer goes by index, as nested canvases append to m_layers and may move its
        // elements.
        Collect(root->Owner(), state, m_layers.size() - 1);
    }
    std::erase_if(m_layers, [](const DisplayLayer& layer) { return layer.items.empty(); });
    // Stable, so layers of equal order keep the order of the walk.
    std::ranges::stable_sort(m_layers, {}, &DisplayLayer::sortingOrder);
    for (DisplayLayer& layer : m_layers)
        if (std::ranges::any_of(layer.items, &DisplayItem::onTop))
            std::ranges::stable_sort(layer.items, {}, &DisplayItem::onTop);
}

void DisplayList::Collect(const Object& object, DisplayState state, std::size_t layer)
{
    // All widgets amend the state before the item is made, so an AlphaGroup also affects a graphic
    // that precedes it on the same object.
    for (Component* component : object.Components().subspan(1))
        if (auto* widget = dynamic_cast<Widget*>(component); widget && widget->IsRunning())
            widget->Display(state);

    // Taking the order out of the state keeps the children from opening layers of their own; they
    // join this one.
    if (const std::optional<int> order = std::exchange(state.sortingOrder, std::nullopt)) {
        m_layers.push_back({m_layers[layer].root, *order, {}});
        layer = m_layers.size() - 1;
    }
    // A graphic that is clipped away leaves no item, but its children are still visited, as they
    // may be unclipped.
    if (Graphic* graphic = std::exchange(state.graphic, nullptr))
        if (const DisplayItem item = ItemOf(*graphic, state); HasArea(item.clip))
            m_layers[layer].items.push_back(item);

    // Each child's map derives from this copy, because the loop overwrites the one in the state.
    const PlaneMap toScreen = state.toScreen;
    for (const Object* child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            state.toScreen = toScreen.OfChild(child->GetTransform());
            Collect(*child, state, layer);
        }
    }
}

} // namespace engine
