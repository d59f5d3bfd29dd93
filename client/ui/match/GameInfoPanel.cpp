/*
 * Fills and patches the scoreboard of a running match. OnStart copies the two score records into
 * SeekerSettleList and HiderSettleList and gives the scroll views their row counts; the views then
 * ask LeftViewShow and RightViewShow to fill a cell from the list entry at an index. Record
 * callbacks patch single entries and redraw. Each cell keeps a copy of its entry, which is how a
 * pressed button finds its player: RowOf climbs from the button to the cell, and AskFriend or
 * Report acts on what it holds.
 */
#include "client/ui/match/GameInfoPanel.h"

#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/match/ScoreRecords.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>

namespace client {
namespace {

// The values are given by position, so their order must be that of GameInfo's fields. Several
// neighbours are plain ints, and swapping two of them would still compile and show the wrong
// figures.
std::vector<GameInfo> ReadRecord(KzNetObject* scene, std::string_view record, const ScoreColumns& columns)
{
    std::vector<GameInfo> rows;
    for (const ScoreRow& row : ReadScoreRecord(scene, record, columns))
        rows.push_back({row.name, row.num, row.time, row.state, row.level, row.rate, row.rguid, row.guildname,
                        row.guildguid});
    return rows;
}

// State 2, for example, looks up the text keyed "state_2".
std::string StateText(int state)
{
    return GameItemUtil::Translate(WidgetHelpers::GetLanguageText("state_" + std::to_string(state)));
}

// An empty guild gives an empty tag, which makes the cells hide the guild line.
std::string GuildTag(const std::string& guild)
{
    return guild.empty() ? std::string()
                         : "[" + GameItemUtil::Translate("Team_title") + "]" + IsolatedText(guild);
}

// Expects the button two levels below the object that carries the cell, and gives null where there
// is no cell of that type. The pointer leads into the cell itself, so use it at once: the cell's
// next SetInfo or Reset overwrites what it points to.
template <class CellType>
const GameInfo* RowOf(Object& pressed)
{
    Object* row = pressed.Parent() ? pressed.Parent()->Parent() : nullptr;
    const Handle<CellType> cell = row ? Target(row).Get<CellType>() : Handle<CellType>();
    return cell ? &cell->GetInfo() : nullptr;
}

} // namespace

void GameLeftCell::SetInfo(const GameInfo& info, const std::string& state, const std::string& guildname)
{
    // The copy is what the row's buttons read later through GetInfo.
    m_info = info;
    SetText(Widgets().name, NameWithLevel(info.name, info.level));
    SetText(Widgets().num, info.num);
    SetText(Widgets().state, state);
    SetText(Widgets().teamname, guildname);
    // Without a guild the name stands alone, in the middle of the row like the rest of it.
    SetActive(Widgets().teamname, !guildname.empty());
}

void GameLeftCell::Reset()
{
    for (const Handle<Text>& text : {Widgets().name, Widgets().num, Widgets().state, Widgets().teamname})
        SetText(text, "");
    // Clearing the copy as well keeps a reused cell from answering for its last player.
    m_info = {};
}

void GameRightCell::SetInfo(const GameInfo& info, const std::string& state, const std::string& guildname)
{
    m_info = info;
    SetText(Widgets().name, NameWithLevel(info.name, info.level));
    // A time of 95 shows as "95s".
    SetText(Widgets().time, std::to_string(info.time) + "s");
    SetText(Widgets().state, state);
    SetText(Widgets().teamname, guildname);
    SetActive(Widgets().teamname, !guildname.empty());
}

void GameRightCell::Reset()
{
    for (const Handle<Text>& text : {Widgets().name, Widgets().time, Widgets().state, Widgets().teamname})
        SetText(text, "");
    m_info = {};
}

void GameInfoPanel::Describe(TypeBuilder<GameInfoPanel>& type)
{
    HIDESEEK_HANDLERS(type, AddLeftFriend, AddRightFriend, LeftReportChat, RightReportChat, CloseClick);
}

void GameInfoPanel::Init()
{
    m_manifest.hideview->Resume(0);
    m_manifest.seekview->Resume(0);
    // The sides cross over here: hiders fill the right-hand cells and seekers the left-hand ones.
    m_manifest.hideview->SetItemShowHandler(this, &GameInfoPanel::RightViewShow);
    m_manifest.seekview->SetItemShowHandler(this, &GameInfoPanel::LeftViewShow);
    m_scene = KzNetObjectManager::Scene();
    // Kept to recognise the player's own row, on which AskFriend and Report do nothing.
    if (const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer())
        m_selfname = player->GetPropString("Name");
}

void GameInfoPanel::OnStart()
{
    // The lists are filled before the views get their counts, because the show handlers index into
    // them.
    HiderSettleList = ReadRecord(m_scene.get(), HiderRecord, HiderColumns);
    SeekerSettleList = ReadRecord(m_scene.get(), SeekerRecord, SeekerColumns);
    m_manifest.seekview->Resume(static_cast<int>(SeekerSettleList.size()));
    m_manifest.hideview->Resume(static_cast<int>(HiderSettleList.size()));
}

void GameInfoPanel::Register()
{
    ListenToRecord(m_scene, HiderRecord, {this, &GameInfoPanel::HiderRecCallBack});
    ListenToRecord(m_scene, SeekerRecord, {this, &GameInfoPanel::SeekerCallBack});
    Listen(GameEventTypes::ChangeLanguage, {this, &GameInfoPanel::ChangeLangCallBack});
}

// Rows that come or go show at the next opening; a changed row is read again whole.
void GameInfoPanel::HiderRecCallBack(KzNetObject& scene, std::string_view,
                                     KzNetobjectRecordChangeTypes change, int row, int,
                                     std::span<const Param>)
{
    // Only changed values are handled; the column that changed is ignored, since the figures below
    // are read afresh whichever it was.
    if (change != KzNetobjectRecordChangeTypes::SetValue)
        return;
    // The entry is found by the id in column 0 and not by row number, because rows may have come
    // or gone since the list was read. An id that is not in the list belongs to a row added later
    // and is skipped.
    const std::int64_t id = scene.GetRecordValue(HiderRecord, row, 0).GetLong();
    const auto found = std::ranges::find(HiderSettleList, id, &GameInfo::ruid);
    if (found == HiderSettleList.end())
        return;
    // Only the time and the state are copied; name, level and guild keep the values read at the
    // opening.
    found->time = scene.GetRecordValue(HiderRecord, row, 3).GetInt();
    found->state = scene.GetRecordValue(HiderRecord, row, HiderColumns.state).GetInt();
    m_manifest.hideview->Refresh(0);
}

void GameInfoPanel::SeekerCallBack(KzNetObject& scene, std::string_view, KzNetobjectRecordChangeTypes change,
                                   int row, int, std::span<const Param>)
{
    if (change != KzNetobjectRecordChangeTypes::SetValue)
        return;
    // Matched by id for the same reason as in HiderRecCallBack.
    const std::int64_t id = scene.GetRecordValue(SeekerRecord, row, 0).GetLong();
    const auto found = std::ranges::find(SeekerSettleList, id, &GameInfo::ruid);
    if (found == SeekerSettleList.end())
        return;
    // A seeker's row takes its number from column 3, where a hider's takes its time.
    found->num = scene.GetRecordValue(SeekerRecord, row, 3).GetInt();
    found->state = scene.GetRecordValue(SeekerRecord, row, SeekerColumns.state).GetInt();
    m_manifest.seekview->Refresh(0);
}

void GameInfoPanel::ChangeLangCallBack()
{
    // The lists hold state numbers and bare guild names, and translation happens as a row is
    // filled, so a redraw is enough to change the language.
    m_manifest.hideview->Refresh(0);
    m_manifest.seekview->Refresh(0);
}

void GameInfoPanel::LeftViewShow(GameLeftCell& cell, int index)
{
    // With 4 seekers only 0 to 3 pass; any other index leaves the cell as it was.
    if (index < 0 || index >= static_cast<int>(SeekerSettleList.size()))
        return;
    cell.Reset();
    const GameInfo& info = SeekerSettleList[static_cast<std::size_t>(index)];
    cell.SetInfo(info, StateText(info.state), GuildTag(info.guildname));
    ShowPlayerRowButtons(cell, info.name, info.ruid);
}

void GameInfoPanel::RightViewShow(GameRightCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(HiderSettleList.size()))
        return;
    cell.Reset();
    const GameInfo& info = HiderSettleList[static_cast<std::size_t>(index)];
    cell.SetInfo(info, StateText(info.state), GuildTag(info.guildname));
    ShowPlayerRowButtons(cell, info.name, info.ruid);
}

