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
    // Persistent storage.
    std::filesystem::path dataFolder;
    // The installation's read-only content.
    std::filesystem::path contentFolder;
    std::function<Reachability()> reachability = [] { return Reachability::LocalArea; };

    // This machine, with the folders of the application of that name.
    static DeviceInfo Detect(std::string_view application);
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
