#include "client/update/ZipTools.h"
#include "engine/base/Files.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace client;
namespace fs = std::filesystem;

namespace {

// Beside the content of an installation: a file that no pack may change, and the folder packs unpack into.
struct Place {
    fs::path root = fs::temp_directory_path() / ("hideseek-zipfuzz-" + std::to_string(::getpid()));
    fs::path pack = root / "pack.zip";
    fs::path content = root / "content";
    Place()
    {
        fs::remove_all(root);
        WriteFileAtomically(root / "outside.txt", "outside", Durability::Cached);
    }
    ~Place() { fs::remove_all(root); }
};

// Everything below the folder, each file with its bytes.
std::string Listing(const fs::path& folder)
{
    std::string listing;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        listing += entry.path().string() + "=" + ReadFile(entry.path()).value_or("") + "\n";
    return listing;
}

} // namespace

// The input is unpacked as a pack over installed content: it installs, or fails and leaves the content and
// everything around it as they were. Nothing it holds reaches beyond its folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Place place;
    fs::remove_all(place.content);
    WriteFileAtomically(place.content / "Linux/installed.bundle", "installed", Durability::Cached);
    WriteFileAtomically(place.pack, std::string_view(reinterpret_cast<const char*>(data), size),
                        Durability::Cached);
    const std::string before = Listing(place.root);

    bool failed = false;
    const bool completed = ZipTools::UnZipDir(
        place.pack, place.content.string(), [](const std::string&, std::int64_t, std::int64_t) {}, [] {},
        [&failed](const std::string&) { failed = true; }, true);
    if (completed == failed || fs::exists(ZipTools::StagingFolder(place.content)))
        std::abort();
    if (!completed && Listing(place.root) != before)
        std::abort();
    if (ReadFile(place.root / "outside.txt") != "outside")
        std::abort();
    for (const auto& entry : fs::recursive_directory_iterator(place.root))
        if (entry.is_symlink())
            std::abort();
    return 0;
}
