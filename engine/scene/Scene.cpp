/*
 * Finds active objects, runs component hooks and routines, and frees what was destroyed. Hooks may
 * add or destroy things while a list is being walked, so new components wait in m_joining, and
 * destroyed objects stay in memory until RunDestruction. RunFirstFrames has to come before the
 * update passes, which skip components that have not had their first frame.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

template <class Predicate>
Handle<Object> FindActive(std::span<Object* const> objects, const Predicate& find)
{
    // Depth first. An inactive object is skipped together with everything below it.
    for (Object* object : objects) {
        if (!object->IsActiveInHierarchy())
            continue;
        if (Handle<Object> found = find(*object))
            return found;
        if (Handle<Object> found = FindActive(object->Children(), find))
            return found;
    }
    return {};
}

// Frees the newest first, and only once the list is whole again: a destructor may reach the scene.
template <class T, class Predicate>
void FreeIf(std::vector<std::unique_ptr<T>>& items, Predicate isGarbage)
{
    std::vector<std::unique_ptr<T>> garbage;
    for (std::unique_ptr<T>& item : items)
        if (isGarbage(item.get()))
            garbage.push_back(std::move(item));
    std::erase(items, nullptr);
    while (!garbage.empty())
        garbage.pop_back();
}

} // namespace

Scene::Scene() = default;

Scene::~Scene()
{
    Shutdown();
}

Handle<Object> Scene::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    return FindActive(Get().m_roots, [&](Object& object) -> Handle<Object> {
        // For the path a/b/c the object must be named a, and b/c is looked up below it. That
        // lookup also finds inactive objects, hence the test. A null answer lets the search go on
        // to another object named a.
        if (object.Name() != path.substr(0, slash))
            return {};
        const Handle<Object> found = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

Handle<Object> Scene::FindWithTag(std::string_view tag)
{
    return FindActive(Get().m_roots,
                      [tag](Object& object) { return object.Tag() == tag ? &object : nullptr; });
}

void Scene::Clear()
{
    // Walks a copy, because DestroyNow changes m_roots. A hook may also have put a later root
    // below another object, and then it is no longer a root to clear.
    for (Object* root : std::vector(m_roots))
        if (!root->m_kept && !root->m_parent)
            root->DestroyNow();
}

void Scene::Shutdown()
{
    // Repeats because destructors run by RunDestruction may create or destroy further objects.
    do {
        while (!m_roots.empty())
            m_roots.back()->DestroyNow();
        RunDestruction();
    } while (!m_objects.empty());
}

void Scene::RunFirstFrames()
{
    const auto order = [](const Component* component) { return component->UpdateOrder(); };
    // Inserting at the upper bound keeps components of equal order in the order they joined: with
    // orders 0, 0, 5 in the list, a new 0 goes in at index 2.
    for (Component* component : m_joining)
        m_updating.insert(std::ranges::upper_bound(m_updating, order(component), {}, order), component);
    m_joining.clear();

    // The flag is touched only while the component runs, so one that is not running yet gets its
    // first frame in a later pass.
    for (Component* component : m_updating)
        if (component->m_running && !std::exchange(component->m_hadFirstFrame, true))
            component->CallHook(&Component::OnFirstFrame);
}

void Scene::RunUpdates()
{
    RunHook(&Component::OnFrame);
}

void Scene::RunLateUpdates()
{
    RunHook(&Component::OnLateFrame);
}

void Scene::RunHook(void (Component::*hook)())
{
    for (Component* component : m_updating)
        if (component->m_running && component->m_hadFirstFrame)
            component->CallHook(hook);
}

void Scene::RunRoutines()
{
    StepRoutines(false);
}

void Scene::RunEndOfFrameRoutines()
{
    StepRoutines(true);
}

void Scene::StepRoutines(bool endOfFrame)
{
    // Goes by index up to a fixed count, since a step may start routines and so grow the vector.
    // Those have already taken their first step in StartRoutine.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
        if (m_routines[i]->IsDue(endOfFrame))
            m_routines[i]->Step();
}

RoutineHandle Scene::StartRoutine(const Component& owner, Routine routine)
{
    RunningRoutine& running = *m_routines.emplace_back(new RunningRoutine(owner, std::move(routine)));
    // Runs up to the first wait. A routine that does not wait has already ended when its handle is
    // returned.
    running.Step();
    return &running;
}

void Scene::StopRoutines(const Component& owner)
{
    // Stopping only marks a routine and leaves the list unchanged, so a routine may do this to
    // itself while it runs.
    for (const auto& routine : m_routines)
        if (routine->m_owner == &owner)
            routine->Stop();
}

// Ended routines are freed only once both doomed lists are empty. The locals destroyed with them
// may doom more, so freeing some starts another round.
void Scene::RunDestruction()
{
    // Hooks and destructors may doom more, and nothing that is doomed may outlive its parent or owner.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty() || FreeEndedRoutines()) {
        // The list is taken out first, because hooks may add to it during the walk. A handle tests
        // false when an earlier destruction already took its component.
        for (const Handle<Component>& component : std::exchange(m_doomedComponents, {}))
            if (component)
                component->Owner().RemoveComponentNow(*component);
        for (const Handle<Object>& object : std::exchange(m_doomedObjects, {}))
            if (object)
                object->DestroyNow();
    }
    if (!std::exchange(m_hasGarbage, false))
        return;

    // Settled before any destructor runs, so that what those destroy waits, whole, for the next round.
    for (const auto& object : m_objects)
        object->m_garbage = object->m_finished;
    // This reads the owner, so components are freed before objects. The update lists hold plain
    // pointers and are purged before either.
    const auto isGarbage = [](const Component* each) { return each->m_finished || each->m_owner->m_garbage; };
    std::erase_if(m_updating, isGarbage);
    std::erase_if(m_joining, isGarbage);
    FreeIf(m_components, isGarbage);
    FreeIf(m_objects, [](const Object* object) { return object->m_garbage; });
}

bool Scene::FreeEndedRoutines()
{
    const std::size_t before = m_routines.size();
    FreeIf(m_routines, [](const RunningRoutine* routine) { return !routine->GetLife().IsAlive(); });
    return m_routines.size() != before;
}

template <class Function>
void Scene::NotifyRunning(std::string_view what, Function function)
{
    // The count is fixed beforehand, so components added by a callback are not notified in this
    // pass.
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i)
        if (m_components[i]->m_running)
            Guarded(what, [&] { function(*m_components[i]); });
}

void Scene::NotifyFocus(bool focused)
{
    NotifyRunning("focus", [focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyPause(bool paused)
{
    NotifyRunning("pause", [paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit()
{
    NotifyRunning("quit", [](Component& component) { component.OnQuit(); });
}

} // namespace engine
