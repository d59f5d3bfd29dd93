#include "client/ui/economy/CareerPanel.h"

#include "client/config/CareerTables.h"
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/LanguageTables.h"
#include "client/config/PresentationTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/economy/RewardedVideo.h"
#include "client/ui/framework/SimpleTween.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace client {
namespace {

constexpr std::string_view SignInRec = "SignInRec";
constexpr std::string_view ActiveScore = "ActiveScore";
constexpr std::string_view DailyActiveRec = "DailyActiveRec";
constexpr std::string_view ActivePrizeRec = "ActivePrizeRec";
constexpr std::string_view AchievementRec = "AchievementRec";
constexpr std::string_view MealRec = "MealRec";
constexpr std::string_view PageNames[] = {"Sign", "ActiveAward", "Achievement", "Login"};
constexpr std::string_view MealNames[] = {"noon", "night"};

std::vector<std::string> SplitKept(std::string_view text)
{
    std::vector<std::string> parts = Split(text, ',');
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

std::string Times(auto count)
{
    return fmt::format("x{}", count);
}

void ShowProgress(const Progress& progress, Target getbtn, Target gethint, const Handle<Slider>& bar,
                  Target value)
{
    switch (progress.flag) {
    case 0:
        WidgetHelpers::SetActive(bar, false);
        WidgetHelpers::SetActive(getbtn, true);
        break;
    case 1:
        WidgetHelpers::SetActive(bar, false);
        WidgetHelpers::SetActive(gethint, true);
        break;
    case -1:
        if (bar) {
            bar->SetRange(0, static_cast<float>(std::max(progress.totalprogress, 1)));
            bar->SetValue(static_cast<float>(progress.curprogress));
        }
        WidgetHelpers::SetText(value, fmt::format("{}/{}", progress.curprogress, progress.totalprogress));
        break;
    default: break;
    }
}

} // namespace

SignAward::SignAward(std::string_view name, std::string_view count)
{
    if (const int number = ParseNumber<int>(count).value_or(0); number != 0) {
        m_name = name;
        m_num = number;
    }
}

void SignCell::SetSignInfo(std::string_view name, int num)
{
    SetSimage(Widgets().icon, name);
    SetText(Widgets().num, Times(num));
}

void ActiveRewardCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_prize = {};
    SetActive(Widgets().progress, true);
    SetActive(Widgets().gethint, false);
    SetActive(Widgets().getbtn, false);
}

void ActiveRewardCell::SetPrize(const Progress& prize)
{
    m_prize = prize;
    ShowProgress(prize, Widgets().getbtn, Widgets().gethint, Widgets().progress, Widgets().value);
}

void AchieveItemCell::SetInfo(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2)
        return;
    const Handle<ItemMainCfgLoader> items = ConfigManager::Get<ItemMainCfgLoader>();
    const std::optional<int> id = ParseNumber<int>(parts[0]);
    if (const ItemMainCfg* item = items && id ? items->GetValue(*id) : nullptr) {
        SetSimage(Widgets().icon, item->Photo);
        SetText(Widgets().num, parts[1]);
    }
}

void AchievementCell::Init()
{
    if (Widgets().achieveitemview) {
        Widgets().achieveitemview->Resume(0);
        Widgets().achieveitemview->SetItemShowHandler(this, &AchievementCell::AchieveRewardItem);
    }
}

void AchievementCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_info = {};
    SetActive(Widgets().getbtn, false);
    SetActive(Widgets().progress, true);
    SetActive(Widgets().gethint, false);
    itemlist.clear();
}

void AchievementCell::SetInfo(const Progress& info)
{
    m_info = info;
    ShowProgress(info, Widgets().getbtn, Widgets().gethint, Widgets().progress, Widgets().value);
}

