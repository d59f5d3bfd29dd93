#pragma once

#include "client/core/Client.h"
#include "client/update/DiskSync.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace client {

using ZipProgressHandler =
    std::function<void(const std::string& name, std::int64_t size, std::int64_t tsize)>;
using ZipCompleteHandler = std::function<void()>;
using ZipErrorHandler = std::function<void(const std::string& error)>;

namespace ZipTools {

// The most a pack may unpack to: a multiple of its own size, and a cap on any one entry.
inline constexpr std::int64_t MaxUnpackRatio = 100;
inline constexpr std::int64_t MaxEntrySize = std::int64_t{1} << 30;

// Where packs are unpacked, below their destination, before any of their files is moved into place.
std::filesystem::path StagingFolder(const std::filesystem::path& destination);
// Removes what a failed or killed unpacking left there, after moving its files into place when it was killed
// while it moved them, so that the content is one release or the other. Throws when that fails. Run at each
// start, before anything reads the content.
void ClearStaging(const std::filesystem::path& destination);

// One unpacking's staging folder, from its first file to its removal: packs are staged into it, then
// committed together, and whatever is not committed is removed with it.
class Staging {
public:
    // Throws when an earlier unpacking left the folder, since its files would be moved in with these ones;
    // ClearStaging removes them.
    explicit Staging(std::filesystem::path destination);
    // Removes the folder unless it was committed; when that fails, logs why and leaves it to ClearStaging.
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    // Checks the archive as a whole and every entry in it, then writes the entries below the staging folder,
    // each brought to the disk while the next is written; a later archive's copy of a file replaces an
    // earlier one's. Throws on the first fault, before writing when it can be seen in the directory.
    void Stage(const std::filesystem::path& zipfilepath, const ZipProgressHandler& progressHandler);
    // Moves every staged file into place and removes the staging folder. Checks first that each can be
    // moved, so that a fault leaves the destination as it was, and records that the moves begin once every
    // staged file is on the disk, so that ClearStaging finishes them after a kill or a power cut. Without
    // `replace`, existing files stay.
    void Commit(bool replace);

private:
    std::filesystem::path m_destination;
    DiskSync m_sync;
    bool m_committed = false;
};

// Unpacks one archive below `unzippath` whole or not at all, every entry checked against its CRC. An entry
// that is absolute, climbs out, is a link, is named twice or unpacks beyond the limits fails the archive.
// Calls `completeHandler` or `errorHandler` once, and gives whether it completed.
bool UnZipDir(const std::filesystem::path& zipfilepath, const std::string& unzippath,
              const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler,
              const ZipErrorHandler& errorHandler, bool replace);

// Packs every file below the folder, names relative to it with "\" between folders. For developers.
void ZipFileDirectory(const std::filesystem::path& strDirectory, const std::filesystem::path& zipedFile,
                      const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler);

// Of the whole file; throws when it cannot be read. `progress`, when given, hears how many bytes have been
// read after each block, and may throw to stop the reading.
std::int64_t GetFileCRC(const std::filesystem::path& filename,
                        const std::function<void(std::int64_t read)>& progress = {});

} // namespace ZipTools

} // namespace client
