#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"

#include <memory>

namespace engine {

class AssetLibrary;
class TypeRegistry;

struct EngineOptions {
    WindowOptions window;
    DeviceInfo device;
    std::uint64_t randomSeed = 1;
};

// Owns the engine's services and runs them, frame by frame, in a fixed order.
class Engine : public Service<Engine> {
public:
    // Throws when the content is missing or the window cannot be opened.
    Engine(const EngineOptions& options, Clock& clock);
    ~Engine();

    // Runs frames at the window's target rate until asked to quit.
    void Run();
    void RunFrame();

    // Ends Run after the current frame.
    void Quit() { m_quitting = true; }
    bool IsQuitting() const { return m_quitting; }

    // A test that looks at few frames saves the time of drawing the others.
    void SetDrawing(bool drawing) { m_drawing = drawing; }

private:
    struct Services;

    void ReadInput();
    void Draw();

    std::unique_ptr<Services> m_services;
    bool m_quitting = false;
    bool m_drawing = true;
};

void RegisterEngineTypes(TypeRegistry& types);
void RegisterEngineDecoders(AssetLibrary& assets);

} // namespace engine