void AchievementCell::SetAwardInfo()
{
    const Handle<AchievementRewardCfgLoader> rewards = ConfigManager::Get<AchievementRewardCfgLoader>();
    const AchievementRewardCfg* row = rewards ? rewards->GetValue(m_info.id) : nullptr;
    if (!row)
        return;
    const Handle<LanguageChangeCfgLoader> language = ConfigManager::Get<LanguageChangeCfgLoader>();
    SetText(Widgets().title,
            language ? language->GetLanguage(row->Name, GameParamManager::GetLanguageType()) : row->Name);
    SetSimage(Widgets().icon, row->Icon);
    const std::vector<std::string> parts = Split(row->ItemList, ',');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        itemlist.push_back(parts[i] + "," + parts[i + 1]);
    if (Widgets().achieveitemview)
        Widgets().achieveitemview->Resume(static_cast<int>(itemlist.size()), 0);
}

void AchievementCell::AchieveRewardItem(AchieveItemCell& cell, int index)
{
    if (index >= 0 && index < static_cast<int>(itemlist.size()))
        cell.SetInfo(itemlist[index]);
}

int CareerPanel::LastDigit(std::string_view name)
{
    if (name.empty() || name.back() < '0' || name.back() > '9')
        return -1;
    return name.back() - '0';
}

void CareerPanel::Describe(TypeBuilder<CareerPanel>& type)
{
    HIDESEEK_HANDLERS(type, SignTabClick, ActiveTabClick, AchievementTabClick, LoginTabClick, SignClick,
                      CheckbtnClick, SignButtongClick, DoubleSignButtong, CloseButtongClick, MealAcceptClick,
                      CloseClick, AcceptActiveScore, AcceptActiveReward, ShowAwardInfo, HideAwardInfo,
                      AcceptAchievement);
    type.Method("AcceptActiveRewardMethod", &CareerPanel::AcceptActiveRewardMethod);
}

std::string CareerPanel::Translate(std::string_view key) const
{
    const Handle<LanguageChangeCfgLoader> language = ConfigManager::Get<LanguageChangeCfgLoader>();
    return language ? language->GetLanguage(key, GameParamManager::GetLanguageType()) : std::string(key);
}

void CareerPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    m_items = ConfigManager::Get<ItemMainCfgLoader>();
    if (m_manifest.scoreslider)
        m_manifest.scoreslider->SetRange(0, TotalProgress);
    m_manifest.activeaward->Resume(0);
    m_manifest.activeaward->SetItemShowHandler(this, &CareerPanel::ActiveItemShow);
    m_manifest.achievementview->Resume(0);
    m_manifest.achievementview->SetItemShowHandler(this, &CareerPanel::AchievementItemShow);
    SetButton(m_manifest.sign, EventTriggerType::PointerClick, {this, &CareerPanel::SignTabClick});
    SetButton(m_manifest.active, EventTriggerType::PointerClick, {this, &CareerPanel::ActiveTabClick});
    SetButton(m_manifest.achieve, EventTriggerType::PointerClick, {this, &CareerPanel::AchievementTabClick});
    SetButton(m_manifest.login, EventTriggerType::PointerClick, {this, &CareerPanel::LoginTabClick});
    m_manifest.signViewl->Resume(0);
    m_manifest.signViewl->SetItemShowHandler(this, &CareerPanel::SignItemShow);
    SetActive(m_manifest.signPanel, false);
}

// "ActivePrizeRec" holds the chests and "DailyActiveRec" the tasks; their handlers are named the other way
// round.
const CareerPanel::RecordWatch CareerPanel::RecordWatches[] = {
    {SignInRec, &CareerPanel::SignRecCallBack},
    {ActivePrizeRec, &CareerPanel::DailyActiveRecCallBack},
    {DailyActiveRec, &CareerPanel::ActivePrizeCallBack},
    {AchievementRec, &CareerPanel::AchievementRecCallBack},
    {MealRec, &CareerPanel::MealRecCallBack},
};

