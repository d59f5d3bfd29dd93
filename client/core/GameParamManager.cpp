/*
 * Passes each preference straight to the engine's Settings under the key names from the header,
 * and turns the remaining calls into events on GameEventManager. No value is cached here, so a
 * getter asks Settings again every time.
 */
#include "client/core/GameParamManager.h"

#include "client/core/GameEventManager.h"
#include "engine/host/Settings.h"

namespace client {
namespace {

constexpr float DefaultSensitivity = 1;
constexpr float DefaultCameraDis = 0.5f;

} // namespace

LanguageType GameParamManager::GetLanguageType()
{
    return static_cast<LanguageType>(Settings::GetInt(languageKey));
}

void GameParamManager::SetLanguage(LanguageType type)
{
    // The number of the enumerator is what gets stored, so reordering LanguageType would change
    // the meaning of settings already saved.
    Settings::SetInt(languageKey, static_cast<int>(type));
}

float GameParamManager::GetSensitivity()
{
    return Settings::GetFloat(sensitivity, DefaultSensitivity);
}

void GameParamManager::SetSensitivity(float value)
{
    Settings::SetFloat(sensitivity, value);
    // Raised after the store, so a handler that calls GetSensitivity reads the new value.
    GameEventManager::RaiseEvent(GameEventTypes::SetSensivity);
}

float GameParamManager::GetCameraDis()
{
    return Settings::GetFloat(CameraDis, DefaultCameraDis);
}

void GameParamManager::SetCameraDis(float value)
{
    Settings::SetFloat(CameraDis, value);
}

void GameParamManager::SetOpenNum(int value)
{
    Settings::SetInt(openSelectModeNum, value);
}

// SetOpenNum(0) makes this true, and any other number, such as 1, makes it false.
bool GameParamManager::IsAutoOpenGuidePanel()
{
    return Settings::GetInt(openSelectModeNum) == 0;
}

void GameParamManager::ShowClientSystemMessage(std::string_view msg)
{
    GameEventManager::RaiseEvent(GameEventTypes::ClientCustomSystemMessage, msg);
}

void GameParamManager::ShowClientCombatSystemMessage(CustomParam& param)
{
    GameEventManager::RaiseEvent(GameEventTypes::ClientCombatSceneHint, param);
}

void GameParamManager::CancelHook()
{
    GameEventManager::RaiseEvent(GameEventTypes::CancelHook);
}

} // namespace client
