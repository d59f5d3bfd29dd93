/*
 * Takes one extra content file from its description to unpacked files, as a state machine.
 * FetchList reads the description and queues the file with both ZipManager and HttpRequestManager;
 * from then on OnFrame polls those two and moves the state from DownLoading through DownEnded,
 * UnPacking and UnPackEnded to Complete. SetState only records the state and its message, and the
 * work that follows from it happens in a later OnFrame or in the public calls.
 */
#include "client/update/DownLoadManager.h"

#include "client/config/GameInfoManager.h"
#include "client/update/HttpRequestManager.h"
#include "client/update/TextRequest.h"
#include "client/update/ZipManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"

namespace client {

void DownLoadManager::InitManager()
{
    m_localPath = GameInfoManager::GetAttibute("patch_cache");
}

void DownLoadManager::OnDestroyInstance()
{
    if (HttpRequestManager::HasInstance())
        HttpRequestManager::Clear();
    if (ZipManager::HasInstance())
        ZipManager::Clear();
}

void DownLoadManager::SetState(UpdaterState state, std::string msg)
{
    Log::Info("DownLoad SetState:{0} msg:{1}", static_cast<int>(state), msg);
    Self().m_state = state;
    Self().m_log = std::move(msg);
}

void DownLoadManager::DownLoadSubAssets()
{
    DownLoadManager& self = Self();
    self.m_remotePath = GameInfoManager::GetAttibute("patch_url");
    self.m_localPath = GameInfoManager::GetAttibute("patch_cache");
    self.StartRoutine(self.FetchList());
}

Routine DownLoadManager::FetchList()
{
    const std::string url = fmt::format("{0}/SubAssets.json", m_remotePath);
    Log::Info("DownLoad SubAssets:{0}", url);
    const auto reply = TextRequest::Get(url);
    co_await reply;
    // An empty body is an error of its own, as there would be nothing to parse.
    if (!reply->Error().empty() || reply->Text().empty()) {
        SetState(UpdaterState::Error, reply->Error().empty() ? url + " is empty" : reply->Error());
        co_return;
    }
    try {
        const Json info = Json::Parse(reply->Text());
        // A missing member and one that is not a string both give "". A size written as a bare
        // number is therefore read as empty.
        const auto member = [&info](std::string_view key) {
            const Json* value = info.Find(key);
            return value && value->IsString() ? value->AsString() : std::string();
        };
        m_requestFileInfo = {.name = member("name"), .crc = member("crc"), .size = member("size")};
        // The name is joined to folders on disk.
        if (!UpdaterUtils::IsPlainFileName(m_requestFileInfo.name))
            throw DataError("\"" + m_requestFileInfo.name + "\" in SubAssets.json is not a plain file name");
    } catch (const std::exception& failure) {
        SetState(UpdaterState::Error, failure.what());
        co_return;
    }
    SetState(UpdaterState::ResReady, "");
    ZipManager::Enqueue(m_requestFileInfo);
    Enqueue();
}

void DownLoadManager::Enqueue()
{
    HttpRequestManager::EnqueueRequest(m_requestFileInfo, m_remotePath, m_localPath);
    // Whole kibibytes as text: "1536000" becomes "1500", "2047" becomes "1", and a size that does
    // not parse becomes "0".
    m_totalSize = std::to_string(ParseNumber<std::int64_t>(m_requestFileInfo.size).value_or(0) / 1024);
    // Nothing is left to fetch, so the download is skipped and OnFrame goes on to unpacking.
    if (HttpRequestManager::isDone())
        SetState(UpdaterState::DownEnded, "");
    // The device's own answer, which the platform manager also gives.
    else if (Device::Info().reachability() == Reachability::LocalArea)
        StartDownLoad();
}

// Works from ResReady only. On a network other than the local one, Enqueue leaves the state there,
// and the download waits for this call.
void DownLoadManager::StartDownLoad()
{
    if (Self().m_state != UpdaterState::ResReady)
        return;
    SetState(UpdaterState::DownLoading, "");
    HttpRequestManager::StartRequest();
}

void DownLoadManager::PauseDownLoad()
{
    if (Self().m_state == UpdaterState::DownLoadPause)
        return;
    SetState(UpdaterState::DownLoadPause, "主动暂停");
    // Drops the queued request, so ContinueDownLoad has to queue the file again.
    HttpRequestManager::Clear();
}

// Only the download is queued anew; the entry that FetchList gave to ZipManager is left alone.
void DownLoadManager::ContinueDownLoad()
{
    if (Self().m_state == UpdaterState::DownLoading)
        return;
    SetState(UpdaterState::ResReady, "");
    Self().Enqueue();
}

void DownLoadManager::OnFrame()
{
    switch (m_state) {
    case UpdaterState::DownLoading:
        if (HttpRequestManager::isError()) {
            Log::Error("httpRequestManager is error : " + HttpRequestManager::errorMessage());
            // A failed download ends in the paused state rather than in Error, so ContinueDownLoad
            // can try it again.
            SetState(UpdaterState::DownLoadPause, HttpRequestManager::errorMessage());
        } else if (HttpRequestManager::isDone()) {
            SetState(UpdaterState::DownEnded, "");
        } else {
            // Converted before dividing, since integer division would give 0 until the end; the
            // lower bound of 1 avoids dividing by zero while the total is unknown.
            m_progress = static_cast<float>(HttpRequestManager::loadedSize()) /
                         static_cast<float>(std::max<std::int64_t>(HttpRequestManager::totalSize(), 1));
        }
        break;
    case UpdaterState::DownEnded:
        SetState(UpdaterState::UnPacking, "");
        // Unpacking starts one frame later. Until then the flag keeps the UnPacking case from
        // asking ZipManager about an unpacking that has not begun.
        m_unpackNextFrame = true;
        break;
    case UpdaterState::UnPacking:
        if (m_unpackNextFrame) {
            m_unpackNextFrame = false;
            ZipManager::StartUnZips(m_localPath, GameInfoManager::GetAttibute("patch_local"), false);
        } else if (ZipManager::isError()) {
            SetState(UpdaterState::Error, ZipManager::message());
        } else if (ZipManager::isDone()) {
            SetState(UpdaterState::UnPackEnded, "");
        } else {
            m_progress = static_cast<float>(ZipManager::loadedSize()) /
                         static_cast<float>(std::max<std::int64_t>(ZipManager::totalSize(), 1));
        }
        break;
    case UpdaterState::UnPackEnded:
        SetState(UpdaterState::Complete, "");
        // The configuration is saved on the main thread only; the folder goes on a thread of its own.
        GameInfoManager::SetIsSmallClient(false);
        GameInfoManager::SaveClientConfig();
        // The thread gets its own copy of the path and touches no member. Errors are ignored, so a
        // folder that cannot be removed does not undo the completed update.
        m_finishing = std::jthread([folder = m_localPath] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        break;
    case UpdaterState::Error:
        Log::Error(m_log);
        // Assigned directly instead of through SetState, so that the error is logged once and
        // errorLog() keeps its text.
        m_state = UpdaterState::None;
        break;
    default: break;
    }
}

} // namespace client
