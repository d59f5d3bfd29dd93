/*
 * Loads the stored settings into the controls, and applies and stores what the player changes.
 * Init fills the controls, OnStart picks the rows for where the panel was opened from, and
 * Register ties the sliders and the drop-down to their callbacks. Settings holds the shared state:
 * the quality and language methods write a value there first and then read it back to apply or
 * show it. The exits at the end tell the server, quit the engine or drop the account.
 */
#include "client/ui/lobby/SettingPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameParamManager.h"
#include "client/fx/AudioManager.h"
#include "client/net/DisconnectedManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/platform/AdvertGate.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

namespace client {

void SettingPanel::Describe(TypeBuilder<SettingPanel>& type)
{
    HIDESEEK_HANDLERS(type, ToggleClick, SelectLangUageClick, CloseClick, ExitClick, ExitSceneClick,
                      QuitClick, SwitchaccountClick, SwivcthZHClick);
}

void SettingPanel::Init()
{
    // The second argument is the value used while nothing has been stored yet.
    SetSlider(m_manifest.bgm, Settings::GetFloat(musicVolume, 0.8F));
    SetSlider(m_manifest.voice, Settings::GetFloat(voiceVolume, 1.0F));
    // Must start equal to the slider, because CameraDisCallBack sends the camera the difference
    // from it.
    last_value = Settings::GetFloat(camdis, 0.5F);
    SetSlider(m_manifest.camera, last_value);
    if (m_manifest.senslider) {
        // The range goes in before the value, so that the value is set against 0 to 2; the
        // fallback of 1 is the middle.
        m_manifest.senslider->SetRange(0, 2);
        m_manifest.senslider->SetValueSilently(Settings::GetFloat(sensitivity, 1.0F));
    }
    ShowQuality();
    if (const Handle<LanguageSelectCfgLoader> languages = ConfigManager::Get<LanguageSelectCfgLoader>())
        languageList = languages->GetAll();
    SetOptionData();
    InitLangUageSelect();
    // The list starts with no rows because its row handler is set only on the next line; OnStart
    // gives it the real count.
    m_manifest.languageview->Resume(0);
    m_manifest.languageview->SetItemShowHandler(this, &SettingPanel::LangUageItem);
}

void SettingPanel::ShowQuality()
{
    const int level = Settings::GetInt(qualityKey, 2);
    SetQuality(level);
    SetSelect(level);
    if (select)
        select->DoSelect();
}

void SettingPanel::ApplyStoredQuality()
{
    // Reads the stored level instead of taking one, so it works with no panel open. The clamp
    // keeps the cast inside the three levels: a stored 7 becomes 2, and -1 becomes 0.
    Graphics::Get().SetQuality(static_cast<Quality>(std::clamp(Settings::GetInt(qualityKey, 2), 0, 2)));
}

void SettingPanel::SetQuality(int level)
{
    // Stored first, since ApplyStoredQuality takes the level from Settings.
    Settings::SetInt(qualityKey, std::clamp(level, 0, 2));
    ApplyStoredQuality();
}

void SettingPanel::SetSelect(int level)
{
    // Any level other than 0 or 1 selects the high button.
    select = level == 0 ? m_manifest.low : level == 1 ? m_manifest.mid : m_manifest.high;
    if (level == 2)
        Window::Get().SetTargetFrameRate(60);
    if (m_manifest.group && select)
        m_manifest.group->SelectTrigger(*select);
}

void SettingPanel::SetOptionData()
{
    if (!m_manifest.langselect)
        return;
    // Without the text table the options show the bare keys. They keep the order of langType, so
    // the index that the drop-down reports is the number stored for the language.
    const Handle<LanguageChangeCfgLoader> texts = ConfigManager::Get<LanguageChangeCfgLoader>();
    std::vector<std::string> options;
    for (const std::string_view key : langType)
        options.push_back(texts ? texts->GetLanguage(key, GameParamManager::GetLanguageType())
                                : std::string(key));
    m_manifest.langselect->SetOptions(std::move(options));
}

// The two controls say the same: a language of the longer list shows in the drop-down by its name, with none
// of the drop-down's three checked.
void SettingPanel::InitLangUageSelect()
{
    // One number indexes both lists. A stored 1 shows the second row's name and checks "english";
    // a stored 5 lies past the three keys and shows the sixth row's name through ShowOther,
    // provided the list is that long. A number outside both lists changes neither control.
    const int chosen = Settings::GetInt(languageKey);
    if (chosen >= 0 && chosen < static_cast<int>(languageList.size()))
        SetText(m_manifest.languagetext, languageList[chosen]->Name);
    if (!m_manifest.langselect)
        return;
    if (chosen >= 0 && chosen < static_cast<int>(langType.size()))
        m_manifest.langselect->SetValueSilently(chosen);
    else if (chosen >= 0 && chosen < static_cast<int>(languageList.size()))
        m_manifest.langselect->ShowOther(languageList[chosen]->Name);
}

void SettingPanel::OnStart()
{
    // A single argument says where the panel was opened from: 1 is a match, 0 is outside one. With
    // another count or value the rows stay as they were.
    if (const CustomParam* args = Data(); args && args->Count() == 1) {
        const int from = args->GetInt(0);
        // The slider's parent is switched, so that whatever shares the row goes with it. Without a
        // slider the target is null.
        const Target sensitivityRow = m_manifest.senslider ? Target(m_manifest.senslider->Owner().Parent())
                                                           : Target(static_cast<Object*>(nullptr));
        if (from == 1 || from == 0) {
            const bool match = from == 1;
            SetActive(m_manifest.cameradis, match);
            SetActive(m_manifest.exitTra, !match);
            SetActive(m_manifest.exitsceneTra, match);
            SetActive(sensitivityRow, match);
        }
    }
    // The count and the chosen language are set at each opening, as the stored language is read
    // afresh here.
    m_manifest.languageview->Resume(static_cast<int>(languageList.size()));
    InitLangUageSelect();
}

void SettingPanel::Register()
{
    if (m_manifest.bgm)
        Listen(m_manifest.bgm->ValueChanged(), {this, &SettingPanel::MusicValueCallBack});
    if (m_manifest.voice)
        Listen(m_manifest.voice->ValueChanged(), {this, &SettingPanel::AudioValueCallBack});
    if (m_manifest.langselect)
        Listen(m_manifest.langselect->ValueChanged(), {this, &SettingPanel::LangSelectCallBack});
    if (m_manifest.camera)
        Listen(m_manifest.camera->ValueChanged(), {this, &SettingPanel::CameraDisCallBack});
    if (m_manifest.senslider)
        Listen(m_manifest.senslider->ValueChanged(), {this, &SettingPanel::SensitivityValueCallBack});
}

void SettingPanel::LangUageItem(SettingLanguageCell& cell, int index)
{
    cell.Reset();
    if (index < 0 || index >= static_cast<int>(languageList.size()))
        return;
    cell.SetName(languageList[index]->Name);
}

void SettingPanel::MusicValueCallBack(float value)
{
    // Stored as well as applied, so that Init can put the slider back at this value.
    Settings::SetFloat(musicVolume, value);
    AudioManager::SetBGMVolume(value);
}

void SettingPanel::AudioValueCallBack(float value)
{
    Settings::SetFloat(voiceVolume, value);
    AudioManager::SetAudioVolume(value);
}

void SettingPanel::SensitivityValueCallBack(float value)
{
    GameParamManager::SetSensitivity(value);
}

void SettingPanel::CameraDisCallBack(float value)
{
    // Leaving here and below, before last_value changes, keeps it equal to the last value the
    // camera was given. A move made outside a match is not stored either.
    if (!KzNetObjectManager::IsCombatScene()) {
        Log::Info("当前不在副本场景");
        return;
    }
    const Handle<PlayerEntity> player = EntityManager::MainPlayer();
    const Handle<CameraCompoment> camera =
        player ? player->GetCompoment<CameraCompoment>() : Handle<CameraCompoment>();
    if (!camera)
        return;
    // The camera adds what the slider moved; a match starts at the stored value's distance.
    camera->SetRealDis((value - last_value) * Mul);
    // Moves on with each change, so that the next one sends only its own step: from 0.5 to 0.75
    // the camera gets 0.25 * 2 = 0.5, and from there to 0.7 it gets -0.1.
    last_value = value;
    Settings::SetFloat(camdis, value);
}

// From the drop-down and from the longer list alike; both controls then show the language chosen.
void SettingPanel::LangSelectCallBack(int index)
{
    // Stored before the rest, because InitLangUageSelect reads the choice back from Settings. The
    // options are rebuilt ahead of that call, so that it marks an entry of the new set.
    Settings::SetInt(languageKey, index);
    GameEventManager::RaiseEvent(GameEventTypes::ChangeLanguage, index);
    SetOptionData();
    InitLangUageSelect();
}

void SettingPanel::ToggleClick(Object& pressed)
{
    // The three quality buttons share this handler and are told apart by the address of their
    // object. A press from another object matches none and changes nothing.
    const Object* button = &pressed;
    const auto is = [button](const Handle<TriggerListener>& quality) {
        return quality && &quality->Owner() == button;
    };
    if (is(m_manifest.low))
        SetQuality(0);
    else if (is(m_manifest.mid))
        SetQuality(1);
    else if (is(m_manifest.high))
        SetQuality(2);
}

void SettingPanel::SelectLangUageClick(Object& pressed)
{
    SetActive(m_manifest.languagetra, false);
    // The pressed object is a child of its row, and the view knows the row, so the parent is what
    // gets looked up. The range check covers a row that the view cannot place in the list.
    const int index = m_manifest.languageview->GetIndex(pressed.Parent());
    if (index >= 0 && index < static_cast<int>(languageList.size()))
        LangSelectCallBack(index);
}

void SettingPanel::CloseClick()
{
    SceneManager::SetEffectValue(0);
    PanelManager::ClosePanel("SettingPanel");
}

void SettingPanel::ExitClick()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
}

void SettingPanel::ExitSceneClick()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    // Both exits send the same message; this one may also show an advert, subject to the player's
    // purchases.
    ShowInterstitialIfDue(KzNetObjectManager::MainPlayer().get(), Interstitial::Inter);
}

void SettingPanel::QuitClick()
{
    Engine::Get().Quit();
}

// Outside the store's channel the account is only forgotten, and the player stays connected. On it the
// closed connection takes the player back to the login screen.
void SettingPanel::SwitchaccountClick()
{
    User::Current().Clear();
    if (!PlatformManager::IsStoreChannel())
        return;
    AntiAddictionManager::onAntiAddictionLogout();
    TapTapManager::onLogout();
    User::Current().Clear();
    // Set before the connection is closed, so that the reason is already in place when the loss is
    // handled.
    DisconnectedManager::SetDisconnectType(DisconnectedType::DisconnectedTypeChangeAccount);
    NetworkManager::Disconnect();
}

} // namespace client
