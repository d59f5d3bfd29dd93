#include "client/app/Application.h"

#include "client/app/ClientTypes.h"
#include "client/app/GameLauncher.h"
#include "client/core/GameEventManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace client {

Application::Application(const EngineOptions& options, Clock& clock, bool launch) : m_engine(options, clock)
{
    RegisterClientTypes(TypeRegistry::Get());

    const auto firstScene = AssetLibrary::BuiltIn<Template>("Start");
    if (!firstScene)
        throw std::runtime_error("the game content has no first scene");
    AssetLibrary::LoadScene(*firstScene, SceneMode::Replace);
    if (!launch)
        return;
    // The bus comes first. The updater makes it and activates the launcher once the content is up to date;
    // without an updater in the first scene, the launcher starts at once.
    GameEventManager::CreateInstance();
    // Found first: activating it makes the managers, and with them more roots.
    const auto roots = Scene::Get().Roots();
    const auto launcher = std::ranges::find_if(
        roots, [](const Object* root) { return static_cast<bool>(root->GetComponent<GameLauncher>()); });
    if (launcher != roots.end())
        (*launcher)->SetActive(true);
}

} // namespace client
