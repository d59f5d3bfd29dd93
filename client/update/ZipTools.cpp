#include "client/update/ZipTools.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

namespace client::ZipTools {
namespace {

constexpr std::size_t ChunkSize = 1024;

std::string ZipError(zip_t* zip)
{
    return zip_strerror(zip);
}

constexpr std::string_view StagingName = "staging.unpacking";
// Below the staging folder: the unpacked files, as they go below the destination, and the record that their
// moves into place have begun.
constexpr std::string_view StagedName = "files";
constexpr std::string_view MovesName = "moves";
// The longest name of a file or folder that the file systems of phones and desktops take.
constexpr std::size_t MaxNamePart = 255;

std::string Mebibytes(std::int64_t bytes)
{
    return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / 1048576.0);
}

// The entry's name as a path below the destination, or a reason to refuse it.
std::filesystem::path EntryPath(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    const std::filesystem::path path(name);
    if (path.has_root_path() || name.find(':') != std::string::npos)
        throw std::runtime_error("the entry " + name + " is an absolute path");
    for (const std::filesystem::path& part : path) {
        if (part == "..")
            throw std::runtime_error("the entry " + name + " climbs out of the destination");
        if (part.native().size() > MaxNamePart)
            throw std::runtime_error("the entry " + name.substr(0, 60) + "... has a name too long");
    }
    const std::filesystem::path normal = path.lexically_normal();
    if (!normal.empty() && *normal.begin() == StagingName)
        throw std::runtime_error("the entry " + name + " is in the folder kept for unpacking");
    return normal;
}

bool IsLink(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

struct Archive {
    zip_t* zip = nullptr;

    explicit Archive(const std::filesystem::path& file)
    {
        int code = 0;
        // Not ZIP_CHECKCONS: it refuses Zip64 archives written to a pipe, which read correctly. The checks
        // that matter here are made below, in Check and as each entry is read.
        zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
        if (!zip) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const std::string message = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw std::runtime_error(message);
        }
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

// A file of the archive, as it will be written.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    std::filesystem::path path;
    std::int64_t size = 0;
};

// The files of the archive, once the whole directory is seen to be one that can be unpacked within the
// limits: a bomb or a damaged directory is refused before a byte is written.
std::vector<Entry> Check(zip_t* zip, std::int64_t archiveSize)
{
    // A tiny pack may still hold a table of text that packs well.
    const std::int64_t mostInAll = archiveSize * MaxUnpackRatio + (std::int64_t{1} << 20);
    std::vector<Entry> entries;
    std::set<std::filesystem::path> names, folders;
    std::int64_t total = 0, compressed = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw std::runtime_error(ZipError(zip));
        const std::filesystem::path path = EntryPath(stat.name);
        const auto size = static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.size, INT64_MAX / 2));
        compressed += static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.comp_size, INT64_MAX / 2));
        if (compressed > archiveSize)
            throw std::runtime_error("the entries claim more bytes than the pack holds");
        if (!path.has_filename())
            continue;
        if (IsLink(zip, static_cast<zip_uint64_t>(index)))
            throw std::runtime_error("the entry " + std::string(stat.name) + " is a link");
        if (stat.encryption_method != ZIP_EM_NONE)
            throw std::runtime_error("the entry " + std::string(stat.name) + " is encrypted");
        if (!zip_compression_method_supported(stat.comp_method, 0))
            throw std::runtime_error(
                fmt::format("the entry {} is compressed by method {}, which is not read here", stat.name,
                            stat.comp_method));
        if (!names.insert(path).second)
            throw std::runtime_error("the pack holds two entries named " + path.generic_string());
        if (size > MaxEntrySize)
            throw std::runtime_error(fmt::format("the entry {} unpacks to {}, more than the {} an entry may",
                                                 stat.name, Mebibytes(size), Mebibytes(MaxEntrySize)));
        total += size;
        if (total > mostInAll)
            throw std::runtime_error(
                fmt::format("the pack unpacks to more than {}, too much for a pack of {}",
                            Mebibytes(mostInAll), Mebibytes(archiveSize)));
        for (std::filesystem::path folder = path.parent_path(); !folder.empty();
             folder = folder.parent_path())
            folders.insert(folder);
        entries.push_back(
            {.index = static_cast<zip_uint64_t>(index), .name = stat.name, .path = path, .size = size});
    }
    for (const Entry& entry : entries)
        if (folders.contains(entry.path))
            throw std::runtime_error("the pack holds " + entry.path.generic_string() +
                                     " both as a file and as a folder");
    return entries;
}

