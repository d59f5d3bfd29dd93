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

// Unpacks one archive below `unzippath`, every entry checked against its CRC. Each file is written beside
// its target and renamed into place. An entry that is absolute, climbs out or is a link fails the archive.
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
