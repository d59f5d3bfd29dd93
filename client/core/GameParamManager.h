#pragma once

#include "client/core/CustomParam.h"
#include "client/core/LanguageType.h"
#include "client/core/ManagerTemplate.h"

#include <string_view>

namespace client {

// The player's stored preferences, two flags of the front screens, and shortcuts to three bus events.
class GameParamManager final : public ManagerTemplate<GameParamManager> {
public:
    static constexpr std::string_view languageKey = "LangUage";
    static constexpr std::string_view sensitivity = "Sensitivity";
    static constexpr std::string_view openSelectModeNum = "openSelectModeNum";
    static constexpr std::string_view CameraDis = "CameraDis";

    static LanguageType GetLanguageType();
    static void SetLanguage(LanguageType type);

    static float GetSensitivity();
    // Stores the value, then raises SetSensivity.
    static void SetSensitivity(float value);

    static float GetCameraDis();
    static void SetCameraDis(float value);

    static void SetOpenNum(int value);
    static bool IsAutoOpenGuidePanel();

    static void ShowClientSystemMessage(std::string_view msg);
    static void ShowClientCombatSystemMessage(CustomParam& param);
    static void CancelHook();

    // The lobby has yet to show its notice board.
    static bool IsHobbyPanelBoard() { return Self().m_IsHobbyPanelBoard; }
    static void SetIsHobbyPanelBoard(bool value) { Self().m_IsHobbyPanelBoard = value; }
    // The logo still follows the device's language, not the stored one.
    static bool IsLoadingLanguage() { return Self().m_IsLoadingLanguage; }
    static void SetIsLoadingLanguage(bool value) { Self().m_IsLoadingLanguage = value; }

private:
    void InitManager() override {}

    bool m_IsHobbyPanelBoard = true;
    bool m_IsLoadingLanguage = true;
};

} // namespace client
