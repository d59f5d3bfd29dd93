/*
 * Runs the career page's frame, the week's sign-in, the meals and the reward pane that sign-in and
 * chests share. OnStart shows and fills the sign-in page; the other pages are filled whenever
 * their tab is clicked, and record callbacks keep them current in between. Days are numbered in
 * two ways: objects and the config table use 1 to 7, while the record has 0 for Sunday. Whoever
 * opens the reward pane sets m_SignresultType and awardList, and the pane's buttons choose the
 * claim by that type.
 */
#include "client/ui/economy/CareerPanel.h"

#include "client/config/CareerTables.h"
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/LanguageTables.h"
#include "client/config/PresentationTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/economy/RewardedVideo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/format.h>

namespace client {

using GameItemUtil::Translate;
namespace {

constexpr std::string_view SignInRec = "SignInRec";
constexpr std::string_view MealRec = "MealRec";
// Indexed by CareerType, so the order must match the enum. The names are those of the children of
// center.
constexpr std::string_view PageNames[] = {"Sign", "ActiveAward", "Achievement", "Login"};
// The position of a name is its row in "MealRec": "noon" is row 0 and "night" row 1.
constexpr std::string_view MealNames[] = {"noon", "night"};

// Drops empty parts, so a stray comma makes no blank award: "a,,b" gives "a" and "b". The parts
// after it move up one place.
std::vector<std::string> SplitKept(std::string_view text)
{
    std::vector<std::string> parts = Split(text, ',');
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

} // namespace

SignAward::SignAward(std::string_view name, std::string_view count)
{
    // An entry left empty still takes its place in awardList, so the pane keeps one cell for each
    // listed item.
    if (const int number = ParseNumber<int>(count).value_or(0); number != 0) {
        m_name = name;
        m_num = number;
    }
}

void SignCell::SetSignInfo(std::string_view name, int num)
{
    SetSimage(Widgets().icon, name);
    SetText(Widgets().num, CareerPanel::Times(num));
}

int CareerPanel::LastDigit(std::string_view name)
{
    // Reads one character, so numbers run from 0 to 9: "s_7" gives 7, but "m12" gives 2.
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
    // Unlike the handlers above it takes an int, not a pressed object, and is registered by
    // itself.
    type.Method("AcceptActiveRewardMethod", &CareerPanel::AcceptActiveRewardMethod);
}

void CareerPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    m_items = ConfigManager::Get<ItemMainCfgLoader>();
    // SetActiveScoreInfo sets just the value, so the range has to be in place before the first
    // score is shown.
    if (m_manifest.scoreslider)
        m_manifest.scoreslider->SetRange(0, TotalProgress);
    // The lists start empty; a tab click or an opened reward pane gives them their real counts.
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

// Connects each record in RecordWatches to its handler. UnRegister walks the same table, so a
// record added there is both watched and released.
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
    // Must be the player that Register hooked, so m_player should not be replaced between the two
    // calls.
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
    // The sign-in page is filled here and not in SignTabClick, which just shows it;
    // SignRecCallBack keeps it up to date afterwards.
    InitSignInfo();
}

void CareerPanel::SetTraActive()
{
    if (!m_manifest.center)
        return;
    Object& center = m_manifest.center->Owner();
    // All pages are hidden first, so one page at most is visible whichever was open before.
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
    // Meals count from 1, so these are rows 0 and 1 of "MealRec".
    InitMealInfo(1);
    InitMealInfo(2);
}

void CareerPanel::InitSignInfo()
{
    signList.clear();
    // Column 0 is the day, with 0 for Sunday, and column 1 its flag.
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
    // Children whose names do not end in 1 to 7 are not days and are passed over.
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
        // Hidden images are included, because the check for day 7 counts them and needs exactly
        // two.
        const std::vector<Handle<SImage>> images = day.GetComponentsInChildren<SImage>(Inactive::Include);
        if (row->ID == 7) {
            if (items.size() != 2 || nums.size() != 2 || images.size() != 2)
                continue;
            for (std::size_t k = 0; k < 2; ++k) {
                // The Item column holds sprite names, not item ids, so no item table is needed
                // here.
                SetSimage(images[k], items[k]);
                Object& object = images[k]->Owner();
                if (object.ChildCount() > 0)
                    SetText(object.Child(0).GetComponentInChildren<Text>(), Times(nums[k]));
            }
        } else if (items.size() == 1 && nums.size() == 1 && !images.empty()) {
            SetSimage(images.front(), items[0]);
            // Ordinary days keep their count in a child called "num", whereas on day 7 each image
            // has its own text in its first child.
            SetText(Target(day, "num"), Times(nums[0]));
        }
    }
}

