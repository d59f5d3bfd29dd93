#pragma once

#include "client/config/GameInfoManager.h"
#include "client/core/LanguageType.h"
#include "client/update/RequestInfo.h"
#include "client/update/UpdaterPanels.h"
#include "client/update/UpdaterState.h"

#include <map>

namespace client {

// The first scene's behaviour: loads the configuration, brings the server list and the installed content up
// to what the update server announces, and then starts the inactive launcher object. The versions are
// saved only after the step they describe succeeded, so an interrupted update repeats at the next start.
class GameUpdater final : public Component {
public:
    static void Describe(TypeBuilder<GameUpdater>& type);

    void SetState(UpdaterState state, std::string msg);
    UpdaterState State() const { return m_state; }

    // The buttons.
    void ExecuteDownLoad();
    void CancelDownLoad();
    void ErrorCallback();
    // Hides the screen and activates the launcher.
    void StartGame();

    using Texts = std::map<std::string, std::string, std::less<>>;

    // The built-in message table, id to text, which the launcher reads too, in the language that the launcher
    // stores for this device: that language's table over the one of every other language, whose texts serve
    // where it has none. Empty, with the fault logged, when it is missing or is not an object.
    static Texts ReadLogConfig();
    static Texts ReadLogConfig(LanguageType language);
    // What this updater read, for the launcher's loading line.
    const Texts& LogConfig() const { return m_logConfig; }

    // The message table's text of that id, its items filled in.
    std::string LogText(std::string_view id, std::span<const std::string> arguments = {}) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Run();
    Routine CheckRemote();
    void EnqueuePacks(const std::string& listText);
    void HandOff();

    Handle<Object> gameLauncher;
    Handle<UpdaterPanels> updaterPanels;
    RequestInfo m_requestInfo;
    std::string m_log;
    Texts m_logConfig;
    ClientConfig m_remoteConfig;
    UpdaterState m_state = UpdaterState::None;
    bool m_handedOff = false;
};

} // namespace client
