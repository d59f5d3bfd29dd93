#include "engine/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, Durability durability)
{
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    const std::string temporary = file.string() + ".tmp";

    std::FILE* stream = std::fopen(temporary.c_str(), "wbe");
    bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                   std::fflush(stream) == 0 &&
                   (durability == Durability::Cached || fsync(fileno(stream)) == 0);
    if (stream)
        written &= std::fclose(stream) == 0;
    if (written && std::rename(temporary.c_str(), file.c_str()) == 0)
        return;

    const int reason = errno;
    std::remove(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

bool IsContainedPath(std::string_view name)
{
    // A backslash separates on other platforms, and the system would cut the name at a zero byte.
    std::string portable(name);
    std::ranges::replace(portable, '\\', '/');
    const fs::path path(portable);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

fs::path ExecutablePath()
{
    return fs::read_symlink("/proc/self/exe");
}

} // namespace engine
