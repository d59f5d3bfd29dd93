/*
 * Draws the career page's chests, daily tasks and achievements and sends their claims. Tasks and
 * achievements are copied from the player's records into lists of Progress, one entry for a row,
 * and a scroll view is resumed with the list's size; its show handler then fills a pooled cell
 * from the entry at that index. A record change patches the entry in place, so list position and
 * record row must stay equal. Chests are drawn straight from their record. A claim turns the
 * pressed object back into a row or chest number and sends a request; the lists change when the
 * record does.
 */
#include "client/config/CareerTables.h"
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/NetworkManager.h"
#include "client/ui/economy/CareerPanel.h"
#include "client/ui/framework/SimpleTween.h"
#include "engine/base/Strings.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace client {

using GameItemUtil::Translate;
namespace {

// Shows what one flag needs and does not undo what another flag showed, so a pooled cell must go
// through ResetProgress first. A flag other than 0, 1 or -1 leaves the cell as the reset left it.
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
            // The upper end is at least 1, so a target of 0 still gives the bar some length. With
            // 3 of 10 the bar runs from 0 to 10 and stands at 3, and the text reads "3/10".
            bar->SetRange(0, static_cast<float>(std::max(progress.totalprogress, 1)));
            bar->SetValue(static_cast<float>(progress.curprogress));
        }
        WidgetHelpers::SetText(value, fmt::format("{}/{}", progress.curprogress, progress.totalprogress));
        break;
    default: break;
    }
}

// The progress text goes too: a row that was in progress and is now claimable or claimed, and a cell that
// showed another row, would otherwise keep it beside the claim.
template <class Widgets>
void ResetProgress(const Widgets& widgets)
{
    // ShowProgress hides the bar for flags 0 and 1 but does not show it for -1, so it has to be
    // visible from here on.
    WidgetHelpers::SetActive(widgets.progress, true);
    WidgetHelpers::SetActive(widgets.gethint, false);
    WidgetHelpers::SetActive(widgets.getbtn, false);
    WidgetHelpers::SetText(widgets.value, "");
}

} // namespace

void ActiveRewardCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_prize = {};
    ResetProgress(Widgets());
}

void ActiveRewardCell::SetPrize(const Progress& prize)
{
    m_prize = prize;
    ShowProgress(prize, Widgets().getbtn, Widgets().gethint, Widgets().progress, Widgets().value);
}

// Expects exactly two parts, as SetAwardInfo builds them: "101,5" shows the sprite of item 101 and
// the count 5. Another shape, an id that is no number or an item missing from the table leaves the
// widgets as they were.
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
        // The view starts with no items; SetAwardInfo gives it the real count once itemlist is
        // filled.
        Widgets().achieveitemview->Resume(0);
        Widgets().achieveitemview->SetItemShowHandler(this, &AchievementCell::AchieveRewardItem);
    }
}

void AchievementCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_info = {};
    ResetProgress(Widgets());
    // SetAwardInfo appends, so without this a reused cell would list the previous achievement's
    // items ahead of its own.
    itemlist.clear();
}

void AchievementCell::SetInfo(const Progress& info)
{
    m_info = info;
    ShowProgress(info, Widgets().getbtn, Widgets().gethint, Widgets().progress, Widgets().value);
}

// Looks up the id that SetInfo stored, so SetInfo has to run first.
void AchievementCell::SetAwardInfo()
{
    const Handle<AchievementRewardCfgLoader> rewards = ConfigManager::Get<AchievementRewardCfgLoader>();
    const AchievementRewardCfg* row = rewards ? rewards->GetValue(m_info.id) : nullptr;
    if (!row)
        return;
    SetText(Widgets().title, Translate(row->Name));
    SetSimage(Widgets().icon, row->Icon);
    const std::vector<std::string> parts = Split(row->ItemList, ',');
    // Regroups the flat list into pairs: "101,5,102,1" becomes "101,5" and "102,1". The bound of i
    // + 1 drops a last id that has no count.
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

// Both records share a layout: column 0 is the id, 2 the progress, 3 the target and 4 the flag.
// The values are listed in the order of Progress's fields, not of the columns. Without a player
// the list is empty.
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
    // The task list must be read before the view is resumed, since its size is the row count.
    SetActivePrizeInfo();
    m_manifest.activeaward->Resume(static_cast<int>(activePrizeList.size()), 0);
}

void CareerPanel::SetActivePrizeInfo()
{
    // The names cross here: activePrizeList holds the tasks, which live in "DailyActiveRec".
    activePrizeList = ReadProgress(DailyActiveRec);
}

void CareerPanel::SetActiveScoreInfo()
{
    // The slider's range is 0 to TotalProgress, set in Init, so a score of 75 out of 150 stands
    // halfway.
    const int score = m_player ? m_player->GetPropInt(ActiveScore) : 0;
    SetText(m_manifest.activescore, score);
    SetSlider(m_manifest.scoreslider, static_cast<float>(score));
}

