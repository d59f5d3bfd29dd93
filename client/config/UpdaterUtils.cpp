/*
 * Supplies the updater's paths, platform name and version checks, mostly by passing on to Device,
 * GameConvert and Utility.
 */
#include "client/config/UpdaterUtils.h"

#include "client/assets/Utility.h"
#include "client/core/GameConvert.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"

namespace client::UpdaterUtils {

std::string streamingAsset()
{
    return "jar:File://" + Device::Info().contentFolder.string() + "!/assets/";
}

std::string persistentDataPath()
{
    // Joining an empty path adds the trailing separator, which lets callers append a file name
    // directly.
    return (Device::Info().dataFolder / "").string();
}

std::string OS()
{
    switch (Device::Info().platform) {
    case Platform::IPhone: return "iOS";
    case Platform::Android: return "Android";
    default: return "Windows";
    }
}

std::string persistentDataPathAndPlatform()
{
    // Unlike persistentDataPath, this has no separator at the end.
    return persistentDataPath() + OS();
}

int IntConvert(std::string_view value)
{
    return GameConvert::IntConvert(value);
}

std::int64_t LongConvert(std::string_view value)
{
    return GameConvert::LongConvert(value);
}

std::string ApplicationVersion()
{
    return HIDESEEK_VERSION;
}

std::optional<std::vector<int>> ParseVersion(std::string_view text)
{
    std::vector<int> version;
    for (const std::string& part : Split(text, '.')) {
        // -1 marks a part that is no number, so "1.x" is refused just as a negative part is.
        // "1.2.3" gives {1, 2, 3}, and a lone "5" fails the count below.
        version.push_back(ParseNumber<int>(part).value_or(-1));
        if (version.back() < 0)
            return std::nullopt;
    }
    if (version.size() < 2 || version.size() > 4)
        return std::nullopt;
    return version;
}

bool CompAppVersion(std::string_view a, std::string_view b)
{
    std::vector<std::string> left = Split(a, '.');
    std::vector<std::string> right = Split(b, '.');
    const std::size_t count = std::max(left.size(), right.size());
    left.resize(count);
    right.resize(count);
    // The first difference decides, by number and not by text: 1.2 against 1.10 compares 2 with 10
    // and gives true. "1" is padded to match "1.0", and equal versions give true.
    for (std::size_t i = 0; i < count; ++i)
        if (IntConvert(left[i]) != IntConvert(right[i]))
            return IntConvert(left[i]) < IntConvert(right[i]);
    return true;
}

void DeleteDir(const std::filesystem::path& dir)
{
    Utility::DeleteDir(dir);
}

} // namespace client::UpdaterUtils