void CareerPanel::Register()
{
    m_player = KzNetObjectManager::MainPlayer();
    if (m_player) {
        m_player->RegisterPropertyChange({this, &CareerPanel::PropCallBack});
        for (const RecordWatch& watch : RecordWatches)
            m_player->RegisterRecordChange(watch.record, {this, watch.handler});
    }
    GameEventManager::RegisterEvent(GameEventTypes::ChangeLanguage, {this, &CareerPanel::ChangeLangCallBack});
}

void CareerPanel::UnRegister()
{
    if (m_player) {
        m_player->UnregisterPropertyChange({this, &CareerPanel::PropCallBack});
        for (const RecordWatch& watch : RecordWatches)
            m_player->UnregisterRecordChange(watch.record, {this, watch.handler});
    }
    GameEventManager::UnregisterEvent(GameEventTypes::ChangeLanguage,
                                      {this, &CareerPanel::ChangeLangCallBack});
}

void CareerPanel::OnStart()
{
    m_type = CareerType::Sign;
    if (m_manifest.sign)
        m_manifest.sign->DoSelect();
    SetActive(m_manifest.signrestra, false);
    SetActive(m_manifest.awardinfo, false);
    SetTraActive();
    InitSignInfo();
}

void CareerPanel::SetTraActive()
{
    if (!m_manifest.center)
        return;
    Object& center = m_manifest.center->Owner();
    for (int i = 0; i < center.ChildCount(); ++i)
        center.Child(i).SetActive(false);
    SetActive(Target(center, PageNames[static_cast<int>(m_type)]), true);
}

void CareerPanel::SignTabClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_type = CareerType::Sign;
    SetTraActive();
}

void CareerPanel::ActiveTabClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_type = CareerType::ActiveAward;
    SetTraActive();
    InitActiveInfo();
}

void CareerPanel::AchievementTabClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_type = CareerType::Achievement;
    SetTraActive();
    InitAchievementInfo();
}

void CareerPanel::LoginTabClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_type = CareerType::Login;
    SetTraActive();
    InitMealInfo(1);
    InitMealInfo(2);
}

void CareerPanel::InitSignInfo()
{
    signList.clear();
    if (m_player)
        for (int row = 0; row < m_player->GetRecordRowNum(SignInRec); ++row)
            signList.push_back({m_player->GetRecordValue(SignInRec, row, 0).GetInt(),
                                m_player->GetRecordValue(SignInRec, row, 1).GetInt()});
    SetSignCfg();
    SetSignState();
}

void CareerPanel::SetSignState()
{
    if (!m_manifest.signTra)
        return;
    Object& days = m_manifest.signTra->Owner();
    for (int i = 0; i < days.ChildCount(); ++i)
        if (const int day = LastDigit(days.Child(i).Name()); day >= 1 && day <= 7)
            SetSingState(day);
}

// Sunday, day 7, has two rewards; the other days one.
void CareerPanel::SetSignCfg()
{
    const Handle<SignInfoCfgLoader> signs = ConfigManager::Get<SignInfoCfgLoader>();
    if (!signs || !m_manifest.signTra)
        return;
    Object& days = m_manifest.signTra->Owner();
    for (int i = 0; i < days.ChildCount(); ++i) {
        Object& day = days.Child(i);
        const SignInfoCfg* row = signs->GetCfg(LastDigit(day.Name()));
        if (!row)
            continue;
        const std::vector<std::string> items = Split(row->Item, ',');
        const std::vector<std::string> nums = Split(row->Num, ',');
        const std::vector<Handle<SImage>> images = day.GetComponentsInChildren<SImage>(Inactive::Include);
        if (row->ID == 7) {
            if (items.size() != 2 || nums.size() != 2 || images.size() != 2)
                continue;
            for (std::size_t k = 0; k < 2; ++k) {
                SetSimage(images[k], items[k]);
                Object& object = images[k]->Owner();
                if (object.ChildCount() > 0)
                    SetText(object.Child(0).GetComponentInChildren<Text>(), Times(nums[k]));
            }
        } else if (items.size() == 1 && nums.size() == 1 && !images.empty()) {
            SetSimage(images.front(), items[0]);
            SetText(Target(day, "num"), Times(nums[0]));
        }
    }
}

