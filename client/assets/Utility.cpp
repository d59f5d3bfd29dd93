#include "client/assets/Utility.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace client::Utility {
namespace {

std::string PathBelow(const std::filesystem::path& base, std::string_view assetBundleName)
{
    return fmt::format("{0}/{1}/{2}", base.string(), PlatformName(), assetBundleName);
}

} // namespace

std::string GetPlatformForAssetBundles(Platform platform)
{
    return std::string(PlatformFolder(platform));
}

std::string PlatformName()
{
    return GetPlatformForAssetBundles(Device::Info().platform);
}

std::string PersistentDataPath()
{
    return Device::Info().dataFolder.string();
}

std::string StreamingAsset()
{
    return Device::Info().contentFolder.string() + '/';
}

std::string GetAssetBundleDiskPath(std::string_view assetBundleName)
{
    return GetAssetBundleLPDiskPath(assetBundleName, true);
}

std::string GetAssetBundleLPDiskPath(std::string_view assetBundleName, bool sync)
{
    const std::string downloaded = PathBelow(Device::Info().dataFolder, assetBundleName);
    if (std::error_code error; std::filesystem::is_regular_file(downloaded, error))
        return sync ? downloaded : "file://" + downloaded;
    return PathBelow(Device::Info().contentFolder, assetBundleName);
}

bool SetAsideDownloaded(std::string_view assetBundleName)
{
    const std::filesystem::path downloaded = PathBelow(Device::Info().dataFolder, assetBundleName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(downloaded, error))
        return false;
    std::filesystem::path aside = downloaded;
    aside += ".damaged";
    std::filesystem::rename(downloaded, aside, error);
    if (error && !std::filesystem::remove(downloaded, error))
        Log::Error("{} cannot be read, nor moved aside: {}", downloaded.string(), error.message());
    else
        Log::Error(
            "{} cannot be read, so the installed bundle takes its place until an update brings it again",
            downloaded.string());
    return true;
}

void DeleteDir(const std::filesystem::path& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry);
}

} // namespace client::Utility
