/*
 * Creates the engine's services, runs the frame loop and fixes the order of work within a frame.
 * The services live together in one struct, whose order of declaration is also their order of
 * construction. Each frame reads input, updates the scene, simulates, lays out the interface,
 * draws, and only then destroys objects and saves settings.
 */
#include "engine/Engine.h"

#include "engine/anim/Animators.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

std::filesystem::path SettingsFile(const DeviceInfo& device)
{
    constexpr std::string_view Name = "settings.json";
    // Called while the path is being worked out, and so before Settings is constructed with it.
    device.MoveOldSettings(Name);
    return device.SettingsFolder() / Name;
}

} // namespace

// Each may use those above it, and they go in the reverse order.
struct Engine::Services {
    // Members are constructed in the order they are declared below, whatever the order here; those
    // not named here are default constructed in their turn.
    Services(const EngineOptions& options, Clock& clock)
        : time(clock), random(options.randomSeed), device(options.device),
          settings(SettingsFile(options.device)), window(options.window)
    {}

    Time time;
    Random random;
    Device device;
    Settings settings;
    Input input;
    Window window;
    Graphics graphics;
    Audio audio;
    Physics physics;
    TypeRegistry types;
    AssetLibrary assets;
    Animators animators;
    UiSystem ui;
    Scene scene;
};

Engine::Engine(const EngineOptions& options, Clock& clock)
    : m_services(std::make_unique<Services>(options, clock))
{
    RegisterEngineTypes(m_services->types);
    RegisterEngineDecoders(m_services->assets);
    m_services->assets.OpenBuiltIn(options.device.contentFolder);
    // Passed as a function, so that graphics can ask for the ground without holding the physics
    // service.
    m_services->graphics.SetGroundProbe(&Physics::GroundBelow);
    // In other window modes the audio service exists but no device is opened for it.
    if (options.window.mode == WindowMode::Windowed || options.window.mode == WindowMode::Fullscreen)
        m_services->audio.OpenDevice();
}

// Defined here because the unique_ptr needs the complete Services type to delete it.
Engine::~Engine() = default;

void Engine::Run()
{
    // Tested only between frames, so a quit during a frame lets that frame finish.
    while (!m_quitting) {
        RunFrame();
        // The target is a rate and the argument a length: 50 frames a second gives 0.02 s.
        m_services->time.PadFrame(1.0 / m_services->window.TargetFrameRate());
    }
    // Sent while all services are still alive, as they go only with the engine.
    m_services->scene.NotifyQuit();
}

void Engine::RunFrame()
{
    Services& services = *m_services;
    Scene& scene = services.scene;

    // Comes first, as the later steps of the frame use Time::Delta().
    services.time.BeginFrame();
    services.graphics.BeginFrame();
    services.assets.RunRequests();
    ReadInput();
    scene.RunFirstFrames();
    scene.RunUpdates();
    scene.RunRoutines();
    // After the updates, so that what they moved is simulated in the same frame, and before the
    // late updates, which see the results of physics and animation.
    services.physics.Simulate(Time::Delta());
    services.animators.Advance(Time::Delta());
    scene.RunLateUpdates();
    services.ui.RunLayout();
    // Only drawing is skipped when the window can't show it; the rest of the frame runs as usual.
    if (m_drawing && services.window.CanDraw())
        Draw();
    scene.RunEndOfFrameRoutines();
    // After drawing and the last routines, so nothing is taken away while the frame still uses it.
    scene.RunDestruction();
    services.settings.SaveIfDue(Time::Real());
}

void Engine::ReadInput()
{
    m_services->window.PollEvents(m_services->input);
    m_services->input.BeginFrame();
    for (const InputEvent& event : Input::Events()) {
        if (const auto* focus = std::get_if<InputEvents::Focus>(&event))
            m_services->scene.NotifyFocus(focus->focused);
        else if (const auto* pause = std::get_if<InputEvents::Pause>(&event))
            m_services->scene.NotifyPause(pause->paused);
        else if (std::holds_alternative<InputEvents::Quit>(event))
            Quit();
    }
    // Follows the loop, so the scene has heard of focus, pause and quit before the interface
    // handles the input.
    m_services->ui.RouteInput();
}

void Engine::Draw()
{
    m_services->graphics.DrawFrame();
    m_services->window.Present();
}

} // namespace engine
