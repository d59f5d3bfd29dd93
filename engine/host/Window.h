#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <memory>
#include <string>

namespace engine {

class Input;

enum class WindowMode {
    Windowed,
    Fullscreen,
    // A GL context that needs no display.
    Offscreen,
    // No GL context: everything runs but drawing.
    Headless,
};

struct WindowOptions {
    std::string title;
    WindowMode mode = WindowMode::Windowed;
    IVec2 size{1280, 720};
};

// The window with its OpenGL ES 3.0 context, and what else the desktop offers through it.
class Window : public Service<Window> {
public:
    // Throws when there is no display or no GL context to be had.
    explicit Window(const WindowOptions& options);
    ~Window();

    // In pixels, which on a HiDPI screen are more than the size asked for.
    static IVec2 Size() { return Get().m_size; }
    void Resize(IVec2 size);
    bool CanDraw() const { return m_native != nullptr; }

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    void SetScreenSleep(bool allowed);

    // The area, in pixels, tells an input method where to show its candidates.
    void StartTextInput(const Rect& area);
    void StopTextInput();
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void PollEvents(Input& input);
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> m_native;
    IVec2 m_size;
    int m_targetFrameRate = 60;
    std::string m_headlessClipboard;
};

} // namespace engine
