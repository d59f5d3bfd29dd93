#pragma once

#include "engine/base/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PlaneMap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// What an object inherits from those above it. Its widgets amend it.
struct DisplayState {
    PlaneMap toScreen;
    // In pixels.
    Rect clip{};
    Rect screen{};
    float alpha = 1;
    bool catchesPointer = true;

    // These two are the object's own, and not handed down.
    Graphic* graphic = nullptr;
    std::optional<int> sortingOrder;
};

struct DisplayItem {
    Handle<Graphic> graphic;
    PlaneMap toScreen;
    Rect clip;
    float alpha;
    bool catchesPointer;
    bool onTop;
};

// The graphics of a root canvas or of one that overrides sorting, back to front.
struct DisplayLayer {
    Handle<Canvas> root;
    int sortingOrder = 0;
    std::vector<DisplayItem> items;
};

// Every graphic on show, in the order in which they are drawn. Drawing and hit tests both read it, and it
// is made anew only after something changed.
class DisplayList : public Service<DisplayList> {
public:
    static void Invalidate();
    // Does nothing for an object that is not on show.
    static void Invalidate(const Object& changed);

    void AddCanvas(Canvas& canvas);
    void FitCanvases();

    // Back to front.
    const std::vector<DisplayLayer>& Layers();
    // Grows whenever the layers are made anew.
    std::uint64_t Revision();
    Graphic* HitTest(Vec2 screen);

private:
    std::vector<Canvas*> Roots();
    void Refresh();
    void Collect(const Object& object, DisplayState state, std::size_t layer);

    std::vector<Handle<Canvas>> m_canvases;
    std::vector<DisplayLayer> m_layers;
    IVec2 m_windowSize{0};
    std::uint64_t m_revision = 0;
    bool m_stale = false;
};

} // namespace engine
