#pragma once

#include "client/core/Client.h"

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
// while it moved them, so that the content is one release or the other. Throws when that fails.
void ClearStaging(const std::filesystem::path& destination);
// The same after a failure: when it fails too, it logs why and leaves the moves to the next start.
void DiscardStaging(const std::filesystem::path& destination);
// Checks the archive as a whole and every entry in it, then writes the entries below the staging folder; a
// later archive's copy of a file replaces an earlier one's. Throws on the first fault, before writing when it
// can be seen in the directory, and leaves the staging folder to be cleared.
void StageArchive(const std::filesystem::path& zipfilepath, const std::filesystem::path& destination,
                  const ZipProgressHandler& progressHandler);
// Moves every staged file into place and removes the staging folder. Checks first that each can be moved,
// so that a fault leaves the destination as it was, and records that the moves begin, so that ClearStaging
// finishes them after a kill. Without `replace`, existing files stay.
void CommitStaging(const std::filesystem::path& destination, bool replace);

// Unpacks one archive below `unzippath` whole or not at all, every entry checked against its CRC. An entry
// that is absolute, climbs out, is a link, is named twice or unpacks beyond the limits fails the archive.
// Calls `completeHandler` or `errorHandler` once, and gives whether it completed.
bool UnZipDir(const std::filesystem::path& zipfilepath, const std::string& unzippath,
              const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler,
              const ZipErrorHandler& errorHandler, bool replace);

// Packs every file below the folder, names relative to it with "\" between folders. For developers.
void ZipFileDirectory(const std::filesystem::path& strDirectory, const std::filesystem::path& zipedFile,
                      const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler);

// Of the whole file; throws when it cannot be read.
std::int64_t GetFileCRC(const std::filesystem::path& filename);

} // namespace ZipTools

} // namespace client
