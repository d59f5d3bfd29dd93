#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

// A running component takes a kind of pointer event by deriving from its handler. An event starts at the
// topmost graphic under the pointer and goes to the nearest object, that one or an ancestor, that has a
// handler of its kind; there every such handler gets it.
namespace engine {

class Object;

// Positions are pixels from the lower left corner of the window.
struct PointerEventData {
    // The mouse is 0; fingers count from 1.
    int pointerId = 0;
    Vec2 position{0};
    // Since the last event of this pointer.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // In notches; y is positive away from the player.
    Vec2 wheel{0};
    // The object of the topmost graphic under the pointer.
    Handle<Object> hit;
    // The objects that took the press, and that take the drag.
    Handle<Object> pressed;
    Handle<Object> dragged;
    bool dragging = false;
};

// Unlike the other kinds, these reach every ancestor. A finger leaves when it is lifted.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}
};

// Up follows down wherever the pointer is by then, and early when another object begins to drag. The click
// follows the up if the pointer is still over the object and no drag began; otherwise the object has had,
// or now gets, an exit.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press that may become a drag.
    virtual void OnPotentialDrag(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    // True begins the drag at the first movement, not after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    // False leaves a drag that way to the nearest ancestor whose handler takes it, as a row inside a column
    // leaves it an upward drag; when none does, it stays here.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
};

// A drag ended over the object.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData& event) = 0;
};

// How a wheel's turn suits a handler: along a way it goes, or only turned into the one way it goes.
enum class WheelFit { None, Turned, Along };

// Unlike the other kinds, the wheel passes a handler that cannot use it: it goes to the nearest that takes it
// along, else to the nearest that takes it turned, so that a row inside a column leaves the column's wheel
// to the column.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual WheelFit Fits(Vec2 /*notches*/) const { return WheelFit::Along; }
    virtual void OnWheel(const PointerEventData& event) = 0;
};

} // namespace engine