void CareerPanel::SetSingState(int day)
{
    const Target object(m_manifest.signTra, fmt::format("s_{}", day == 0 ? 7 : day));
    if (!object)
        return;
    for (const char* child : {"signbtn", "checked", "checkbtn"})
        SetActive(Target(object, child), false);
    const int t = day == 7 ? 0 : day;
    const auto found = std::ranges::find(signList, t, &SignInfo::t);
    const int flag = found == signList.end() ? 0 : found->flag;
    if (flag == 1)
        SetActive(Target(object, "signbtn"), true);
    else if (flag == 3)
        SetActive(Target(object, "checked"), true);
    else if (flag == 2)
        SetActive(Target(object, "checkbtn"), true);
}

void CareerPanel::SignClick(Object& pressed)
{
    m_SignresultType = SignresultType::Sign;
    SetActive(m_manifest.signPanel, true);
    const Object* parent = pressed.Parent();
    SignClickIndex = parent ? LastDigit(parent->Name()) : -1;
    awardList.clear();
    const Handle<SignInfoCfgLoader> signs = ConfigManager::Get<SignInfoCfgLoader>();
    const SignInfoCfg* row = signs ? signs->GetCfg(SignClickIndex) : nullptr;
    m_manifest.signViewl->Resume(0);
    if (!row)
        return;
    const std::vector<std::string> items = SplitKept(row->Item);
    const std::vector<std::string> nums = SplitKept(row->Num);
    if (items.empty())
        return;
    const Handle<MiscellaneousCfgLoader> names = ConfigManager::Get<MiscellaneousCfgLoader>();
    std::string title;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MiscellaneousCfg* name = names ? names->ItemGetValue(items[i]) : nullptr;
        title += "\r\n" + Translate(name ? name->Name : std::string());
        awardList.emplace_back(items[i], i < nums.size() ? nums[i] : std::string());
    }
    SetText(m_manifest.signTitle, title);
    m_manifest.signViewl->Resume(static_cast<int>(awardList.size()), 0);
}

void CareerPanel::SignItemShow(SignCell& cell, int index)
{
    if (index >= 0 && index < static_cast<int>(awardList.size()))
        cell.SetSignInfo(awardList[index].m_name, awardList[index].m_num);
}

void CareerPanel::SignButtongClick()
{
    SetActive(m_manifest.signPanel, false);
    if (m_SignresultType == SignresultType::Sign) {
        if (SignClickIndex == -1)
            return Log::Error("签到失败");
        if (SignClickIndex == 7)
            SignClickIndex = 0;
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SIGN_IN, SignClickIndex, 0);
    } else if (m_SignresultType == SignresultType::ActiveReward) {
        AcceptActiveRewardMethod(0);
    }
}

// The bridge sends the claim once the video has paid.
void CareerPanel::DoubleSignButtong()
{
    SetActive(m_manifest.signPanel, false);
    if (m_SignresultType == SignresultType::Sign) {
        if (SignClickIndex == -1)
            return Log::Error("签到失败");
        RequestRewardedVideo(AdvertType::SignIn, SignClickIndex);
    } else if (m_SignresultType == SignresultType::ActiveReward) {
        RequestRewardedVideo(AdvertType::ActiveReward);
    }
}

void CareerPanel::CheckbtnClick(Object& pressed)
{
    const Object* parent = pressed.Parent();
    int day = parent ? LastDigit(parent->Name()) : -1;
    if (day == 7)
        day = 0;
    SignClickIndex = day;
    RequestRewardedVideo(AdvertType::Supplementary, day);
}

void CareerPanel::CloseClick()
{
    PanelManager::ClosePanel("CareerPanel", true);
}

