#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/update/GameUpdater.h"
#include "engine/host/Device.h"

namespace client {

// Starts the client's own managers. The first scene holds it inactive; activating its object, which the
// updater does once it has finished, starts the tables loading, and the frame they are done makes the rest.
class GameLauncher final : public Component {
public:
    static void Describe(TypeBuilder<GameLauncher>& type);

    // The device's language as the setting "LangUage" stores it.
    static int LanguageOf(SystemLanguage language);

    bool launcherFinish = false;
    float SyncInterval = 0.2F;

private:
    void OnEnabled() override;
    // Before the loading screen's, whose logo needs the icons on the frame the tables are done.
    int UpdateOrder() const override { return -50; }
    void OnFrame() override;
    void InitGame();
    void DoNext();

    // The updater that activates this, whose texts the loading line takes rather than read them again.
    Handle<GameUpdater> gameUpdater;
    GameUpdater::Texts m_logConfig;
    bool m_activated = false;
};

} // namespace client
