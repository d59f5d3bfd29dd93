#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

// Owns every object, component and routine, and runs their share of the frame.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    // The first active object with that name, or at the end of that slash-separated path.
    static Handle<Object> Find(std::string_view path);
    static Handle<Object> FindWithTag(std::string_view tag);

    std::span<Object* const> Roots() const { return m_roots; }
    std::size_t ObjectCount() const { return m_objects.size(); }

    // Destroys, at once, every root that is not kept across scenes.
    void Clear();
    // Destroys everything, and frees it.
    void Shutdown();

    void RunFirstFrames();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void RunEndOfFrameRoutines();
    void RunDestruction();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Object;
    friend class ObjectBuilder;

    RoutineHandle StartRoutine(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StepRoutines(bool endOfFrame);
    bool FreeEndedRoutines();
    void RunHook(void (Component::*hook)());
    template <class Function>
    void NotifyRunning(std::string_view what, Function function);

    std::vector<Object*> m_roots;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<RunningRoutine>> m_routines;

    // In update order; components added during a frame join at the start of the next.
    std::vector<Component*> m_updating;
    std::vector<Component*> m_joining;

    std::vector<Handle<Object>> m_doomedObjects;
    std::vector<Handle<Component>> m_doomedComponents;
    bool m_hasGarbage = false;
};

} // namespace engine