void CareerPanel::InitMealInfo(int meal)
{
    const Handle<MealCfgLoader> meals = ConfigManager::Get<MealCfgLoader>();
    const MealCfg* row = meals ? meals->GetValue(meal) : nullptr;
    if (!row || !m_manifest.center)
        return;
    const Target page(Target(m_manifest.center, "Login"), row->Type);
    if (!page)
        return;
    // The table names the meal by a text key.
    SetText(Target(page, "bg/title"), Translate(row->Name));
    SetText(Target(page, "title"), row->BeginTime + "-" + row->EndTime);
    const std::vector<std::string> reward = Split(row->Reward, ',');
    for (std::size_t k = 0; k < reward.size() / 2; ++k) {
        const std::optional<int> id = ParseNumber<int>(reward[2 * k]);
        if (const ItemMainCfg* item = m_items && id ? m_items->GetValue(*id) : nullptr) {
            const std::string slot = fmt::format("award{}", k + 1);
            SetSimage(Target(page, slot), item->Photo);
            SetText(Target(page, slot + "/num"), reward[2 * k + 1]);
        }
    }
    for (const char* child : {"gethint", "get"})
        SetActive(Target(page, child), false);
    SetActive(Target(page, "time"), true);
    const int state = m_player ? m_player->GetRecordValue(MealRec, meal - 1, 1).GetInt() : -1;
    if (state == 1) {
        SetActive(Target(page, "gethint"), true);
        SetActive(Target(page, "time"), false);
    } else if (state == 0) {
        SetActive(Target(page, "get"), true);
        SetActive(Target(page, "time"), false);
    }
}

void CareerPanel::MealAcceptClick(Object& pressed)
{
    const Object* parent = pressed.Parent();
    if (!parent || !m_player)
        return;
    const auto meal = std::ranges::find(MealNames, parent->Name());
    if (meal == std::end(MealNames))
        return;
    const int row = static_cast<int>(meal - std::begin(MealNames));
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE,
                               m_player->GetRecordValue(MealRec, row, 0).GetInt());
}

std::vector<Progress> CareerPanel::ReadProgress(std::string_view record)
{
    std::vector<Progress> list;
    if (m_player)
        for (int row = 0; row < m_player->GetRecordRowNum(record); ++row)
            list.push_back({m_player->GetRecordValue(record, row, 2).GetInt(),
                            m_player->GetRecordValue(record, row, 3).GetInt(),
                            m_player->GetRecordValue(record, row, 4).GetInt(),
                            m_player->GetRecordValue(record, row, 0).GetInt()});
    return list;
}

void CareerPanel::InitActiveInfo()
{
    SetActiveScoreInfo();
    if (m_player)
        for (int row = 0; row < m_player->GetRecordRowNum(ActivePrizeRec); ++row)
            SetDailyActiveInfo(m_player->GetRecordValue(ActivePrizeRec, row, 3).GetInt(), row);
    SetActivePrizeInfo();
    m_manifest.activeaward->Resume(static_cast<int>(activePrizeList.size()), 0);
}

void CareerPanel::SetActivePrizeInfo()
{
    activePrizeList = ReadProgress(DailyActiveRec);
}

void CareerPanel::SetActiveScoreInfo()
{
    const int score = m_player ? m_player->GetPropInt(ActiveScore) : 0;
    SetText(m_manifest.activescore, score);
    SetSlider(m_manifest.scoreslider, static_cast<float>(score));
}

void CareerPanel::SetDailyActiveInfo(int flag, int chest)
{
    const Target shut(m_manifest.activetra, fmt::format("ma{}", chest));
    const Target open(m_manifest.activetra, fmt::format("m{}", chest));
    if (!shut || !open)
        return;
    SetActive(shut, false);
    SetActive(open, true);
    if (open->ChildCount() > 0)
        open->Child(0).SetActive(false);
    const Handle<SimpleTween> tween = open.Get<SimpleTween>();
    if (flag == 1) {
        if (open->ChildCount() > 0)
            open->Child(0).SetActive(true);
        if (tween)
            tween->Pause();
    } else if (flag == 0 && tween) {
        tween->Play();
    }
}

