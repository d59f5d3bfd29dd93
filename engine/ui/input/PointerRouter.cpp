/*
 * Turns raw pointer and wheel events into handler calls on the objects under the pointer. Each
 * pointer keeps an entry in m_pointers, which remembers its position and what it hovers, presses
 * and drags. An event updates the entry and the hover first, and then leads to Press, Drag or
 * Release; Send delivers each call to the fitting components of one object. RefreshHover repeats
 * the hit test for resting pointers when the display list has changed.
 */
#include "engine/ui/input/PointerRouter.h"

#include "engine/base/Log.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/input/KeyFocus.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int Mouse = 0;
constexpr float DragThreshold = 10;

// What ends a press, a hover or a drag also reaches a handler that was hidden meanwhile; otherwise it would
// come back still held.
enum class Reach { Running, Hidden };

template <class Handler>
Handler* RunningHandler(const Object& object)
{
    for (Component* component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            return handler;
    return nullptr;
}

// The hit itself counts too. The result is null if there is no hit or no object up to the root has
// a running handler.
template <class Handler>
Handle<Object> Nearest(const Handle<Object>& hit)
{
    Object* object = hit.Get();
    while (object && !RunningHandler<Handler>(*object))
        object = object->Parent();
    return object;
}

Handle<Object> WheelTaker(const Handle<Object>& hit, Vec2 notches)
{
    // Remembers the nearest object that would take the wheel turned, while the climb goes on for
    // one that takes it along.
    Object* turned = nullptr;
    for (Object* object = hit.Get(); object; object = object->Parent()) {
        const WheelHandler* handler = RunningHandler<WheelHandler>(*object);
        const WheelFit fit = handler ? handler->Fits(notches) : WheelFit::None;
        if (fit == WheelFit::Along)
            return object;
        if (fit == WheelFit::Turned && !turned)
            turned = object;
    }
    return turned;
}

Handle<Object> DragTaker(const Handle<Object>& pressed, Vec2 direction)
{
    // Starts at the object that has the drag now, so it keeps the drag if it takes this direction.
    for (Object* object = pressed.Get(); object; object = object->Parent())
        if (const DragHandler* handler = RunningHandler<DragHandler>(*object);
            handler && handler->TakesDrag(direction))
            return object;
    return pressed;
}

template <class Handler>
void Send(const Handle<Object>& object, void (Handler::*method)(const PointerEventData&),
          const PointerEventData& event, Reach reach = Reach::Running)
{
    if (!object || object->IsDestroyed())
        return;
    // A handler may add and remove components.
    const std::vector<Handle<Component>> components(object->Components().begin(), object->Components().end());
    for (const Handle<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Hidden asks only that the component itself is enabled, so one that is enabled but not
        // running is still reached.
        if (handler && (reach == Reach::Hidden ? component->IsEnabled() : component->IsRunning()))
            Guarded("pointer event", [&] { (handler->*method)(event); });
    }
}

bool Contains(const std::vector<Handle<Object>>& objects, const Handle<Object>& object)
{
    return std::ranges::count(objects, object) > 0;
}

} // namespace

Handle<Object> PointerRouter::HitTest(Vec2 screen)
{
    const Graphic* graphic = DisplayList::Get().HitTest(screen);
    return graphic ? &graphic->Owner() : nullptr;
}

void PointerRouter::Route(const InputEvent& event)
{
    if (const auto* pointer = std::get_if<InputEvents::Pointer>(&event)) {
        Route(*pointer);
    } else if (const auto* wheel = std::get_if<InputEvents::Wheel>(&event)) {
        Route(*wheel);
    } else if (const auto* focus = std::get_if<InputEvents::Focus>(&event); focus && !focus->focused) {
        // Losing the focus ends each press as cancelled, with no click or drop, and then each
        // hover. The map is emptied first, so the loop runs over entries that no handler can reach
        // through m_pointers.
        for (auto& [id, each] : std::exchange(m_pointers, {})) {
            Release(each, true);
            Hover(each, nullptr);
        }
    }
}

void PointerRouter::RefreshHover()
{
    // With no pointers the old revision is kept, so the comparison below finds no change.
    const std::uint64_t revision = m_pointers.empty() ? m_hoverRevision : DisplayList::Get().Revision();
    if (std::exchange(m_hoverRevision, revision) != revision)
        for (auto& [id, pointer] : m_pointers)
            Hover(pointer, HitTest(pointer.position));
}

