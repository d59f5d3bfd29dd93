/*
 * Opens the window and its OpenGL ES context through SDL and turns SDL's events into the engine's.
 * Everything native sits in Window::Native, which a headless window lacks, so each method checks
 * for it and does nothing or falls back to plain members. PollEvents pushes the translated events
 * into Input, which shows them from its next BeginFrame. SDL counts from the top left in desktop
 * units or fractions, the engine from the bottom left in pixels, and the conversions are made
 * here.
 */
#include "engine/host/Window.h"

#include "engine/host/Input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using namespace InputEvents;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

struct VideoSystem {
    explicit VideoSystem(WindowMode mode)
    {
        // Probing for a display that is not there only fills the terminal with the drivers' complaints.
        if (mode != WindowMode::Offscreen && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
            !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("cannot reach a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // The override beats an SDL_VIDEODRIVER in the environment, so offscreen mode is certain;
        // the default priority lets that variable win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, mode == WindowMode::Offscreen ? "offscreen" : "",
                                mode == WindowMode::Offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        // Otherwise SDL would also report each finger as a mouse, and one tap would arrive as two
        // pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL keeps the screen awake unless told otherwise; SetScreenSleep changes this later.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("cannot reach a display");
    }

    ~VideoSystem() { SDL_Quit(); }
};

PointerPhase PhaseOf(Uint32 type)
{
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return PointerPhase::Down;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return PointerPhase::Up;
    // Only motion events get here from Translate.
    default: return PointerPhase::Move;
    }
}

std::optional<InputEvent> FromWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Focus{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return Focus{false};
    case SDL_WINDOWEVENT_MINIMIZED: return Pause{true};
    case SDL_WINDOWEVENT_RESTORED: return Pause{false};
    default: return std::nullopt;
    }
}

} // namespace

struct Window::Native {
    // The mode is read from the member, as the parameter has already been moved from.
    explicit Native(WindowOptions windowOptions) : options(std::move(windowOptions)), video(options.mode)
    {
        // Left to itself, SDL settles for a window that nobody can see.
        if (options.mode != WindowMode::Offscreen && IsOffscreen() && !SDL_getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("cannot reach a display");

        // SDL picks the pixel format when it creates the window, so the attributes come before
        // Open.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Open(options.size);
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context)
            Fail("cannot get an OpenGL ES 3.0 context");
        // Present then waits for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        // SDL 2 may start with text input on; here it waits for StartTextInput.
        SDL_StopTextInput();
    }

    static bool IsOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