void CareerPanel::ActiveItemShow(ActiveRewardCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(activePrizeList.size()))
        return;
    cell.Reset();
    const Progress& task = activePrizeList[index];
    const Handle<ActiveRewardCfgLoader> tasks = ConfigManager::Get<ActiveRewardCfgLoader>();
    if (const ActiveRewardCfg* row = tasks ? tasks->GetValue(task.id) : nullptr) {
        SetText(cell.Widgets().title, Translate(row->Name));
        SetText(cell.Widgets().award,
                fmt::format("{}+{}", Translate("activereward_ActiveValue"), row->AddPoint));
    }
    cell.SetPrize(task);
}

int CareerPanel::IndexOfRow(LoopScrollView& list, Object& pressed) const
{
    const Object* parent = pressed.Parent();
    Object* row = parent ? parent->Parent() : nullptr;
    return row ? list.GetIndex(*row) : -1;
}

void CareerPanel::AcceptActiveScore(Object& pressed)
{
    const int index = IndexOfRow(*m_manifest.activeaward, pressed);
    if (index >= 0 && index < static_cast<int>(activePrizeList.size()))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, activePrizeList[index].id);
}

void CareerPanel::ShowAwardInfo(Object& pressed)
{
    const Handle<ActivePointCfgLoader> chests = ConfigManager::Get<ActivePointCfgLoader>();
    const ActivePointCfg* row = chests ? chests->GetValue(LastDigit(pressed.Name())) : nullptr;
    if (!row)
        return;
    const std::vector<std::string> prize = Split(row->Prize, ',');
    if (prize.size() != 2 || !m_items || !m_manifest.awardinfo)
        return;
    const ItemMainCfg* item = m_items->GetValue(ParseNumber<int>(prize[0]).value_or(0));
    if (!item)
        return;
    SetSimage(m_manifest.awardinfo->Owner().GetComponentInChildren<SImage>(), item->Photo);
    SetText(Target(m_manifest.awardinfo, "num"), Times(prize[1]));
    SetActive(m_manifest.awardinfo, true);
    const Handle<RectTransform> from = pressed.GetComponent<RectTransform>();
    const Handle<RectTransform> tip = m_manifest.awardinfo->GetComponent<RectTransform>();
    if (from && tip)
        tip->SetAnchoredPosition(from->AnchoredPosition() + Vec2(0, 100));
}

// A chest is known by its number, which is also its row of "ActivePrizeRec" and its PrizeType.
void CareerPanel::AcceptActiveReward(Object& pressed)
{
    m_AcceptActiveRewardGo = &pressed;
    m_manifest.signViewl->SetTotalCount(0);
    awardList.clear();
    const int chest = LastDigit(pressed.Name());
    const Handle<ActivePointCfgLoader> chests = ConfigManager::Get<ActivePointCfgLoader>();
    const ActivePointCfg* row = chests ? chests->GetValue(chest) : nullptr;
    if (!row || !m_player || m_player->GetRecordValue(ActivePrizeRec, chest, 3).GetInt() != 0)
        return;
    const std::vector<std::string> prize = Split(row->Prize, ',');
    if (prize.size() < 2)
        return;
    m_SignresultType = SignresultType::ActiveReward;
    SetActive(m_manifest.signPanel, true);
    std::string title;
    for (std::size_t i = 0; i + 1 < prize.size(); i += 2) {
        const ItemMainCfg* item =
            m_items ? m_items->GetValue(ParseNumber<int>(prize[i]).value_or(0)) : nullptr;
        if (!item)
            return;
        title += "\r\n" + Translate(item->LangUageName);
        awardList.emplace_back(item->Photo, prize[i + 1]);
    }
    SetText(m_manifest.signTitle, title);
    m_manifest.signViewl->Resume(static_cast<int>(awardList.size()), 0);
}

