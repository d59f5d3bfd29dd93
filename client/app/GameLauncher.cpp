/*
 * Brings the client up in two stages. Enabling the launcher creates the asset and panel managers,
 * starts the configuration tables and opens the loading panel. OnFrame then waits until the tables
 * report that they are done, and creates the remaining managers in a single call. m_activated and
 * launcherFinish keep each stage to one run. The target frame rate is 60 during the first stage
 * and is set to 30 near the end of the second.
 */
#include "client/app/GameLauncher.h"

#include "client/app/StateControllerManager.h"
#include "client/assets/AssetLoadManager.h"
#include "client/assets/IconManager.h"
#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameParamManager.h"
#include "client/core/InputManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/fx/UIEffectManager.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/DisconnectedManager.h"
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/BackstageManager.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/guide/GuideManager.h"
#include "client/ui/lobby/SettingPanel.h"
#include "client/ui/social/ChatModuleManager.h"
#include "client/update/GameUpdater.h"
#include "client/world/EntityManager.h"
#include "client/world/PathFindingManager.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void GameLauncher::Describe(TypeBuilder<GameLauncher>& type)
{
    type.Field("SyncInterval", &GameLauncher::SyncInterval).Field("gameUpdater", &GameLauncher::gameUpdater);
}

int GameLauncher::LanguageOf(SystemLanguage language)
{
    return static_cast<int>(LanguageOfDevice(language));
}

// Runs once: the object may be deactivated and activated again, the start-up not.
void GameLauncher::OnEnabled()
{
    // The exchange sets the flag and returns its old value, so the first call passes and a later
    // one returns here.
    if (std::exchange(m_activated, true))
        return;
    Window::Get().SetTargetFrameRate(60);
    if (gameUpdater)
        m_logConfig = gameUpdater->LogConfig();
    else
        Log::Error("the launcher has no updater to take the texts of its loading line from");
    // Has to come before OpenPanel below, which relies on the panel manager created in it.
    InitGame();
    try {
        ConfigManager::CreateInstanceOrThrow();
    } catch (const std::exception& error) {
        Log::Error("加载configMnager失败{}", error.what());
    }
    PanelManager::OpenPanel("LoadingPanel", UILAYER::HIGH, 2, m_logConfig["10008"]);
    // A failure here is only logged. If reading the language throws, SetInt is not reached and the
    // setting keeps its earlier value; otherwise each start overwrites it with the device's
    // language.
    try {
        const SystemLanguage language = Device::Info().language;
        Log::Info("系统语言:{}", LanguageName(language));
        Settings::SetInt(GameParamManager::languageKey, LanguageOf(language));
    } catch (const std::exception& error) {
        Log::Error("获取当前语言出错{}", error.what());
    }
}

void GameLauncher::InitGame()
{
    // The asset manager goes first: its InitManager loads the manifest that tells which
    // dependencies later bundle loads need.
    AssetLoadManager::CreateInstance();
    PanelManager::CreateInstance();
}

void GameLauncher::OnFrame()
{
    if (!ConfigManager::isDone() || launcherFinish)
        return;
    // Set before the call, so DoNext cannot be entered a second time.
    launcherFinish = true;
    DoNext();
}

// The order of creation is the order in which the managers register with the bus and the server.
void GameLauncher::DoNext()
{
    InputManager::CreateInstance();
    NetworkManager::CreateInstance();
    NetworkManager::InstSocket(SyncInterval);
    KzNetObjectManager::CreateInstance();
    SceneManager::CreateInstance();
    EntityDefaultPropManager::CreateInstance();
    GameEventManager::CreateInstance();
    EntityManager::CreateInstance();
    PlatformManager::CreateInstance();
    // Needs GameEventManager and SceneManager from above, because its InitManager registers events
    // with the one and hands callbacks to the other. Its first state is entered only on its first
    // frame, when the managers made below exist as well; LoginState::Enter, for one, uses
    // ChatModuleManager.
    StateControllerManager::CreateInstance();
    IconManager::CreateInstance();
    RenderTextureManager::CreateInstance();
    AudioManager::CreateInstance();
    ChatModuleManager::CreateInstance();
    EffectManager::CreateInstance();
    UIEffectManager::CreateInstance();
    PathFindingManager::CreateInstance();
    ServerTimeManager::CreateInstance();
    DisconnectedManager::CreateInstance();
    GameParamManager::CreateInstance();
    GuideManager::CreateInstance();
    BackstageManager::CreateInstance();
    Window::Get().SetTargetFrameRate(30);
    Window::Get().SetScreenSleep(false);
    SettingPanel::ApplyStoredQuality();
    TapTapManager::CreateInstance();
    AntiAddictionManager::CreateInstance();
    ADVManager::CreateInstance();
}

} // namespace client