// Chest 2 has two objects, "ma2", which is hidden, and "m2", which takes its place. If either is
// missing, nothing changes.
void CareerPanel::SetDailyActiveInfo(int flag, int chest)
{
    const Target shut(m_manifest.activetra, fmt::format("ma{}", chest));
    const Target open(m_manifest.activetra, fmt::format("m{}", chest));
    if (!shut || !open)
        return;
    SetActive(shut, false);
    SetActive(open, true);
    // The first child marks a chest whose flag is 1, so it is hidden until the flag has been
    // checked.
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
    // The cell may have shown another task, and SetPrize relies on this reset.
    cell.Reset();
    const Progress& task = activePrizeList[index];
    const Handle<ActiveRewardCfgLoader> tasks = ConfigManager::Get<ActiveRewardCfgLoader>();
    // A task missing from the table gets no title, but SetPrize still shows its progress.
    if (const ActiveRewardCfg* row = tasks ? tasks->GetValue(task.id) : nullptr) {
        SetText(cell.Widgets().title, Translate(row->Name));
        SetText(cell.Widgets().award,
                fmt::format("{}+{}", Translate("activereward_ActiveValue"), row->AddPoint));
    }
    cell.SetPrize(task);
}

// The pressed button lies two levels below its row, so the row is its grandparent. Without one the
// result is -1, which the callers' range checks reject.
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
    // The tip has room for one item, so the prize must be a single pair: "101,5" shows item 101
    // and "x5". A chest with more items opens no tip.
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
    // Kept for AcceptActiveRewardMethod, which reads the chest number from its name when the claim
    // is confirmed.
    m_AcceptActiveRewardGo = &pressed;
    m_manifest.signViewl->SetTotalCount(0);
    awardList.clear();
    const int chest = LastDigit(pressed.Name());
    const Handle<ActivePointCfgLoader> chests = ConfigManager::Get<ActivePointCfgLoader>();
    const ActivePointCfg* row = chests ? chests->GetValue(chest) : nullptr;
    // Flag 0 means claimable; with any other flag the pane stays as it was.
    if (!row || !m_player || m_player->GetRecordValue(ActivePrizeRec, chest, 3).GetInt() != 0)
        return;
    const std::vector<std::string> prize = Split(row->Prize, ',');
    if (prize.size() < 2)
        return;
    // The pane is shared with the sign-in; this tells its buttons which claim to send.
    m_SignresultType = SignresultType::ActiveReward;
    SetActive(m_manifest.signPanel, true);
    std::string title;
    // Takes ids and counts in pairs: "101,5,102,1" gives two title lines and two awards.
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
    // The flag is read again because the record can change while the pane is open.
    if (row && m_player->GetRecordValue(ActivePrizeRec, chest, 3).GetInt() == 0) {
        // The last value is 1 for a doubled claim and 2 for a plain one, so an isDouble of 0 goes
        // out as 2.
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE, row->ID, isDouble != 0 ? 1 : 2);
        // Once the claim is sent, another call does nothing until a chest is clicked again.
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
    // The order matters: Reset empties itemlist, SetInfo stores the id, and SetAwardInfo uses
    // both.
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

void CareerPanel::DailyActiveRecCallBack(KzNetObject& obj, std::string_view record,
                                         KzNetobjectRecordChangeTypes type, int row, int column,
                                         std::span<const Param> /*values*/)
{
    // Column 3 is the chest's flag, the one cell that changes its look; the row is the chest
    // number.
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

// Works because ReadProgress filled the list in record order. A row past the end, such as one
// added since the last fill, is ignored. The target and id keep the values of that fill.
void CareerPanel::ChangeProgress(KzNetObject& obj, std::string_view record, int row,
                                 std::vector<Progress>& list, LoopScrollView& view)
{
    if (row < 0 || row >= static_cast<int>(list.size()))
        return;
    list[row].curprogress = obj.GetRecordValue(record, row, 2).GetInt();
    list[row].flag = obj.GetRecordValue(record, row, 4).GetInt();
    view.Change(row);
}

void CareerPanel::PropCallBack(KzNetObject& /*obj*/, std::string_view name, const Param& /*oldValue*/,
                               const Param& /*newValue*/)
{
    // The score is read again from the player rather than taken from the value passed in.
    if (name == ActiveScore)
        SetActiveScoreInfo();
}

void CareerPanel::ChangeLangCallBack()
{
    // Row titles are translated when a row is shown, so both lists are refreshed to pick up the
    // new language.
    m_manifest.achievementview->Refresh(0);
    m_manifest.activeaward->Refresh(0);
}

} // namespace client
