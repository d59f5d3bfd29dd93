#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/update/RequestInfo.h"
#include "client/update/UpdaterState.h"

#include <thread>

namespace client {

// Fetches the one extra content file that "SubAssets.json" describes, over a local-area network only, and
// unpacks it without replacing files. Nothing starts it at present.
class DownLoadManager final : public ManagerTemplate<DownLoadManager> {
public:
    static void DownLoadSubAssets();
    static void StartDownLoad();
    static void PauseDownLoad();
    static void ContinueDownLoad();
    static void SetState(UpdaterState state, std::string msg);

    static UpdaterState State() { return Self().m_state; }
    static const std::string& errorLog() { return Self().m_log; }
    static float Progress() { return Self().m_progress; }
    static const std::string& totalSize() { return Self().m_totalSize; }

private:
    void InitManager() override;
    void OnFrame() override;
    void OnDestroyInstance() override;

    Routine FetchList();
    // Queues the file for download and unpacking, then goes on as far as the network allows.
    void Enqueue();

    UpdaterState m_state = UpdaterState::None;
    std::string m_log;
    std::string m_totalSize;
    float m_progress = 0;
    RequestFileInfo m_requestFileInfo;
    std::string m_remotePath, m_localPath;
    bool m_unpackNextFrame = false;
    std::jthread m_finishing;
};

} // namespace client
