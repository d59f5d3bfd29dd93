/*
 * Picks the logo's picture from a language, taken either from the device and compared by name or
 * from the stored setting and compared by number.
 */
#include "client/ui/lobby/Logo.h"

#include "client/core/GameParamManager.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"

namespace client {

std::string GetSystemLanguage()
{
    return std::string(LanguageName(Device::Info().language));
}

std::string LogoName(bool byDevice)
{
    if (byDevice) {
        const std::string language = GetSystemLanguage();
        // The match is exact, so another spelling such as "zh-Hant" ends up with 2logo.
        if (language == "zh-Hans" || language == "zh-Hans-CN" || language == "Chinese")
            return "1logo";
        return language == "Japanese" ? "3logo" : "2logo";
    }
    const int chosen = Settings::GetInt(GameParamManager::languageKey);
    // 0 gives 1logo, 2 gives 3logo, and 1 or a number outside that range gives 2logo.
    return chosen == 0 ? "1logo" : chosen == 2 ? "3logo" : "2logo";
}

} // namespace client
