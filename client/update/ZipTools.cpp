#include "client/update/ZipTools.h"

#include "engine/base/Log.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace client::ZipTools {
namespace {

constexpr std::size_t ChunkSize = 1024;

struct Archive {
    zip_t* zip = nullptr;
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

std::string ZipError(zip_t* zip)
{
    return zip_strerror(zip);
}

// The entry's name as a path below the destination, or a reason to refuse it.
std::filesystem::path EntryPath(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    const std::filesystem::path path(name);
    if (path.has_root_path() || name.find(':') != std::string::npos)
        throw std::runtime_error("the entry " + name + " is an absolute path");
    for (const std::filesystem::path& part : path)
        if (part == "..")
            throw std::runtime_error("the entry " + name + " climbs out of the destination");
    return path.lexically_normal();
}

bool IsLink(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Writes the entry beside its target and renames it into place, so that a failure leaves the old file.
void WriteEntry(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat, const std::filesystem::path& target,
                const std::string& shownName, const ZipProgressHandler& progress)
{
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::path part = target;
    part += ".unpacking";
    struct PartFile {
        std::filesystem::path path;
        bool keep = false;
        ~PartFile()
        {
            std::error_code ignored;
            if (!keep)
                std::filesystem::remove(path, ignored);
        }
    } guard{part};

    zip_file_t* entry = zip_fopen_index(zip, index, 0);
    if (!entry)
        throw std::runtime_error(ZipError(zip));
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    std::array<char, ChunkSize> buffer{};
    std::int64_t written = 0;
    std::string failure;
    while (failure.empty()) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), buffer.size());
        if (read < 0)
            failure = zip_file_strerror(entry);
        if (read <= 0)
            break;
        out.write(buffer.data(), read);
        if (!out)
            failure = "cannot write " + part.string() + ": " + std::strerror(errno);
        written += read;
        progress(shownName, written, static_cast<std::int64_t>(stat.size));
    }
    if (zip_fclose(entry) != 0 && failure.empty())
        failure = "the entry " + std::string(stat.name) + " is damaged";
    out.close();
    if (!out && failure.empty())
        failure = "cannot write " + part.string() + ": " + std::strerror(errno);
    if (failure.empty() && written != static_cast<std::int64_t>(stat.size))
        failure = "the entry " + std::string(stat.name) + " is shorter than it says";
    if (!failure.empty())
        throw std::runtime_error(failure);
    std::filesystem::rename(part, target);
    guard.keep = true;
}

void UnZip(const std::filesystem::path& zipfilepath, const std::filesystem::path& destination,
           const ZipProgressHandler& progressHandler, bool replace)
{
    int code = 0;
    Archive archive{zip_open(zipfilepath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)};
    if (!archive.zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }
    const std::string packName = zipfilepath.filename().string();
    if (!destination.empty())
        std::filesystem::create_directories(destination);

    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.zip, index, 0, &stat) != 0)
            throw std::runtime_error(ZipError(archive.zip));
        const std::filesystem::path name = EntryPath(stat.name);
        if (!name.has_filename())
            continue;
        if (IsLink(archive.zip, index))
            throw std::runtime_error("the entry " + std::string(stat.name) + " is a link");
        const std::filesystem::path target = destination / name;
        if (!replace && std::filesystem::exists(target))
            continue;
        const std::string shownName = fmt::format("{0}({1})", packName, name.stem().string());
        WriteEntry(archive.zip, index, stat, target, shownName, progressHandler);
    }
}

} // namespace

bool UnZipDir(const std::filesystem::path& zipfilepath, const std::string& unzippath,
              const ZipProgressHandler& progressHandler, const ZipCompleteHandler& completeHandler,
              const ZipErrorHandler& errorHandler, bool replace)
{
    try {
        UnZip(zipfilepath, unzippath, progressHandler, replace);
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
    Archive archive{zip_open(zipedFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code)};
    if (!archive.zip)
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
        zip_source_t* source = zip_source_file(archive.zip, file.c_str(), 0, -1);
        if (!source ||
            zip_file_add(archive.zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            throw std::runtime_error("cannot pack " + file.string() + ": " + ZipError(archive.zip));
        }
        progressHandler(name, ++done, static_cast<std::int64_t>(files.size()));
    }
    if (zip_close(archive.zip) != 0)
        throw std::runtime_error("cannot write " + zipedFile.string() + ": " + ZipError(archive.zip));
    archive.zip = nullptr;
    completeHandler();
}

std::int64_t GetFileCRC(const std::filesystem::path& filename)
{
    std::ifstream in(filename, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + filename.string());
    uLong crc = crc32(0, nullptr, 0);
    std::array<char, 64 * 1024> buffer{};
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(in.gcount()));
    return static_cast<std::int64_t>(crc);
}

} // namespace client::ZipTools
