#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace client {

// Brings the file's bytes, or a folder's names, to the disk; throws std::system_error when it cannot.
void SyncToDisk(const std::filesystem::path& path, bool folder);

// Brings files to the disk on threads of its own while the caller goes on writing others, so that the writer
// does not wait for the disk after each file, and syncs that run together share the journal's commits.
class DiskSync {
public:
    DiskSync();
    ~DiskSync() { Stop(); }
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;

    // Once the caller has closed it; a file written again is handed over again.
    void Add(std::filesystem::path path, bool folder = false);
    // Returns once every path handed over so far is on the disk; throws the first failure.
    void Wait();
    // Waits for the syncs under way and drops those not begun; nothing is synced after it, so it is the last
    // call.
    void Stop();

private:
    struct Item {
        std::filesystem::path path;
        bool folder = false;
    };

    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Item> m_queue;
    int m_running = 0;
    std::exception_ptr m_failure;
    std::vector<std::jthread> m_workers;
};

} // namespace client
