#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "engine/ui/controls/Slider.h"

#include <fmt/format.h>

#include <memory>

namespace client {

class KzNetObject;
class ItemMainCfgLoader;
enum class KzNetobjectRecordChangeTypes;

// One entry of the reward pane: a sprite and a count. A count that is not a number, or 0, leaves both empty.
struct SignAward {
    SignAward(std::string_view name, std::string_view count);

    std::string m_name;
    int m_num = 0;
};

struct SignCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, num);
};

class SignCell final : public Cell<SignCellManifest> {
public:
    void SetSignInfo(std::string_view name, int num);
};

// A task of the day, or an achievement: progress towards a target, and whether it can be claimed.
struct Progress {
    int curprogress = 0;
    int totalprogress = 0;
    // 0 claimable, 1 claimed, -1 in progress.
    int flag = 0;
    int id = 0;
};
// A task and an achievement have the same fields.
using ActivePrize = Progress;
using Achievement = Progress;

struct ActiveRewardCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, title);
    HIDESEEK_WIDGET(Text, award);
    HIDESEEK_WIDGET(Transform, getbtn);
    HIDESEEK_WIDGET(Transform, gethint);
    HIDESEEK_WIDGET(Slider, progress);
    HIDESEEK_WIDGET(Text, value);
};

class ActiveRewardCell final : public Cell<ActiveRewardCellManifest> {
public:
    void Reset() override;
    void SetPrize(const Progress& prize);

    Progress m_prize;
};

struct AchieveItemCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, num);
};

// One item of an achievement's reward: "id,count".
class AchieveItemCell final : public Cell<AchieveItemCellManifest> {
public:
    void SetInfo(std::string_view text);
};

struct AchievementCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, title);
    HIDESEEK_WIDGET(SImage, award);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(Slider, progress);
    HIDESEEK_WIDGET(Text, value);
    HIDESEEK_WIDGET(Transform, getbtn);
    HIDESEEK_WIDGET(Transform, gethint);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, achieveitemview);
};

class AchievementCell final : public Cell<AchievementCellManifest> {
public:
    void Reset() override;
    void SetInfo(const Progress& info);
    void SetAwardInfo();
    void AchieveRewardItem(AchieveItemCell& cell, int index);

    Progress m_info;
    std::vector<std::string> itemlist;

private:
    void Init() override;
};

struct CareerPanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, signTra);
    HIDESEEK_WIDGET(Transform, signrestra);
    HIDESEEK_WIDGET(Transform, activetra);
    HIDESEEK_WIDGET(TriggerListener, active);
    HIDESEEK_WIDGET(TriggerListener, login);
    HIDESEEK_WIDGET(TriggerListener, achieve);
    HIDESEEK_WIDGET(TriggerListener, sign);
    HIDESEEK_WIDGET(TriggerListenerGroup, group);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, signview);
    HIDESEEK_WIDGET(LoopVerticalScrollView, activeaward);
    HIDESEEK_WIDGET(Transform, center);
    HIDESEEK_WIDGET(LoopVerticalScrollView, achievementview);
    HIDESEEK_WIDGET(Text, activescore);
    HIDESEEK_WIDGET(Slider, scoreslider);
    HIDESEEK_WIDGET(Transform, signPanel);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, signViewl);
    HIDESEEK_WIDGET(Text, signTitle);
    HIDESEEK_WIDGET(Transform, awardinfo);
};

// The career page: the week's sign-in, the day's tasks and chests, achievements and the two meals. Everything
// shown comes from the main player's records; every claim is a request.
class CareerPanel final : public Panel<CareerPanelManifest> {
public:
    enum class CareerType { Sign, ActiveAward, Achievement, Login };
    enum class SignresultType { MealAccept, Sign, ActiveReward };

    struct SignInfo {
        int t = 0;
        int flag = 0;
    };

    static constexpr int TotalProgress = 150;

    static void Describe(TypeBuilder<CareerPanel>& type);

    // Claims the chest last clicked, if it can be claimed; non-zero doubles it.
    void AcceptActiveRewardMethod(int isDouble);

