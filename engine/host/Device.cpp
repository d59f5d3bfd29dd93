#include "engine/host/Device.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/host/Settings.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace engine {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;
};

// In the order of SystemLanguage.
constexpr Language Languages[] = {
    {"Other"},
    {"Arabic", "ar"},
    {"Chinese", "zh"},
    {"ChineseSimplified"},
    {"ChineseTraditional"},
    {"English", "en"},
    {"French", "fr"},
    {"German", "de"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Portuguese", "pt"},
    {"Russian", "ru"},
    {"Spanish", "es"},
    {"Thai", "th"},
    {"Vietnamese", "vi"},
};

// The first of the variables that is set.
std::string Environment(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

// Mobile modems are the interfaces named "ww...".
Reachability DetectReachability()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    Reachability best = Reachability::None;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        if (isUp && (family == AF_INET || family == AF_INET6))
            best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalArea);
    }
    return best;
}

} // namespace

std::string_view PlatformFolder(Platform platform)
{
    constexpr std::string_view folders[] = {"Linux", "Android", "iOS", "OSX", "Windows", "WebGL", ""};
    return folders[static_cast<int>(platform)];
}

std::string_view LanguageName(SystemLanguage language)
{
    return Languages[static_cast<int>(language)].name;
}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    const std::vector<std::string> parts =
        Split(ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_"), '_');
    if (parts[0] == "zh" && parts.size() > 1) {
        const bool simplified = parts[1] == "cn" || parts[1] == "sg" || parts[1] == "hans";
        return simplified ? SystemLanguage::ChineseSimplified : SystemLanguage::ChineseTraditional;
    }
    const auto found = std::ranges::find(Languages, parts[0], &Language::code);
    return found == std::end(Languages) ? SystemLanguage::Other
                                        : static_cast<SystemLanguage>(found - Languages);
}

DeviceInfo DeviceInfo::Detect(std::string_view application)
{
    utsname system{};
    uname(&system);
    std::filesystem::path dataHome = Environment({"XDG_DATA_HOME"});
    if (!dataHome.is_absolute())
        dataHome = std::filesystem::path(Environment({"HOME"})) / ".local/share";
    return {
        .language = LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"})),
        .processorCount = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u)),
        .model = fmt::format("{} {}", system.sysname, system.machine),
        .dataFolder = dataHome / application,
        .contentFolder = ExecutablePath().parent_path().parent_path() / "share" / application,
        .reachability = &DetectReachability,
    };
}

std::string Device::Id()
{
    constexpr std::string_view key = "deviceId";
    if (Settings::GetString(key).empty())
        Settings::SetString(key, fmt::format("{:016x}{:016x}", Random::Entropy(), Random::Entropy()));
    return Settings::GetString(key);
}

} // namespace engine
