#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/update/RequestInfo.h"
#include "client/update/ZipTools.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace client {

// Unpacks the queued packs in order on a thread of its own; the main thread polls the fields. Enqueue
// before StartUnZips: nothing else touches the queue while the thread runs.
class ZipManager final : public ManagerSingleton<ZipManager> {
public:
    static void Enqueue(const RequestFileInfo& fileinfo);
    static std::optional<RequestFileInfo> DequeuePatches();
    // Returns at once. Every pack is checked against the list and unpacked beside the destination, and the
    // files are moved into place only once all are whole. A pack that fails is deleted, since the same bytes
    // would fail again.
    static void StartUnZips(const std::string& srcpath, const std::string& destpath, bool replace);
    // Stops the unpacking, which then moves nothing into place, and forgets everything.
    static void Clear();

    static bool isDone() { return Self().m_isdone.load(); }
    static bool isError() { return Self().m_iserror.load(); }
    static std::int64_t loadedSize() { return Self().m_loadedsize.load(); }
    static std::int64_t totalSize() { return Self().m_totalsize.load(); }
    // The pack and entry while unpacking, the pack alone while it is checked against the list, the error
    // after a failure.
    static std::string message();
    // While a pack is checked, before its entries are unpacked: the sizes are then of the bytes of it read.
    static bool isChecking() { return Self().m_checking.load(); }

private:
    void OnDestroyInstance() override { Clear(); }

    void Run();
    // Checks the pack and unpacks it beside the destination; gives why it failed, or "".
    std::string UnpackOne(const RequestFileInfo& pack, ZipTools::Staging& staging,
                          const ZipProgressHandler& progress, const ZipProgressHandler& checking);
    // Of an entry, or while `checking`, of the pack's bytes read for its CRC.
    void Progress(const std::string& filename, std::int64_t size, std::int64_t tsize, bool checking = false);
    void Error(const std::string& error);
    void Fail(const std::string& message);

    std::atomic<std::int64_t> m_totalsize = 0, m_loadedsize = 0;
    std::atomic<bool> m_isdone = false, m_iserror = false, m_stopping = false, m_checking = false;
    std::string m_msg;
    std::mutex m_mutex;
    std::deque<RequestFileInfo> m_fileinfoQueue;
    RequestFileInfo m_currPatche;
    std::string m_srcPath, m_destPath;
    bool m_replace = true;
    std::jthread m_worker;
};

} // namespace client
