#pragma once

#include "client/core/Managers.h"
#include "engine/Engine.h"

namespace client {

// One run of the client: the engine, the managers and the first scene, which starts everything else.
class Application {
public:
    static constexpr std::string_view Name = "hideseek";

    // Throws when the content is missing or there is no window to be had. Without `launch` the client's
    // managers are left for the caller to make.
    Application(const EngineOptions& options, Clock& clock, bool launch = true);

    Engine& GetEngine() { return m_engine; }

private:
    Engine m_engine;
    Managers m_managers;
};

} // namespace client