// Streams the entry to its staged file, no further than the size it declares.
void WriteEntry(zip_t* zip, const Entry& entry, const std::filesystem::path& target,
                const std::string& shownName, const ZipProgressHandler& progress, DiskSync& sync)
{
    std::filesystem::create_directories(target.parent_path());
    // Closed also when the progress handler throws to stop the unpacking.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, entry.index, 0), &zip_fclose);
    if (!file)
        throw std::runtime_error("the entry " + entry.name + " cannot be read: " + ZipError(zip));
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::array<char, ChunkSize> buffer{};
    std::int64_t written = 0;
    std::string failure;
    while (failure.empty()) {
        const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
        if (read < 0)
            failure = "the entry " + entry.name + " is damaged: " + zip_file_strerror(file.get());
        if (read <= 0)
            break;
        if (written + read > entry.size) {
            failure = fmt::format("the entry {} unpacks to more than the {} bytes it declares", entry.name,
                                  entry.size);
            break;
        }
        out.write(buffer.data(), read);
        if (!out)
            failure = "cannot write " + target.string() + ": " + std::strerror(errno);
        written += read;
        progress(shownName, written, entry.size);
    }
    if (zip_fclose(file.release()) != 0 && failure.empty())
        failure = "the entry " + entry.name + " is damaged";
    out.close();
    if (!out && failure.empty())
        failure = "cannot write " + target.string() + ": " + std::strerror(errno);
    if (failure.empty() && written != entry.size)
        failure = "the entry " + entry.name + " is shorter than it says";
    if (!failure.empty())
        throw std::runtime_error(failure);
    sync.Add(target);
}

// Each staged file with its place in the destination.
std::vector<std::pair<std::filesystem::path, std::filesystem::path>>
StagedFiles(const std::filesystem::path& staging, const std::filesystem::path& destination)
{
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files;
    if (!std::filesystem::exists(staging))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(staging))
        if (entry.is_regular_file())
            files.emplace_back(entry.path(), destination / entry.path().lexically_relative(staging));
    return files;
}

// Whether the file can be moved to the target, so that no move is made when one of them would fail.
void CheckPlace(const std::filesystem::path& destination, const std::filesystem::path& target)
{
    std::error_code error;
    if (std::filesystem::is_directory(target, error))
        throw std::runtime_error(target.lexically_relative(destination).generic_string() +
                                 " is a folder of the content, where the pack has a file");
    for (std::filesystem::path folder = target.parent_path();
         folder != destination && folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
            throw std::runtime_error(folder.lexically_relative(destination).generic_string() +
                                     " is a file of the content, where the pack has a folder");
}

// Moves every file still staged into its place, and removes the record of the moves once the folders that
// they went to are on the disk. Run again after a kill, it moves what the kill left.
void MoveStaged(const std::filesystem::path& staging, const std::filesystem::path& destination)
{
    std::set<std::filesystem::path> folders{destination};
    const std::filesystem::path files = staging / StagedName;
    for (const auto& [staged, target] : StagedFiles(files, destination)) {
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::rename(staged, target);
        std::filesystem::path folder = destination;
        for (const std::filesystem::path& part : staged.parent_path().lexically_relative(files))
            if (part != ".")
                folders.insert(folder /= part);
    }
    for (const std::filesystem::path& folder : folders)
        SyncToDisk(folder, true);
    std::filesystem::remove(staging / MovesName);
}

// When it fails as well, it logs why and leaves the moves to the next start.
void DiscardStaging(const std::filesystem::path& destination) noexcept
{
    try {
        ClearStaging(destination);
    } catch (const std::exception& failure) {
        Log::Warning("what the unpacking left beside {} stays: {}", destination.string(), failure.what());
    }
}

} // namespace

std::filesystem::path StagingFolder(const std::filesystem::path& destination)
{
    return destination / StagingName;
}

void ClearStaging(const std::filesystem::path& destination)
{
    const std::filesystem::path staging = StagingFolder(destination);
    if (std::filesystem::exists(staging / MovesName)) {
        Log::Warning("moving the files of an update that stopped halfway into {}", destination.string());
        MoveStaged(staging, destination);
    }
    std::filesystem::remove_all(staging);
}

Staging::Staging(std::filesystem::path destination) : m_destination(std::move(destination))
{
    if (std::error_code error; std::filesystem::exists(StagingFolder(m_destination), error))
        throw std::runtime_error("what an earlier unpacking left in " +
                                 StagingFolder(m_destination).string() + " is still there");
}

Staging::~Staging()
{
    m_sync.Stop();
    if (!m_committed)
        DiscardStaging(m_destination);
}

