#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Keys by their place on the keyboard, whatever its layout: the USB usage numbers.
// clang-format off
enum class Key : std::uint16_t {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, LeftSuper, RightControl, RightShift,
};
// clang-format on

enum class PointerPhase { Down, Move, Up, Cancel };

// Positions are pixels from the bottom left corner of the window.
namespace InputEvents {

struct Keyboard {
    Key key;
    bool down = true;
    bool repeat = false;
};

// The mouse, with its left button, is pointer 0; it also moves while not down. Fingers count from 1.
struct Pointer {
    int id = 0;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
};

struct Wheel {
    Vec2 position;
    Vec2 notches;
};

struct Text {
    std::string text;
};

// What an input method is still composing; empty when it has stopped.
struct Composition {
    std::string text;
};

struct Focus {
    bool focused = true;
};

struct Pause {
    bool paused = true;
};

struct Quit {};

} // namespace InputEvents

using InputEvent =
    std::variant<InputEvents::Keyboard, InputEvents::Pointer, InputEvents::Wheel, InputEvents::Text,
                 InputEvents::Composition, InputEvents::Focus, InputEvents::Pause, InputEvents::Quit>;

// A pointer that is down, or was released in this frame.
struct Touch {
    int id = 0;
    Vec2 position;
    // Since the last frame.
    Vec2 delta;
    bool began = false;
    bool ended = false;
};

// What the player did in this frame.
class Input : public Service<Input> {
public:
    // Queues an event for the next frame. The window calls this, and so do tests.
    void Push(InputEvent event) { m_queued.push_back(std::move(event)); }
    void BeginFrame();

    static std::span<const InputEvent> Events() { return Get().m_events; }
    static std::span<const Touch> Touches() { return Get().m_touches; }
    static Vec2 MousePosition() { return Get().m_mousePosition; }

    // While a text field has the keys, no key reads as held or as having gone down.
    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);
    static bool IsControlHeld();
    static bool IsShiftHeld();
    void SetKeysCaptured(bool captured) { m_keysCaptured = captured; }

private:
    using Keys = std::bitset<512>;

    void Apply(const InputEvents::Keyboard& event);
    void Apply(const InputEvents::Pointer& event);

    std::vector<InputEvent> m_queued;
    std::vector<InputEvent> m_events;
    std::vector<Touch> m_touches;
    Vec2 m_mousePosition;
    Keys m_held;
    Keys m_wentDown;
    Keys m_wentUp;
    bool m_keysCaptured = false;
};

} // namespace engine
