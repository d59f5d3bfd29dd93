/*
 * Finds out what the game may know of its machine and which folders it keeps its files in. Detect
 * reads the locale and folder variables through a function the caller can replace, and stores the
 * network probe itself, not its answer, so reachability is looked up afresh at each call. The
 * tables are indexed by the header's enums, so a new enumerator needs its row at the same place.
 * Id works through Settings, so that service must exist first.
 */
#include "engine/host/Device.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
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

// The code is the lower-case language part of a locale. The two written forms of Chinese have
// none, since LanguageOfLocale tells them apart before it searches the table.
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
std::string Environment(std::initializer_list<const char*> names,
                        const DeviceInfo::Variables& variables = &DeviceInfo::SystemVariable)
{
    // A variable set to nothing counts as unset, so with an empty LC_ALL the next name decides.
    for (const char* name : names)
        if (std::string value = variables(name); !value.empty())
            return value;
    return {};
}

// A base folder of the desktop's, ignored when it is not absolute.
std::filesystem::path DesktopFolder(const char* variable, const char* fallback,
                                    const DeviceInfo::Variables& variables)
{
    std::filesystem::path folder = variables(variable);
    return folder.is_absolute() ? folder : std::filesystem::path(variables("HOME")) / fallback;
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
        // An interface can be listed without an address, so the pointer is checked before the
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Running and not loopback: the mask keeps both bits, and only the first may be set.
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // The maximum relies on the order None, CarrierData, LocalArea, so a wired or Wi-Fi link
        // wins over a modem that is up too.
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
    // The encoding and modifier are cut off first, and both separators become one: "pt-BR.UTF-8"
    // turns into "pt_br" and then "pt" and "br".
    const std::vector<std::string> parts =
        Split(ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_"), '_');
    // Chinese is settled by its second part: "zh_CN" and "zh_Hans_HK" are simplified, "zh_TW"
    // traditional. A bare "zh" goes on to the table and gives Chinese.
    if (parts[0] == "zh" && parts.size() > 1) {
        const bool simplified = parts[1] == "cn" || parts[1] == "sg" || parts[1] == "hans";
        return simplified ? SystemLanguage::ChineseSimplified : SystemLanguage::ChineseTraditional;
    }
    const auto found = std::ranges::find(Languages, parts[0], &Language::code);
    return found == std::end(Languages) ? SystemLanguage::Other
                                        : static_cast<SystemLanguage>(found - Languages);
}

std::string DeviceInfo::SystemVariable(const char* name)
{
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

DeviceInfo DeviceInfo::Detect(std::string_view application, const Variables& variables)
{
    utsname system{};
    uname(&system);
    // The first locale variable with a value wins, in the order POSIX gives them. The processor
    // count may come back as 0 for unknown, hence the minimum of 1. An executable at
    // /opt/game/bin/run has its content in /opt/game/share under the application's name.
    return {
        .language = LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}, variables)),
        .processorCount = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u)),
        .model = fmt::format("{} {}", system.sysname, system.machine),
        .dataFolder = DesktopFolder("XDG_DATA_HOME", ".local/share", variables) / application,
        .settingsFolder = DesktopFolder("XDG_CONFIG_HOME", ".config", variables) / application,
        .logFolder = DesktopFolder("XDG_STATE_HOME", ".local/state", variables) / application,
        .contentFolder = ExecutablePath().parent_path().parent_path() / "share" / application,
        .reachability = &DetectReachability,
    };
}

void DeviceInfo::KeepAllIn(const std::filesystem::path& folder)
{
    // The content folder stays as it was, since it belongs to the installation.
    dataFolder = settingsFolder = logFolder = folder;
}

std::filesystem::path DeviceInfo::SettingsFolder() const
{
    return settingsFolder.empty() ? dataFolder : settingsFolder;
}

std::filesystem::path DeviceInfo::LogFolder() const
{
    return logFolder.empty() ? dataFolder : logFolder;
}

void DeviceInfo::MoveOldSettings(std::string_view fileName) const
{
    const std::filesystem::path old = dataFolder / fileName, file = SettingsFolder() / fileName;
    std::error_code error;
    // The two paths are equal when settings live in the data folder. A file already at the new
    // place is never overwritten.
    if (old == file || !std::filesystem::is_regular_file(old, error) || std::filesystem::exists(file, error))
        return;
    std::filesystem::create_directories(file.parent_path(), error);
    // This sets the error anew, so a folder that could not be created shows up here as a failed
    // rename. The old file is removed only after a copy has succeeded.
    std::filesystem::rename(old, file, error);
    // Another file system, perhaps.
    if (error && std::filesystem::copy_file(old, file, error))
        std::filesystem::remove(old, error);
    if (error)
        Log::Warning("the settings could not move from {} to {}: {}", old.string(), file.string(),
                     error.message());
}

std::string Device::Id()
{
    constexpr std::string_view key = "deviceId";
    // Each number is padded with zeros to 16 hex digits, so a small one does not shorten the id.
    // Removing the setting leads to a new id at the next call.
    if (Settings::GetString(key).empty())
        Settings::SetString(key, fmt::format("{:016x}{:016x}", Random::Entropy(), Random::Entropy()));
    return Settings::GetString(key);
}

} // namespace engine
