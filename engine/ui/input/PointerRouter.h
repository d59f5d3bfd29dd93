#pragma once

#include "engine/base/Service.h"
#include "engine/host/Input.h"
#include "engine/ui/input/PointerHandlers.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

// Turns what the mouse and the fingers do into calls of the handlers in PointerHandlers.h.
class PointerRouter : public Service<PointerRouter> {
public:
    // The object of the topmost graphic that catches the pointer at that pixel.
    static Handle<Object> HitTest(Vec2 screen);

    void Route(const InputEvent& event);
    // Widgets also move under a pointer that rests.
    void RefreshHover();

private:
    struct Pointer : PointerEventData {
        bool down = false;
        // What it is over, innermost first.
        std::vector<Handle<Object>> hovered;
    };

    void Route(const InputEvents::Pointer& event);
    void Route(const InputEvents::Wheel& event);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool cancelled);
    static void AbandonPress(Pointer& pointer);
    static void Hover(Pointer& pointer, Handle<Object> hit);

    std::map<int, Pointer> m_pointers;
    std::uint64_t m_hoverRevision = 0;
};

} // namespace engine
