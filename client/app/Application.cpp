#include "client/app/Application.h"

#include "client/app/ClientTypes.h"
#include "client/app/GameLauncher.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

Application::Application(const EngineOptions& options, Clock& clock, bool launch) : m_engine(options, clock)
{
    RegisterClientTypes(TypeRegistry::Get());

    const auto firstScene = AssetLibrary::BuiltIn<Template>("Start");
    if (!firstScene)
        throw std::runtime_error("the game content has no first scene");
    AssetLibrary::LoadScene(*firstScene, SceneMode::Replace);
    // The updater in that scene makes the bus and activates the launcher once the content is up to date.
    // Without a launch, whatever it activates starts nothing.
    if (launch)
        return;
    for (Object* root : Scene::Get().Roots())
        if (const Handle<GameLauncher> launcher = root->GetComponent<GameLauncher>())
            root->RemoveComponentNow(*launcher);
}

} // namespace client
