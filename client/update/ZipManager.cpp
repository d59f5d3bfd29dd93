#include "client/update/ZipManager.h"

#include "engine/base/Log.h"

namespace client {

void ZipManager::Enqueue(const RequestFileInfo& fileinfo)
{
    ZipManager& self = Self();
    const std::scoped_lock lock(self.m_mutex);
    self.m_fileinfoQueue.push_back(fileinfo);
}

std::optional<RequestFileInfo> ZipManager::DequeuePatches()
{
    ZipManager& self = Self();
    const std::scoped_lock lock(self.m_mutex);
    if (self.m_fileinfoQueue.empty())
        return std::nullopt;
    RequestFileInfo next = std::move(self.m_fileinfoQueue.front());
    self.m_fileinfoQueue.pop_front();
    return next;
}

void ZipManager::StartUnZips(const std::string& srcpath, const std::string& destpath, bool replace)
{
    ZipManager& self = Self();
    if (self.m_worker.joinable())
        self.m_worker.join();
    // A result left from an earlier run would read as this one's.
    self.m_isdone = self.m_iserror = false;
    self.m_loadedsize = self.m_totalsize = 0;
    {
        const std::scoped_lock lock(self.m_mutex);
        self.m_msg.clear();
        self.m_srcPath = srcpath;
        self.m_destPath = destpath;
        self.m_replace = replace;
    }
    self.m_worker = std::jthread([&self] { self.Run(); });
}

void ZipManager::Run()
{
    while (const std::optional<RequestFileInfo> next = DequeuePatches()) {
        m_currPatche = *next;
        const std::filesystem::path archive = std::filesystem::path(m_srcPath) / next->name;
        std::error_code error;
        if (!UpdaterUtils::IsPlainFileName(next->name) || !std::filesystem::is_regular_file(archive, error)) {
            const std::string message = "the pack " + archive.string() + " is missing";
            Log::Error(message);
            return Error(message);
        }
        bool completed = ZipTools::UnZipDir(
            archive, m_destPath,
            [this](const std::string& name, std::int64_t size, std::int64_t tsize) {
                Progress(name, size, tsize);
            },
            [] {}, [this](const std::string& message) { Error(message); }, m_replace);
        if (!completed) {
            std::filesystem::remove(archive, error);
            return;
        }
    }
    m_isdone = true;
}

void ZipManager::Progress(const std::string& filename, std::int64_t size, std::int64_t tsize)
{
    m_loadedsize = size;
    m_totalsize = tsize;
    const std::scoped_lock lock(m_mutex);
    m_msg = filename;
}

void ZipManager::Error(const std::string& error)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_msg = error;
    }
    m_iserror = true;
}

std::string ZipManager::message()
{
    ZipManager& self = Self();
    const std::scoped_lock lock(self.m_mutex);
    return self.m_msg;
}

void ZipManager::Clear()
{
    ZipManager& self = Self();
    {
        const std::scoped_lock lock(self.m_mutex);
        self.m_fileinfoQueue.clear();
    }
    if (self.m_worker.joinable())
        self.m_worker.join();
    self.m_isdone = self.m_iserror = false;
    self.m_loadedsize = self.m_totalsize = 0;
    const std::scoped_lock lock(self.m_mutex);
    self.m_msg.clear();
}

} // namespace client