// The cell type named here must be the one on the button's side: RowOf finds nothing for the
// other, and the press would do nothing.
void GameInfoPanel::AddLeftFriend(Object& pressed)
{
    if (const GameInfo* info = RowOf<GameLeftCell>(pressed))
        AskFriend(*info);
}

void GameInfoPanel::AddRightFriend(Object& pressed)
{
    if (const GameInfo* info = RowOf<GameRightCell>(pressed))
        AskFriend(*info);
}

void GameInfoPanel::LeftReportChat(Object& pressed)
{
    if (const GameInfo* info = RowOf<GameLeftCell>(pressed))
        Report(*info);
}

void GameInfoPanel::RightReportChat(Object& pressed)
{
    if (const GameInfo* info = RowOf<GameRightCell>(pressed))
        Report(*info);
}

void GameInfoPanel::CloseClick()
{
    PanelManager::ClosePanel("GameInfoPanel", true);
}

void GameInfoPanel::AskFriend(const GameInfo& info) const
{
    // The own row is told by name, while the request itself carries the id.
    if (info.name != m_selfname)
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND),
                                   info.ruid);
}

void GameInfoPanel::Report(const GameInfo& info) const
{
    if (info.name != m_selfname)
        PanelManager::OpenPanel("ReportChatPanel", UILAYER::HIGH, 2, info.name);
}

} // namespace client
