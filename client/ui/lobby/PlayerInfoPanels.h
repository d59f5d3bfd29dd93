/*
 * Declares the lobby's player badge, the full profile that it opens and the cell that shows one
 * head to choose. Each panel is typed by a manifest of its widgets, which its methods reach
 * through m_manifest. Both panels hold the player's network object and have a PropCallBack for
 * changes of its properties; the badge also holds a scene object, with a callback of its own. A
 * click on the badge opens the profile by name and the profile closes itself by name, so the two
 * strings must stay equal.
 */
#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/text/TextInput.h"

#include <vector>

namespace client {

// hp is a Transform and not a Text because health is shown as a row of heart objects, not as a
// number.
struct PlayerInfoPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, id);
    HIDESEEK_WIDGET(Transform, hp);
    HIDESEEK_WIDGET(SImage, icon);
};

// The player's badge: name, level, short id and head, and the hearts of a clone match.
class PlayerInfoPanel final : public Panel<PlayerInfoPanelManifest> {
public:
    // More would be a flood of objects, whatever the server says.
    static constexpr int MaxHearts = 20;

    static void Describe(TypeBuilder<PlayerInfoPanel>& type);

    // "RGuid" without its last four digits; empty when that leaves nothing.
    static std::string ShortId(std::int64_t guid);
    static int CaculateMaxHp(KzNetObject& object);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    // The property's name comes with the call, so one callback can serve several properties and
    // has to tell them apart by name.
    void PropCallBack(KzNetObject& object, std::string_view name, const Param& before, const Param& value);
    void SceneCallBack(KzNetObject& object, std::string_view name, const Param& before, const Param& value);
    void CheckClick() { PanelManager::OpenPanel("PlayerDataInfoPanel"); }
    bool InCloneMatch() const;
    // The row is a reference and cannot be null: a caller whose hp widget may be empty has to
    // check it before the call.
    void SetHp(int hp, Transform& row);
    void SetCurHp(int hp, Transform& row);

    // Shared ownership keeps both objects alive for as long as the panel holds them. Both pointers
    // start empty.
    std::shared_ptr<KzNetObject> m_player;
    std::shared_ptr<KzNetObject> m_scene;
};

struct PlayerIconCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
};

// A head picture to choose.
class PlayerIconCell final : public Cell<PlayerIconCellManifest> {
public:
    void SetIconName(std::string_view name);
    // The reference is into the cell and follows a later SetIconName; copy the string to keep a
    // choice beyond that.
    const std::string& GetName() const { return m_name; }

private:
    // Owns its text, so the name outlives the string_view that was passed to SetIconName.
    std::string m_name;
};

// info and data are the roots of the two pages, and the seek and hide texts carry the statistics
// of the two sides. changename and changeicon are the roots that CloseChangeName and
// CloseChangeIcon switch off.
struct PlayerDataInfoPanelManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(SImage, sex);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, id);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, pop);
    HIDESEEK_WIDGET(Text, totalnum);
    HIDESEEK_WIDGET(Text, wins);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Transform, info);
    HIDESEEK_WIDGET(Transform, data);
    HIDESEEK_WIDGET(Text, seektotalnum);
    HIDESEEK_WIDGET(Text, seekcatch);
    HIDESEEK_WIDGET(Text, seekmax);
    HIDESEEK_WIDGET(Text, seekmvp);
    HIDESEEK_WIDGET(Text, seekwin);
    HIDESEEK_WIDGET(Text, seekrate);
    HIDESEEK_WIDGET(Text, hidetotalnum);
    HIDESEEK_WIDGET(Text, hidewin);
    HIDESEEK_WIDGET(Text, hideprop);
    HIDESEEK_WIDGET(Text, hidewhistle);
    HIDESEEK_WIDGET(Text, hiderate);
    HIDESEEK_WIDGET(TriggerListener, infolisten);
    HIDESEEK_WIDGET(Text, hidetime);
    HIDESEEK_WIDGET(Transform, changename);
    HIDESEEK_WIDGET(TextInput, changeinput);
    HIDESEEK_WIDGET(Transform, changeicon);
    HIDESEEK_WIDGET(LoopVerticalScrollView, iconview);
};

// The whole profile: who the player is, the statistics, and renaming and a new head.
class PlayerDataInfoPanel final : public Panel<PlayerDataInfoPanelManifest> {
public:
    static void Describe(TypeBuilder<PlayerDataInfoPanel>& type);

    // Figures the server keeps that no page shows yet.
    static constexpr std::string_view DailySeekerGames = "DailySeekerGames",
                                      WeekSeekerGames = "WeekSeekerGames",
                                      DailySeekerCatchs = "DailySeekerCatchs",
                                      WeekSeekerCatchs = "WeekSeekerCatchs",
                                      SeekerOpenCatch = "SeekerOpenCatch", SeekerUseProp = "SeekerUseProp",
                                      DailyHiderGames = "DailyHiderGames", WeekHiderGames = "WeekHiderGames",
                                      DailyHiderAliveTime = "DailyHiderAliveTime",
                                      WeekHiderAliveTime = "WeekHiderAliveTime",
                                      HiderPretends = "HiderPretends", DailyHiderWins = "DailyHiderWins",
                                      WeekHiderWins = "WeekHiderWins", HiderAliveWins = "HiderAliveWins",
                                      HiderLastOne = "HiderLastOne", HiderUseProps = "HiderUseProps",
                                      HiderSGrades = "HiderSGrades";

    // "0.0%" without games, else two decimals.
    static std::string WinRate(int games, int wins);
    // A duration in milliseconds as "h:m:s", unpadded.
    static std::string PlayTime(std::int64_t milliseconds);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    void PropCallBack(KzNetObject& object, std::string_view name, const Param& before, const Param& value);
    void InitInfo();
    void InitData();
    void GetAllIcon();
    void IconShowItem(PlayerIconCell& cell, int index);

    void InfoClick();
    void DataClick();
    void OpenChangeName();
    // Only hides the box: the profile stays open, and nothing here clears what was typed into
    // changeinput.
    void CloseChangeName() { SetActive(m_manifest.changename, false); }
    void ChangeName();
    void OpenChangeIcon();
    void CloseChangeIcon() { SetActive(m_manifest.changeicon, false); }
    void ChangeIcon(Object& pressed);
    void CloseClick() { PanelManager::ClosePanel("PlayerDataInfoPanel"); }

    std::shared_ptr<KzNetObject> m_player;
    std::vector<std::string> iconList;
};

} // namespace client
