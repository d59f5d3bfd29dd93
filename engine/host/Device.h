#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class Platform { Linux, Android, IPhone, MacOS, Windows, Web, Other };

// The name of the folder that holds a platform's bundles; empty for Other.
std::string_view PlatformFolder(Platform platform);

enum class SystemLanguage {
    Other,
    Arabic,
    // With neither script nor region given.
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

std::string_view LanguageName(SystemLanguage language);
// From a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

enum class Reachability { None, CarrierData, LocalArea };

// What the game may know of the machine. Tests fill it in themselves.
struct DeviceInfo {
    Platform platform = Platform::Linux;
    SystemLanguage language = SystemLanguage::English;
    int processorCount = 1;
    std::string model;
    // Persistent storage: what is downloaded and unpacked.
    std::filesystem::path dataFolder;
    // The settings, and the log with the last run's beside it. Empty for the data folder.
    std::filesystem::path settingsFolder, logFolder;
    // The installation's read-only content.
    std::filesystem::path contentFolder;
    std::function<Reachability()> reachability = [] { return Reachability::LocalArea; };

    // Gives an environment variable's value, empty when it is unset.
    using Variables = std::function<std::string(const char* name)>;
    static std::string SystemVariable(const char* name);

    // This machine, with the desktop's folders of the application of that name: $XDG_CONFIG_HOME,
    // $XDG_DATA_HOME and $XDG_STATE_HOME, or where those are unset or not absolute, ~/.config, ~/.local/share
    // and ~/.local/state.
    static DeviceInfo Detect(std::string_view application, const Variables& variables = &SystemVariable);
    // Everything in that one folder, as a test or a portable installation wants.
    void KeepAllIn(const std::filesystem::path& folder);
    std::filesystem::path SettingsFolder() const;
    std::filesystem::path LogFolder() const;
    // A settings file that earlier versions kept in the data folder moves to the settings folder, unless that
    // has one already. Logs what it could not move.
    void MoveOldSettings(std::string_view fileName) const;
};

class Device : public Service<Device> {
public:
    explicit Device(DeviceInfo info) : m_info(std::move(info)) {}

    static const DeviceInfo& Info() { return Get().m_info; }
    // Random, made at first use and kept with the settings.
    static std::string Id();

private:
    DeviceInfo m_info;
};

} // namespace engine