    // Also replaces an open window. If the new one cannot be made, the old one and its context
    // remain.
    void Open(IVec2 size)
    {
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        const IVec2 fitted = FitOnScreen(size);
        SDL_Window* opened = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y, flags);
        if (!opened)
            Fail("cannot open a window with OpenGL ES 3.0");
        // The context moves to the new window before the reset below destroys the old one it was
        // current on. At the first call there is no context yet.
        if (context)
            SDL_GL_MakeCurrent(opened, context.get());
        window.reset(opened);
    }

    // A window larger than the desktop's free area would run off the screen, so it shrinks to fit, keeping
    // its shape.
    IVec2 FitOnScreen(IVec2 size) const
    {
        SDL_Rect usable;
        if (options.mode != WindowMode::Windowed || SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
            usable.w <= 0 || usable.h <= 0)
            return size;
        // The tighter side decides and nothing is enlarged: 1600x2000 on a free area of 1920x1000
        // has the ratios 1.2 and 0.5, so it opens at 800x1000. The minimum of 1 keeps a very
        // narrow shape from rounding to nothing.
        const float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(size.x),
                                      static_cast<float>(usable.h) / static_cast<float>(size.y)});
        return glm::max(IVec2(Vec2(size) * scale), 1);
    }

    IVec2 Pixels() const
    {
        IVec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        // Never zero, so that callers can divide by it.
        return glm::max(size, 1);
    }

    // The desktop's units, which on a HiDPI screen are larger than pixels.
    Vec2 Points() const
    {
        IVec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    // Takes a fraction from the top left. In a window of 800x600 units and 1600x1200 pixels, a
    // mouse at (200, 150) is at the fractions 0.25 and 0.25, which gives the pixel (400, 900).
    Vec2 FromFraction(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * Vec2(Pixels()); }
    Vec2 FromPoints(int x, int y) const { return FromFraction(Vec2(x, y) / Points()); }

    std::optional<InputEvent> Translate(const SDL_Event& event) const
    {
        switch (event.type) {
        case SDL_QUIT: return Quit{};
        case SDL_WINDOWEVENT: return FromWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL's scancodes are the same USB usage numbers as Key, so a cast is enough.
            return Keyboard{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                            event.key.repeat != 0};
        // The text is copied into a string, because the event's own buffer is reused by the next
        // poll.
        case SDL_TEXTINPUT: return Text{event.text.text};
        case SDL_TEXTEDITING: return Composition{event.edit.text};
        case SDL_MOUSEMOTION:
            return Pointer{0, PointerPhase::Move, FromPoints(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return Pointer{0, PhaseOf(event.type), FromPoints(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return Wheel{FromPoints(event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Adding 1 keeps fingers clear of 0, the mouse, and the mask keeps the number within
            // an int: the id 0x10002 becomes 3. SDL gives finger positions as fractions already.
            return Pointer{1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF), PhaseOf(event.type),
                           FromFraction({event.tfinger.x, event.tfinger.y})};
        default: return std::nullopt;
        }
    }

    // The order matters: members go in reverse, so the context is deleted first, then the window,
    // and SDL shuts down last. A constructor that throws halfway unwinds the same way.
    WindowOptions options;
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
};

// The size is read back, since fitting to the screen or a HiDPI display can make it differ from
// the one asked for. A headless window takes it as given.
Window::Window(const WindowOptions& options)
    : m_native(options.mode == WindowMode::Headless ? nullptr : std::make_unique<Native>(options)),
      m_size(m_native ? m_native->Pixels() : options.size)
{}

Window::~Window() = default;

void Window::Resize(IVec2 size)
{
    // An offscreen surface keeps the size it was made with.
    if (m_native && Native::IsOffscreen())
        m_native->Open(size);
    else if (m_native)
        SDL_SetWindowSize(m_native->window.get(), size.x, size.y);
    // A window manager may apply the change later or differently; PollEvents reads the size again.
    m_size = m_native ? m_native->Pixels() : size;
}

void Window::SetScreenSleep(bool allowed)
{
    if (m_native)
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::StartTextInput(const Rect& area)
{
    if (!m_native)
        return;
    // Desktop units per pixel, for example 600 / 1200 = 0.5.
    const Vec2 toPoints = m_native->Points() / Vec2(m_size);
    // The top edge is the area's larger y, measured down from the top. With 1200 pixels of height
    // and a factor of 0.5, an area from y 100 to 200 starts at (1200 - 200) * 0.5 = 500 and is 50
    // high.
    const IVec2 corner = Vec2(area.min.x, static_cast<float>(m_size.y) - area.max.y) * toPoints;
    const IVec2 size = area.Size() * toPoints;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    // Tells the input method where the text is, so that its list of candidates can appear beside
    // it.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::StopTextInput()
{
    if (m_native)
        SDL_StopTextInput();
}

std::string Window::Clipboard() const
{
    if (!m_native)
        return m_headlessClipboard;
    // SDL's text must be freed with SDL_free. The returned string is built before the temporary
    // owner lets go of it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), &SDL_free).get();
}

void Window::SetClipboard(const std::string& text)
{
    if (m_native)
        SDL_SetClipboardText(text.c_str());
    else
        m_headlessClipboard = text;
}

void Window::PollEvents(Input& input)
{
    if (!m_native)
        return;
    // Events without a counterpart translate to nothing and are dropped, but the queue is still
    // emptied.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (std::optional<InputEvent> translated = m_native->Translate(event))
            input.Push(std::move(*translated));
    // Read after the loop, as a resize takes effect while the events are being polled.
    m_size = m_native->Pixels();
}

void Window::Present()
{
    if (m_native)
        SDL_GL_SwapWindow(m_native->window.get());
}

} // namespace engine