    // The digit that a day's, a chest's or a meal's object name ends in; -1 for none.
    static int LastDigit(std::string_view name);
    // A reward's count as the page writes it: "x3".
    static std::string Times(const auto& count) { return fmt::format("x{}", count); }

    int GetSignClickIndex() const { return SignClickIndex; }
    const std::vector<SignAward>& Awards() const { return awardList; }

private:
    static constexpr std::string_view ActiveScore = "ActiveScore";
    static constexpr std::string_view DailyActiveRec = "DailyActiveRec";
    static constexpr std::string_view ActivePrizeRec = "ActivePrizeRec";
    static constexpr std::string_view AchievementRec = "AchievementRec";

    void Init() override;
    void OnStart() override;
    void Register() override;
    void UnRegister() override;

    // The frame and the sign-in.
    void SetTraActive();
    void SignTabClick(EventTriggerType kind, Object& pressed);
    void ActiveTabClick(EventTriggerType kind, Object& pressed);
    void AchievementTabClick(EventTriggerType kind, Object& pressed);
    void LoginTabClick(EventTriggerType kind, Object& pressed);
    void InitSignInfo();
    void SetSignCfg();
    void SetSignState();
    void SetSingState(int day);
    void SignClick(Object& pressed);
    void CheckbtnClick(Object& pressed);
    void SignButtongClick();
    void DoubleSignButtong();
    void CloseButtongClick() { SetActive(m_manifest.signPanel, false); }
    void SignItemShow(SignCell& cell, int index);
    void CloseClick();

    // The meals.
    void InitMealInfo(int meal);
    void MealAcceptClick(Object& pressed);

    // The tasks, chests and achievements.
    void InitActiveInfo();
    void SetActiveScoreInfo();
    void SetDailyActiveInfo(int flag, int chest);
    void SetActivePrizeInfo();
    void ActiveItemShow(ActiveRewardCell& cell, int index);
    void AcceptActiveScore(Object& pressed);
    void ShowAwardInfo(Object& pressed);
    void HideAwardInfo() { SetActive(m_manifest.awardinfo, false); }
    void AcceptActiveReward(Object& pressed);
    void InitAchievementInfo();
    void AchievementItemShow(AchievementCell& cell, int index);
    void AcceptAchievement(Object& pressed);

    // The record changes, one handler for each record; the chests' and the tasks' are named after each other.
    using RecordHandler = void (CareerPanel::*)(KzNetObject&, std::string_view, KzNetobjectRecordChangeTypes,
                                                int, int, std::span<const Param>);
    struct RecordWatch {
        std::string_view record;
        RecordHandler handler;
    };
    static const RecordWatch RecordWatches[];

    void SignRecCallBack(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                         int row, int column, std::span<const Param> values);
    void DailyActiveRecCallBack(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                                int row, int column, std::span<const Param> values);
    void ActivePrizeCallBack(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                             int row, int column, std::span<const Param> values);
    void AchievementRecCallBack(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                                int row, int column, std::span<const Param> values);
    void MealRecCallBack(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                         int row, int column, std::span<const Param> values);
    // The progress and state of row `row` of a task or achievement list, from a changed record.
    void ChangeProgress(KzNetObject& obj, std::string_view record, int row, std::vector<Progress>& list,
                        LoopScrollView& view);
    void PropCallBack(KzNetObject& obj, std::string_view name, const Param& oldValue, const Param& newValue);
    void ChangeLangCallBack();

    std::vector<Progress> ReadProgress(std::string_view record);
    int IndexOfRow(LoopScrollView& list, Object& pressed) const;

    std::shared_ptr<KzNetObject> m_player;
    CareerType m_type = CareerType::Sign;
    SignresultType m_SignresultType = SignresultType::MealAccept;
    std::string m_MealAcceptName;
    Handle<Object> m_AcceptActiveRewardGo;
    std::vector<SignInfo> signList;
    std::vector<ActivePrize> activePrizeList;
    std::vector<Achievement> achievementInfoList;
    std::vector<SignAward> awardList;
    int SignClickIndex = -1;
    Handle<ItemMainCfgLoader> m_items;
};

} // namespace client
