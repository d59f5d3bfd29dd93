#include "client/app/Application.h"

#include "client/app/ClientTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

Application::Application(const EngineOptions& options, Clock& clock) : m_engine(options, clock)
{
    RegisterClientTypes(TypeRegistry::Get());

    const auto firstScene = AssetLibrary::BuiltIn<Template>("Start");
    if (!firstScene)
        throw std::runtime_error("the game content has no first scene");
    AssetLibrary::LoadScene(*firstScene, SceneMode::Replace);
}

} // namespace client