// Accepts 0 or 7 for Sunday. Day 7 draws on the object "s_7" but looks for t = 0 in signList; day
// 3 uses "s_3" and t = 3.
void CareerPanel::SetSingState(int day)
{
    const Target object(m_manifest.signTra, fmt::format("s_{}", day == 0 ? 7 : day));
    if (!object)
        return;
    // All three are hidden first, so at most one stays visible and a change of flag leaves nothing
    // behind.
    for (const char* child : {"signbtn", "checked", "checkbtn"})
        SetActive(Target(object, child), false);
    const int t = day == 7 ? 0 : day;
    const auto found = std::ranges::find(signList, t, &SignInfo::t);
    // A day without an entry counts as flag 0, which shows none of the three.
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
    // The button is a child of its day, so the day's number comes from the parent's name. -1
    // stands for none, and the pane's buttons check for it before they claim.
    SignClickIndex = parent ? LastDigit(parent->Name()) : -1;
    awardList.clear();
    const Handle<SignInfoCfgLoader> signs = ConfigManager::Get<SignInfoCfgLoader>();
    const SignInfoCfg* row = signs ? signs->GetCfg(SignClickIndex) : nullptr;
    // Empties the view along with awardList, so a day without a config row shows no awards from
    // the last click.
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
        // Item names a sprite here too; this table gives the text that goes with it.
        const MiscellaneousCfg* name = names ? names->ItemGetValue(items[i]) : nullptr;
        title += "\r\n" + Translate(name ? name->Name : std::string());
        // A missing count is passed as an empty string, which SignAward turns into an empty entry:
        // items "a,b" with nums "2" give "a" with 2 and one empty entry.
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
        // The request uses the record's numbering, where Sunday is 0.
        if (SignClickIndex == 7)
            SignClickIndex = 0;
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SIGN_IN, SignClickIndex, 0);
    } else if (m_SignresultType == SignresultType::ActiveReward) {
        // 0 asks for the plain reward. The chest is the one AcceptActiveReward remembered.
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
        // No chest number is passed; the panel itself still holds the chest that was clicked.
        RequestRewardedVideo(AdvertType::ActiveReward);
    }
}

void CareerPanel::CheckbtnClick(Object& pressed)
{
    const Object* parent = pressed.Parent();
    int day = parent ? LastDigit(parent->Name()) : -1;
    // Changes to the record's numbering: the button on "s_7" requests day 0, the one on "s_3" day
    // 3.
    if (day == 7)
        day = 0;
    // Stored as well as passed on, so GetSignClickIndex reports the same day as the request.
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
    // The page is found by the row's Type. MealAcceptClick later looks up the name of the pressed
    // button's parent in MealNames, so the names have to agree.
    const Target page(Target(m_manifest.center, "Login"), row->Type);
    if (!page)
        return;
    // The table names the meal by a text key.
    SetText(Target(page, "bg/title"), Translate(row->Name));
    SetText(Target(page, "title"), row->BeginTime + "-" + row->EndTime);
    const std::vector<std::string> reward = Split(row->Reward, ',');
    // Reward lists ids and counts in pairs: "101,2,102,3" puts item 101 with "2" in "award1" and
    // item 102 with "3" in "award2". Halving the size drops an id left without a count.
    for (std::size_t k = 0; k < reward.size() / 2; ++k) {
        const std::optional<int> id = ParseNumber<int>(reward[2 * k]);
        if (const ItemMainCfg* item = m_items && id ? m_items->GetValue(*id) : nullptr) {
            const std::string slot = fmt::format("award{}", k + 1);
            SetSimage(Target(page, slot), item->Photo);
            SetText(Target(page, slot + "/num"), reward[2 * k + 1]);
        }
    }
    // Goes back to the plain state with just the time showing, so a redraw after a record change
    // leaves no old button or hint.
    for (const char* child : {"gethint", "get"})
        SetActive(Target(page, child), false);
    SetActive(Target(page, "time"), true);
    // State 0 is claimable and 1 is claimed; any other value, or no player, leaves the time
    // showing.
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
    // Sends the value in column 0 of the meal's row, not the row number itself.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE,
                               m_player->GetRecordValue(MealRec, row, 0).GetInt());
}

// Only changed cells are followed; rows that come or go wait for the next fill of their tab.
void CareerPanel::SignRecCallBack(KzNetObject& obj, std::string_view record,
                                  KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                  std::span<const Param> /*values*/)
{
    if (type != KzNetobjectRecordChangeTypes::SetValue)
        return;
    const int t = obj.GetRecordValue(record, row, 0).GetInt();
    // Searches by day rather than by row, so signList need not be in the record's order.
    const auto found = std::ranges::find(signList, t, &SignInfo::t);
    if (found == signList.end())
        return;
    found->flag = obj.GetRecordValue(record, row, 1).GetInt();
    // SetSingState maps 7 back to 0 for its search, so Sunday is passed here by its object's
    // number.
    SetSingState(t == 0 ? 7 : t);
}

void CareerPanel::MealRecCallBack(KzNetObject& /*obj*/, std::string_view /*record*/,
                                  KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                  std::span<const Param> /*values*/)
{
    if (type == KzNetobjectRecordChangeTypes::SetValue)
        InitMealInfo(row + 1);
}

} // namespace client