void Staging::Stage(const std::filesystem::path& zipfilepath, const ZipProgressHandler& progressHandler)
{
    const Archive archive(zipfilepath);
    const std::vector<Entry> entries =
        Check(archive.zip, static_cast<std::int64_t>(std::filesystem::file_size(zipfilepath)));
    const std::string packName = zipfilepath.filename().string();
    const std::filesystem::path staging = StagingFolder(m_destination) / StagedName;
    std::filesystem::create_directories(staging);
    for (const Entry& entry : entries) {
        const std::string shownName = fmt::format("{0}({1})", packName, entry.path.stem().string());
        const std::filesystem::path target = staging / entry.path;
        std::error_code error;
        if (std::filesystem::is_directory(target, error) ||
            (std::filesystem::exists(target.parent_path(), error) &&
             !std::filesystem::is_directory(target.parent_path(), error)))
            throw std::runtime_error("the entry " + entry.name +
                                     " is a file where an earlier pack has a folder, or the other way round");
        WriteEntry(archive.zip, entry, target, shownName, progressHandler, m_sync);
    }
}

void Staging::Commit(bool replace)
{
    const std::filesystem::path staging = StagingFolder(m_destination);
    const std::filesystem::path staged = staging / StagedName;
    // Nothing was staged, so there is nothing to move.
    if (!std::filesystem::exists(staging)) {
        m_committed = true;
        return;
    }
    // The files that stay are removed below, and a sync still to come would not find them.
    m_sync.Wait();
    auto files = StagedFiles(staged, m_destination);
    std::error_code error;
    // What stays is taken out of the staging folder, since everything there is moved.
    const auto kept = std::ranges::remove_if(
        files, [&](const auto& file) { return !replace && std::filesystem::exists(file.second, error); });
    for (const auto& [file, target] : kept)
        std::filesystem::remove(file);
    files.erase(kept.begin(), kept.end());
    for (const auto& [file, target] : files)
        CheckPlace(m_destination, target);
    // Once the record is on the disk, with every file that it moves and their names, a kill or a power cut
    // among the moves is finished by the next start; before it, the content is untouched.
    m_sync.Add(staging, true);
    if (std::filesystem::exists(staged)) {
        m_sync.Add(staged, true);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(staged))
            if (entry.is_directory())
                m_sync.Add(entry.path(), true);
    }
    m_sync.Wait();
    WriteFileAtomically(staging / MovesName, fmt::format("{} files\n", files.size()));
    SyncToDisk(staging, true);
    MoveStaged(staging, m_destination);
    std::filesystem::remove_all(staging);
    m_committed = true;
}

bool UnZipDir(const std::filesystem::path& zipfilepath, const std::string& unzippath,
              const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler,
              const ZipErrorHandler& errorHandler, bool replace)
{
    try {
        Staging staging(unzippath);
        staging.Stage(zipfilepath, progressHandler);
        staging.Commit(replace);
    } catch (const std::exception& failure) {
        const std::string message =
            fmt::format("unpacking {} failed: {}", zipfilepath.filename().string(), failure.what());
        Log::Error(message);
        errorHandler(message);
        return false;
    }
    completeHandler();
    return true;
}

void ZipFileDirectory(const std::filesystem::path& strDirectory, const std::filesystem::path& zipedFile,
                      const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler)
{
    int code = 0;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(zipedFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code), &zip_discard);
    if (!archive)
        throw std::runtime_error("cannot make " + zipedFile.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(strDirectory))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::ranges::sort(files);
    std::int64_t done = 0;
    for (const std::filesystem::path& file : files) {
        std::string name = file.lexically_relative(strDirectory).generic_string();
        std::ranges::replace(name, '/', '\\');
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (!source ||
            zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            throw std::runtime_error("cannot pack " + file.string() + ": " + ZipError(archive.get()));
        }
        progressHandler(name, ++done, static_cast<std::int64_t>(files.size()));
    }
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error("cannot write " + zipedFile.string() + ": " + ZipError(archive.get()));
    static_cast<void>(archive.release());
    completeHandler();
}

std::int64_t GetFileCRC(const std::filesystem::path& filename,
                        const std::function<void(std::int64_t read)>& progress)
{
    std::ifstream in(filename, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + filename.string());
    uLong crc = crc32(0, nullptr, 0);
    std::array<char, 64 * 1024> buffer{};
    std::int64_t read = 0;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(in.gcount()));
        read += in.gcount();
        if (progress)
            progress(read);
    }
    return static_cast<std::int64_t>(crc);
}

} // namespace client::ZipTools