void PointerRouter::Route(const InputEvents::Pointer& event)
{
    const auto [entry, isNew] = m_pointers.try_emplace(event.id);
    Pointer& pointer = entry->second;
    pointer.pointerId = event.id;
    // Worked out before the position is overwritten: moving from x 100 to 130 gives 30. A new
    // pointer has no earlier position to measure from.
    pointer.delta = isNew ? Vec2(0) : event.position - pointer.position;
    pointer.position = event.position;
    // Press, Drag and Release look for handlers from pointer.hit, so it has to be current before
    // they run.
    Hover(pointer, HitTest(event.position));

    if (event.phase == PointerPhase::Down) {
        // A down that follows another without an up first cancels the old press. If nothing is
        // held, this does nothing.
        Release(pointer, true);
        Press(pointer);
        return;
    }
    // An up drags first as well, so the last stretch of movement arrives before the drag ends.
    if (event.phase != PointerPhase::Cancel)
        Drag(pointer);
    if (event.phase != PointerPhase::Move)
        Release(pointer, event.phase == PointerPhase::Cancel);
    // The mouse goes on hovering with its button up, but a finger that is not down exits what it
    // hovered and is forgotten.
    if (!pointer.down && event.id != Mouse) {
        Hover(pointer, nullptr);
        m_pointers.erase(entry);
    }
}

void PointerRouter::Route(const InputEvents::Wheel& event)
{
    PointerEventData data;
    data.position = event.position;
    data.wheel = event.notches;
    data.hit = HitTest(event.position);
    Send(WheelTaker(data.hit, data.wheel), &WheelHandler::OnWheel, data);
}

void PointerRouter::Press(Pointer& pointer)
{
    pointer.down = true;
    pointer.pressPosition = pointer.position;
    // Press and drag are looked up separately, so a child can take the press while an ancestor
    // takes the drag.
    pointer.pressed = Nearest<PressHandler>(pointer.hit);
    pointer.dragged = Nearest<DragHandler>(pointer.hit);
    // The focus moves before OnPointerDown is sent, so a handler that sets the focus there has the
    // last word.
    KeyFocus::Get().FocusNearest(pointer.hit.Get());
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer);
    Send(pointer.dragged, &DragHandler::OnPotentialDrag, pointer);
}

void PointerRouter::Drag(Pointer& pointer)
{
    const DragHandler* handler = pointer.dragged ? RunningHandler<DragHandler>(*pointer.dragged) : nullptr;
    if (!handler || pointer.delta == Vec2(0))
        return;
    if (!pointer.dragging) {
        // Measured straight from the press, not summed over the way: 6 across and 8 up is a
        // distance of 10, which begins the drag.
        if (!handler->DragsAtOnce() && glm::distance(pointer.position, pointer.pressPosition) < DragThreshold)
            return;
        pointer.dragging = true;
        if (const Handle<Object> taker = DragTaker(pointer.dragged, pointer.position - pointer.pressPosition);
            taker != pointer.dragged) {
            pointer.dragged = taker;
            Send(pointer.dragged, &DragHandler::OnPotentialDrag, pointer);
        }
        // If another object takes the drag, the press ends now. If one object has both, its up
        // waits for Release.
        if (pointer.pressed != pointer.dragged)
            AbandonPress(pointer);
        Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled)
{
    // Clearing the flag at once makes a repeated call do nothing.
    if (!std::exchange(pointer.down, false))
        return;
    // A press that found no handler also passes if there is still none under the pointer; Send
    // then ignores the null object.
    if (!cancelled && !pointer.dragging && Nearest<PressHandler>(pointer.hit) == pointer.pressed) {
        Send(pointer.pressed, &PressHandler::OnPointerUp, pointer, Reach::Hidden);
        // Unlike the up, the click goes only to running handlers, so one hidden since the press
        // does not act on it.
        Send(pointer.pressed, &PressHandler::OnPointerClick, pointer);
    } else {
        AbandonPress(pointer);
    }
    if (pointer.dragging) {
        // The drop goes out before the drag's end and before the fields are cleared, so its
        // handler can still read what was dragged.
        if (!cancelled)
            Send(Nearest<DropHandler>(pointer.hit), &DropHandler::OnDrop, pointer);
        Send(pointer.dragged, &DragHandler::OnEndDrag, pointer, Reach::Hidden);
    }
    pointer.pressed = pointer.dragged = nullptr;
    pointer.dragging = false;
}

void PointerRouter::AbandonPress(Pointer& pointer)
{
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer, Reach::Hidden);
    // Taking the object out of the hovered list along with the exit keeps Hover from sending a
    // second one.
    if (pointer.pressed && std::erase(pointer.hovered, pointer.pressed) > 0)
        Send(pointer.pressed, &HoverHandler::OnPointerExit, pointer, Reach::Hidden);
    pointer.pressed = nullptr;
}

void PointerRouter::Hover(Pointer& pointer, Handle<Object> hit)
{
    pointer.hit = hit;
    std::vector<Handle<Object>> now;
    for (Object* object = hit.Get(); object; object = object->Parent())
        now.emplace_back(object);

    // Only the differences are sent, exits before enters. Moving from a child to its sibling
    // leaves their parent in both lists, so the parent hears nothing.
    const std::vector<Handle<Object>> before = std::exchange(pointer.hovered, now);
    for (const Handle<Object>& object : before)
        if (!Contains(now, object))
            Send(object, &HoverHandler::OnPointerExit, pointer, Reach::Hidden);
    for (const Handle<Object>& object : now)
        if (!Contains(before, object))
            Send(object, &HoverHandler::OnPointerEnter, pointer);
}

} // namespace engine
