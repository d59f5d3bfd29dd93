/*
 * Declares the settings panel, its widgets and the row used by its long language list. The storage
 * keys and the quality call are public and static, so code without an open panel can use the same
 * stored values. Between calls the panel itself keeps only the last camera value, the selected
 * quality button and the language rows.
 */
#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"

#include <array>
#include <vector>

namespace client {

struct LanguageSelectCfg;

struct SettingLanguageCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
};

// A language of the long list.
class SettingLanguageCell final : public Cell<SettingLanguageCellManifest> {
public:
    void SetName(std::string_view name) { SetText(Widgets().name, name); }
    // Nothing to clear: LangUageItem sets the name straight afterwards for each index within the
    // list.
    void Reset() override {}
};

struct SettingPanelManifest : Manifest {
    HIDESEEK_WIDGET(Slider, bgm);
    HIDESEEK_WIDGET(Slider, voice);
    HIDESEEK_WIDGET(Slider, camera);
    HIDESEEK_WIDGET(TriggerListener, low);
    HIDESEEK_WIDGET(TriggerListener, mid);
    HIDESEEK_WIDGET(TriggerListener, high);
    // SetSelect marks one of low, mid and high through this group.
    HIDESEEK_WIDGET(TriggerListenerGroup, group);
    HIDESEEK_WIDGET(Dropdown, langselect);
    // Shown when the panel is opened with 0; cameradis and exitsceneTra take its place when it is
    // opened with 1.
    HIDESEEK_WIDGET(Transform, exitTra);
    HIDESEEK_WIDGET(Transform, cameradis);
    HIDESEEK_WIDGET(Transform, exitsceneTra);
    HIDESEEK_WIDGET(Slider, senslider);
    // Hidden as soon as a row of languageview is pressed.
    HIDESEEK_WIDGET(Transform, languagetra);
    HIDESEEK_WIDGET(LoopVerticalScrollView, languageview);
    HIDESEEK_WIDGET(Text, languagetext);
};

// Volumes, camera, sensitivity, quality and language, and the ways out: the match, the game, the account.
class SettingPanel final : public Panel<SettingPanelManifest> {
public:
    // The names under which the values are stored. Renaming one makes the player's saved value
    // unreachable, and the fallback applies again.
    static constexpr std::string_view musicVolume = "BGMVolume";
    static constexpr std::string_view voiceVolume = "VoiceVolume";
    static constexpr std::string_view fubenVolume = "FuBenVolume";
    static constexpr std::string_view camdis = "CameraDis";
    static constexpr std::string_view languageKey = "LangUage";
    static constexpr std::string_view qualityKey = "GameQuality";
    static constexpr std::string_view sensitivity = "Sensitivity";
    // Turns slider travel into camera distance: a move of 0.25 changes the distance by 0.5.
    static constexpr float Mul = 2;
    // The position is the stored language number, which also indexes languageList, so the order
    // here has to agree with the first rows of the language table.
    static constexpr std::array<std::string_view, 3> langType = {"chinese", "english", "japanese"};

    static void Describe(TypeBuilder<SettingPanel>& type);
    // The level chosen last time holds from the start, not only once the settings have been opened.
    static void ApplyStoredQuality();

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void ShowQuality();
    void SetQuality(int level);
    void SetSelect(int level);
    void SetOptionData();
    void InitLangUageSelect();
    void LangUageItem(SettingLanguageCell& cell, int index);

    void MusicValueCallBack(float value);
    void AudioValueCallBack(float value);
    void LangSelectCallBack(int index);
    void CameraDisCallBack(float value);
    void SensitivityValueCallBack(float value);

    void ToggleClick(Object& pressed);
    void SelectLangUageClick(Object& pressed);
    void CloseClick();
    void ExitClick();
    void ExitSceneClick();
    void QuitClick();
    void SwitchaccountClick();
    void SwivcthZHClick() { SwitchaccountClick(); }
    void Logout() {}

    // The slider value the camera last followed; the next change is measured from it.
    float last_value = 0.5F;
    // The button that SetSelect chose last, which ShowQuality then triggers.
    Handle<TriggerListener> select;
    // Raw pointers to the table's rows, which this panel does not free. The index is the language
    // number.
    std::vector<const LanguageSelectCfg*> languageList;
};

} // namespace client
