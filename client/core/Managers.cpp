/*
 * Records each manager as it is adopted, and uses that record both to refuse a second one of its
 * kind and to tear them down in reverse.
 */
#include "client/core/Managers.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace client {

Managers::~Managers()
{
    // Set before anything is destroyed, so that teardown code asking for a manager cannot create a
    // new one.
    m_applicationQuiting = true;
    Scene& scene = Scene::Get();
    scene.Clear();
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (entry->object)
            entry->object->DestroyNow();
    scene.Shutdown();
}

bool Managers::MayCreate(std::type_index type)
{
    // Entries are not removed when a manager dies, which is why a destroyed kind is still counted
    // and refused.
    return Exists() && !Get().m_applicationQuiting &&
           std::ranges::count(Get().m_entries, type, &Entry::type) == 0;
}

std::string Managers::NameOf(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // "client::InputManager" becomes "InputManager". Without a colon, rfind gives npos, and npos +
    // 1 is 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Managers::Adopt(Component& manager)
{
    manager.Owner().KeepAcrossScenes();
    m_entries.push_back({typeid(manager), &manager.Owner()});
}

void Managers::RejectDuplicate(Component& manager, std::type_index type)
{
    manager.Owner().RemoveComponentNow(manager);
    Log::Info("Duplicated singlton({0}) in scene", NameOf(type));
}

} // namespace client
