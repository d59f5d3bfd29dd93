/*
 * Checks and unpacks the queued packs on a worker thread, while the main thread polls atomic flags
 * and sizes and a message under the mutex. StartUnZips resets the results and launches Run, which
 * passes each pack to UnpackOne and commits the shared staging area once all have succeeded. The
 * first failure ends the run and becomes the message. Clear stops the worker through m_stopping,
 * which the progress handlers check.
 */
#include "client/update/ZipManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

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
    // The earlier worker must have ended before the results are reset, or it could still write its
    // own over them.
    if (self.m_worker.joinable())
        self.m_worker.join();
    // A result left from an earlier run would read as this one's.
    self.m_isdone = self.m_iserror = false;
    self.m_loadedsize = self.m_totalsize = 0;
    {
        const std::scoped_lock lock(self.m_mutex);
        // The first pack is checked first, and the screen says so from its first frame.
        self.m_checking = !self.m_fileinfoQueue.empty();
        self.m_msg = self.m_checking ? self.m_fileinfoQueue.front().name : "";
        self.m_srcPath = srcpath;
        self.m_destPath = destpath;
        self.m_replace = replace;
    }
    self.m_worker = std::jthread([&self] { self.Run(); });
}

namespace {

// The pack as the list describes it; a list without a CRC or a size leaves that unchecked. `progress` hears
// the bytes of the pack read for its CRC.
void CheckPack(const RequestFileInfo& info, const std::filesystem::path& archive, std::int64_t size,
               const std::function<void(std::int64_t read)>& progress)
{
    if (!info.size.empty()) {
        // A listed size that is not a number parses to an empty optional, which equals no size, so
        // it is refused too.
        if (ParseNumber<std::int64_t>(info.size) != size)
            throw std::runtime_error(
                fmt::format("it is {} bytes long, where the pack list says {}", size, info.size));
    }
    if (!info.crc.empty()) {
        const std::optional<std::uint32_t> listed = ParseNumber<std::uint32_t>(info.crc);
        if (!listed)
            throw std::runtime_error("the pack list gives it the CRC \"" + info.crc +
                                     "\", which is not a number");
        const std::int64_t crc = ZipTools::GetFileCRC(archive, progress);
        // The listed CRC is read as unsigned 32 bits and both sides compare as 64 bits, so
        // 4294967295 matches itself and not -1.
        if (crc != *listed)
            throw std::runtime_error(fmt::format("its CRC is {}, where the pack list says {}", crc, *listed));
    }
}

} // namespace

void ZipManager::Run()
{
    // The packs are unpacked together beside the content and moved into place once every one is whole, so a
    // refused pack leaves the content as it was, and so does a clear before the end.
    struct Stopped {};
    // Stopped does not derive from std::exception, so it passes through the catch in UnpackOne,
    // which would delete the pack, and reaches Run. A clear thus leaves the interrupted pack on
    // disk.
    const auto publishing = [this](bool checking) -> ZipProgressHandler {
        return [this, checking](const std::string& name, std::int64_t size, std::int64_t tsize) {
            if (m_stopping)
                throw Stopped{};
            Progress(name, size, tsize, checking);
        };
    };
    const ZipProgressHandler progress = publishing(false), checking = publishing(true);
    std::string failure;
    try {
        // Lives only inside the try, so unless Commit succeeded, its destructor has discarded the
        // staged files before a result flag is raised.
        ZipTools::Staging staging(m_destPath);
        while (failure.empty() && !m_stopping) {
            const std::optional<RequestFileInfo> next = DequeuePatches();
            // An empty queue from the start also ends here: Commit finds nothing staged and the
            // run counts as done.
            if (!next)
                break;
            m_currPatche = *next;
            failure = UnpackOne(*next, staging, progress, checking);
        }
        // The last point where a clear can stop the run. Commit calls no progress handler, so once
        // it has begun, Clear waits for it to finish.
        if (failure.empty() && !m_stopping)
            staging.Commit(m_replace);
    } catch (const Stopped&) {
    } catch (const std::exception& error) {
        failure = fmt::format("installing the update failed: {}", error.what());
    }
    // After a clear neither flag is raised, unless a failure came first.
    if (!failure.empty())
        Fail(failure);
    else if (!m_stopping)
        m_isdone = true;
}

std::string ZipManager::UnpackOne(const RequestFileInfo& pack, ZipTools::Staging& staging,
                                  const ZipProgressHandler& progress, const ZipProgressHandler& checking)
{
    const std::filesystem::path archive = std::filesystem::path(m_srcPath) / pack.name;
    std::error_code error;
    // The name is tested before the disk is asked, since a name with separators could lead out of
    // the source folder. Nothing is deleted on this path.
    if (!UpdaterUtils::IsPlainFileName(pack.name) || !std::filesystem::is_regular_file(archive, error))
        return "the pack " + archive.string() + " is missing";
    try {
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(archive));
        // Reports zero bytes read, so the screen names this pack before the first block of its CRC
        // is in. Stage then reports through the other handler, which turns m_checking off.
        checking(pack.name, 0, size);
        CheckPack(pack, archive, size, [&](std::int64_t read) { checking(pack.name, read, size); });
        staging.Stage(archive, progress);
    } catch (const std::exception& failure) {
        // The overload with an error code does not throw, so a pack that cannot be deleted does
        // not hide the reason for the failure.
        std::filesystem::remove(archive, error);
        return fmt::format("unpacking {} failed: {}", pack.name, failure.what());
    }
    return "";
}

void ZipManager::Fail(const std::string& message)
{
    Log::Error(message);
    Error(message);
}

void ZipManager::Progress(const std::string& filename, std::int64_t size, std::int64_t tsize, bool checking)
{
    m_loadedsize = size;
    m_totalsize = tsize;
    const std::scoped_lock lock(m_mutex);
    m_msg = filename;
    m_checking = checking;
}

void ZipManager::Error(const std::string& error)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_msg = error;
    }
    // Raised after the message is stored, so that a poller who sees the error does not read the
    // last progress text instead.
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
    // Set before the join, so the worker leaves at its next progress report or pack, and lowered
    // only after it, or the worker could miss it. Left raised, it would stop the next run at once.
    self.m_stopping = true;
    if (self.m_worker.joinable())
        self.m_worker.join();
    self.m_stopping = false;
    // Reset after the join, since a run that was just finishing may still have set them.
    self.m_isdone = self.m_iserror = self.m_checking = false;
    self.m_loadedsize = self.m_totalsize = 0;
    const std::scoped_lock lock(self.m_mutex);
    self.m_msg.clear();
}

} // namespace client