void CareerPanel::AcceptActiveRewardMethod(int isDouble)
{
    if (!m_AcceptActiveRewardGo || !m_player)
        return;
    const int chest = LastDigit(m_AcceptActiveRewardGo->Name());
    const Handle<ActivePointCfgLoader> chests = ConfigManager::Get<ActivePointCfgLoader>();
    const ActivePointCfg* row = chests ? chests->GetValue(chest) : nullptr;
    if (row && m_player->GetRecordValue(ActivePrizeRec, chest, 3).GetInt() == 0) {
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE, row->ID, isDouble != 0 ? 1 : 2);
        m_AcceptActiveRewardGo = nullptr;
    }
}

void CareerPanel::InitAchievementInfo()
{
    achievementInfoList = ReadProgress(AchievementRec);
    m_manifest.achievementview->Resume(static_cast<int>(achievementInfoList.size()), 0);
}

void CareerPanel::AchievementItemShow(AchievementCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(achievementInfoList.size()))
        return;
    cell.Reset();
    cell.SetInfo(achievementInfoList[index]);
    cell.SetAwardInfo();
}

void CareerPanel::AcceptAchievement(Object& pressed)
{
    const int index = IndexOfRow(*m_manifest.achievementview, pressed);
    if (index >= 0 && index < static_cast<int>(achievementInfoList.size()))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACHIEVE_PRIZE, achievementInfoList[index].id);
}

// Only changed cells are followed; rows that come or go wait for the next fill of their tab.
void CareerPanel::SignRecCallBack(KzNetObject& obj, std::string_view record,
                                  KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                  std::span<const Param> /*values*/)
{
    if (type != KzNetobjectRecordChangeTypes::SetValue)
        return;
    const int t = obj.GetRecordValue(record, row, 0).GetInt();
    const auto found = std::ranges::find(signList, t, &SignInfo::t);
    if (found == signList.end())
        return;
    found->flag = obj.GetRecordValue(record, row, 1).GetInt();
    SetSingState(t == 0 ? 7 : t);
}

void CareerPanel::DailyActiveRecCallBack(KzNetObject& obj, std::string_view record,
                                         KzNetobjectRecordChangeTypes type, int row, int column,
                                         std::span<const Param> /*values*/)
{
    if (type == KzNetobjectRecordChangeTypes::SetValue && column == 3)
        SetDailyActiveInfo(obj.GetRecordValue(record, row, 3).GetInt(), row);
}

void CareerPanel::ActivePrizeCallBack(KzNetObject& obj, std::string_view record,
                                      KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                      std::span<const Param> /*values*/)
{
    if (type == KzNetobjectRecordChangeTypes::SetValue)
        ChangeProgress(obj, record, row, activePrizeList, *m_manifest.activeaward);
}

void CareerPanel::AchievementRecCallBack(KzNetObject& obj, std::string_view record,
                                         KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                         std::span<const Param> /*values*/)
{
    if (type == KzNetobjectRecordChangeTypes::SetValue)
        ChangeProgress(obj, record, row, achievementInfoList, *m_manifest.achievementview);
}

void CareerPanel::ChangeProgress(KzNetObject& obj, std::string_view record, int row,
                                 std::vector<Progress>& list, LoopScrollView& view)
{
    if (row < 0 || row >= static_cast<int>(list.size()))
        return;
    list[row].curprogress = obj.GetRecordValue(record, row, 2).GetInt();
    list[row].flag = obj.GetRecordValue(record, row, 4).GetInt();
    view.Change(row);
}

void CareerPanel::MealRecCallBack(KzNetObject& /*obj*/, std::string_view /*record*/,
                                  KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                  std::span<const Param> /*values*/)
{
    if (type == KzNetobjectRecordChangeTypes::SetValue)
        InitMealInfo(row + 1);
}

void CareerPanel::PropCallBack(KzNetObject& /*obj*/, std::string_view name, const Param& /*oldValue*/,
                               const Param& /*newValue*/)
{
    if (name == ActiveScore)
        SetActiveScoreInfo();
}

void CareerPanel::ChangeLangCallBack()
{
    m_manifest.achievementview->Refresh(0);
    m_manifest.activeaward->Refresh(0);
}

} // namespace client
