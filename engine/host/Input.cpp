/*
 * Turns queued events into the state of one frame. Push fills a queue at any time, and BeginFrame
 * makes it the current frame's list and replays it over the keys and touches kept from before, so
 * what is pushed later waits for the next frame.
 */
#include "engine/host/Input.h"

#include <algorithm>

namespace engine {
namespace {

template <class Keys>
bool Has(const Keys& keys, Key key)
{
    // A Key can hold numbers beyond the bitset, whose index operator does no check.
    const auto index = static_cast<std::size_t>(key);
    return index < keys.size() && keys[index];
}

} // namespace

void Input::BeginFrame()
{
    m_events.clear();
    // Swapping with the cleared list empties the queue and lets both vectors keep their memory.
    std::swap(m_events, m_queued);
    m_wentDown.reset();
    m_wentUp.reset();
    // A released touch stays readable for the frame of its release and goes here, before new
    // events are applied.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : m_touches)
        touch = {.id = touch.id, .position = touch.position};

    for (const InputEvent& event : m_events) {
        if (const auto* key = std::get_if<InputEvents::Keyboard>(&event))
            Apply(*key);
        else if (const auto* pointer = std::get_if<InputEvents::Pointer>(&event))
            Apply(*pointer);
    }
}

void Input::Apply(const InputEvents::Keyboard& event)
{
    const auto index = static_cast<std::size_t>(event.key);
    // Auto-repeat changes nothing and so never sets "went down" again. A press and release within
    // one frame sets both edges, though the key ends up not held.
    if (index >= m_held.size() || m_held[index] == event.down)
        return;
    m_held[index] = event.down;
    (event.down ? m_wentDown : m_wentUp).set(index);
}

void Input::Apply(const InputEvents::Pointer& event)
{
    if (event.id == 0)
        m_mousePosition = event.position;

    // An ended touch is passed over, so a pointer lifted and put down again in one frame gets a
    // second entry.
    const auto touch =
        std::ranges::find_if(m_touches, [&](Touch& each) { return each.id == event.id && !each.ended; });
    if (touch != m_touches.end()) {
        // Moves add up: from 10 to 14 to 20 gives a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->ended = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
    } else if (event.phase == PointerPhase::Down) {
        m_touches.push_back({.id = event.id, .position = event.position, .began = true});
    }
}

bool Input::IsHeld(Key key)
{
    return !Get().m_keysCaptured && Has(Get().m_held, key);
}

bool Input::WentDown(Key key)
{
    return !Get().m_keysCaptured && Has(Get().m_wentDown, key);
}

// Not hidden by a text field: whoever saw a key go down must see it come up.
bool Input::WentUp(Key key)
{
    return Has(Get().m_wentUp, key);
}

bool Input::IsControlHeld()
{
    return Has(Get().m_held, Key::LeftControl) || Has(Get().m_held, Key::RightControl);
}

bool Input::IsShiftHeld()
{
    return Has(Get().m_held, Key::LeftShift) || Has(Get().m_held, Key::RightShift);
}

} // namespace engine
