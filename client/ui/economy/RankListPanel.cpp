/*
 * Runs the leaderboard panel: a board is chosen by day or week and by catches or survival, and its
 * entries come from the server in pages. Choosing a board clears the list and requests the first
 * page; OnAnswer appends what arrives, and OnUpdate requests the next page once the list is at its
 * bottom. m_rankType and m_activeType decide the message sent, the answer accepted, the column
 * titles and the figures shown, so they must be set before anything is requested. MaxNum and
 * IsRequest hold paging back while an answer is awaited.
 */
#include "client/ui/economy/RankListPanel.h"

#include "client/config/CareerTables.h"
#include "client/config/ConfigManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/base/Strings.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>

#include <cmath>

namespace client {
namespace {

// Indexed by place minus one, so the order must stay first, second, third.
constexpr std::string_view Badges[] = {"pList_BadgeGold", "pList_BadgeSilver", "pList_BadgeBronze"};

// The player's own figures of a board: games, the second and the third.
struct OwnFigures {
    // Property names on the player object. An empty third tells ShowOwn that no such property
    // exists for the board and that the figure is to be calculated.
    std::string_view games, second, third;
};

// Seeker boards have two stored figures, games and catches; hider boards have three, games, wins
// and time alive.
OwnFigures FiguresOf(RankListPanel::RankType rank, RankListPanel::ActiveType active)
{
    const bool day = rank == RankListPanel::RankType::Day;
    if (active == RankListPanel::ActiveType::Catch)
        return day ? OwnFigures{"DailySeekerGames", "DailySeekerCatchs", ""}
                   : OwnFigures{"WeekSeekerGames", "WeekSeekerCatchs", ""};
    return day ? OwnFigures{"DailyHiderGames", "DailyHiderWins", "DailyHiderAliveTime"}
               : OwnFigures{"WeekHiderGames", "WeekHiderWins", "WeekHiderAliveTime"};
}

} // namespace

// Both place displays go off because EntryShow switches on just one of them, and a reused cell
// could otherwise show a badge and a number together. The cleared name makes CheckPlayerClick
// ignore a tap until the cell is filled again.
void RankListPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_name.clear();
    m_rguid = 0;
    SetActive(Widgets().icon, false);
    SetActive(Widgets().head, false);
}

// The name is a language key, while the count is shown as given.
void RankAwardCell::SetInfo(std::string_view name, std::string_view spritename, std::string_view num)
{
    SetLangUageText(Widgets().name, name);
    SetSimage(Widgets().icon, spritename);
    SetText(Widgets().num, num);
}

void RankListPanel::Describe(TypeBuilder<RankListPanel>& type)
{
    HIDESEEK_HANDLERS(type, CloseClick, AwardClick, AwardClose, CheckPlayerClick);
}

// Must pair with AnswerOf for the same two arguments; if they disagree, OnAnswer drops the reply
// and the board stays empty.
CLIENT_CUSTOM_MESSAGE_ENUM RankListPanel::RequestOf(RankType rank, ActiveType active)
{
    if (rank == RankType::Day)
        return active == ActiveType::Catch ? CLIENT_CUSTOMMSG_GET_CATCH_TOP
                                           : CLIENT_CUSTOMMSG_GET_SURVIVE_TOP;
    return active == ActiveType::Catch ? CLIENT_CUSTOMMSG_GET_CATCH_TOP_PLUS
                                       : CLIENT_CUSTOMMSG_GET_SURVIVE_TOP_PLUS;
}

// OnAnswer compares an arriving id with this to tell whether the reply belongs to the board on
// show.
SERVER_CUSTOM_MESSAGE_ENUM RankListPanel::AnswerOf(RankType rank, ActiveType active)
{
    if (rank == RankType::Day)
        return active == ActiveType::Catch ? SERVER_CUSTOM_SEND_CATCH_TOP : SERVER_CUSTOM_SEND_SURVIVE_TOP;
    return active == ActiveType::Catch ? SERVER_CUSTOM_SEND_CATCH_TOP_PLUS
                                       : SERVER_CUSTOM_SEND_SURVIVE_TOP_PLUS;
}

// A missing element reads as 0 or empty; a run is read while its first element is there.
std::vector<RankPlayerInfo> RankListPanel::ReadEntries(const CustomParam& args, bool survive)
{
    std::vector<RankPlayerInfo> entries;
    const auto at = [&](int i) -> const Param& { return args.GetParam(i); };
    // Players start at element 5 and take 13 elements each. With 31 elements the runs start at 5
    // and 18, and 31 ends the loop; with 20 elements the second run is still read, its tail as
    // defaults.
    for (int run = 5; run < args.Count(); run += RunLength) {
        RankPlayerInfo entry;
        entry.top = at(run).GetInt();
        entry.rguid = at(run + 1).GetLong();
        entry.name = at(run + 2).IsNull() ? std::string() : at(run + 2).ToString();
        (survive ? entry.alivetime : entry.catchs) = at(run + 3).GetInt();
        entry.games = at(run + 4).GetInt();
        // The fourth and sixth elements of a run depend on the board: time alive and wins for
        // hiders, catches and a fractional average for seekers. A wrong flag would put the numbers
        // into the wrong fields.
        if (survive)
            entry.wins = at(run + 5).GetInt();
        else
            entry.average = at(run + 5).GetFloat();
        entry.level = at(run + 6).GetInt();
        entry.rolekey = at(run + 7).GetInt();
        const auto text = [&](int i) { return at(i).IsNull() ? std::string() : at(i).ToString(); };
        entry.hat = text(run + 8);
        entry.platform = text(run + 9);
        entry.ptsouce = text(run + 10);
        entry.guildname = text(run + 11);
        entry.guildguid = at(run + 12).GetLong();
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The handlers are set before OnAnswer can add rows. The buttons are then selected to match the
// current board, and the titles set likewise, so that the first view agrees with the request made
// in OnStart.
void RankListPanel::Init()
{
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &RankListPanel::EntryShow);
    m_manifest.awardview->Resume(0);
    m_manifest.awardview->SetItemShowHandler(this, &RankListPanel::AwardShow);
    m_player = KzNetObjectManager::MainPlayer();
    SetButton(m_manifest.btn1, EventTriggerType::PointerClick, {this, &RankListPanel::Btn1Click});
    SetButton(m_manifest.btn2, EventTriggerType::PointerClick, {this, &RankListPanel::Btn2Click});
    SetButton(m_manifest.day, EventTriggerType::PointerClick, {this, &RankListPanel::DayClick});
    SetButton(m_manifest.week, EventTriggerType::PointerClick, {this, &RankListPanel::WeekClick});
    (m_rankType == RankType::Week ? m_manifest.week : m_manifest.day)->DoSelect();
    (m_activeType == ActiveType::Survive ? m_manifest.btn2 : m_manifest.btn1)->DoSelect();
    SetTitles();
}

// All four answers are taken by one handler, since the player can change boards while the panel is
// open; OnAnswer sorts out which one counts.
void RankListPanel::Register()
{
    for (const SERVER_CUSTOM_MESSAGE_ENUM answer :
         {SERVER_CUSTOM_SEND_CATCH_TOP, SERVER_CUSTOM_SEND_SURVIVE_TOP, SERVER_CUSTOM_SEND_CATCH_TOP_PLUS,
          SERVER_CUSTOM_SEND_SURVIVE_TOP_PLUS})
        NetworkManager::RegisterServerCustom(answer, {this, &RankListPanel::OnAnswer});
}

// Has to name the same answers and the same handler as Register, or a registration would remain
// after the panel is gone.
void RankListPanel::UnRegister()
{
    for (const SERVER_CUSTOM_MESSAGE_ENUM answer :
         {SERVER_CUSTOM_SEND_CATCH_TOP, SERVER_CUSTOM_SEND_SURVIVE_TOP, SERVER_CUSTOM_SEND_CATCH_TOP_PLUS,
          SERVER_CUSTOM_SEND_SURVIVE_TOP_PLUS})
        NetworkManager::UnregisterServerCustom(answer, {this, &RankListPanel::OnAnswer});
}

void RankListPanel::OnStart()
{
    InitRequest();
}

// The titles depend on the kind of play alone, which is why DayClick and WeekClick do not call
// this.
void RankListPanel::SetTitles()
{
    const bool survive = m_activeType == ActiveType::Survive;
    SetLangUageText(m_manifest.title1, survive ? "s_win" : "allcatch");
    SetLangUageText(m_manifest.title2, survive ? "s_time" : "avecatch");
}

// MaxNum at 0 keeps OnUpdate from asking for more until the first answer has brought the total, so
// IsRequest can stay false here. The entries and the cells are cleared together because cells find
// their entry by index.
void RankListPanel::InitRequest()
{
    MaxNum = 0;
    rankList.clear();
    IsRequest = false;
    m_manifest.scrollView->ClearCells();
    Request(f_start, f_end);
}

void RankListPanel::Request(int front, int end)
{
    NetworkManager::SendCustom(RequestOf(m_rankType, m_activeType), front, end);
}

// Both ends of the range are inclusive. With 10 entries held out of 25 it asks for 10 to 19, then
// for 20 to 29; the end may pass the total. At 25 held it stops.
void RankListPanel::OnUpdate()
{
    if (!m_manifest.scrollView || IsRequest || !m_manifest.scrollView->IsBottom() || MaxNum == 0)
        return;
    const int held = static_cast<int>(rankList.size());
    if (held < MaxNum) {
        Request(held, held + requestNum - 1);
        // Without this the same page would be requested again on each update until the answer
        // came.
        IsRequest = true;
    }
}

// An answer for a board that is no longer shown would mix two boards, so it is dropped.
void RankListPanel::OnAnswer(SERVER_CUSTOM_MESSAGE_ENUM id, CustomParam& args)
{
    if (id != AnswerOf(m_rankType, m_activeType))
        return;
    // Element 1 is the size of the whole board, not of this page, and element 4 is the player's
    // own place.
    MaxNum = args.GetInt(1);
    const int rank = args.GetInt(4);
    const std::vector<RankPlayerInfo> entries =
        ReadEntries(args, id == SERVER_CUSTOM_SEND_SURVIVE_TOP || id == SERVER_CUSTOM_SEND_SURVIVE_TOP_PLUS);
    // The entries must be in rankList before AddNum makes the list longer, as EntryShow looks them
    // up there.
    rankList.insert(rankList.end(), entries.begin(), entries.end());
    ShowOwn(rank);
    m_manifest.scrollView->AddNum(static_cast<int>(entries.size()));
    IsRequest = false;
}

// Scales by ten, rounds to a whole number and scales back: 7 catches in 3 games give 23.33, then
// 23, then 2.3. Halves go away from zero, so 1 catch in 4 games gives 0.3. The first test also
// keeps the division from meeting zero.
float RankListPanel::CatchesPerGame(int catches, int games)
{
    return games <= 0 ? 0.0F : std::round(static_cast<float>(catches) * 10 / static_cast<float>(games)) / 10;
}

// Fills the player's own row from the properties of the player object; only the place comes from
// the answer. Without a player the row is left as it is.
void RankListPanel::ShowOwn(int rank)
{
    if (!m_player)
        return;
    // Names are free text, so they are escaped to be shown as written and not read as markup.
    SetText(m_manifest.name, EscapeMarkup(m_player->GetPropString("Name")));
    SetText(m_manifest.level, m_player->GetPropInt("Level"));
    const OwnFigures figures = FiguresOf(m_rankType, m_activeType);
    const int games = m_player->GetPropInt(figures.games);
    const int second = m_player->GetPropInt(figures.second);
    SetText(m_manifest.pnum1, games);
    SetText(m_manifest.p_num2, second);
    // Catches for each game to a tenth, written as the lines above write theirs, so that the column reads
    // alike.
    if (figures.third.empty())
        SetText(m_manifest.p_num3, fmt::format("{}", CatchesPerGame(second, games)));
    else
        SetText(m_manifest.p_num3, m_player->GetPropInt(figures.third));
    // A place of 0 or less means the player is not on the board.
    if (rank <= 0)
        SetLangUageText(m_manifest.selfrank, "outofrank");
    else
        SetLangUageText(m_manifest.selfrank, std::to_string(rank));
    SetSimage(m_manifest.headimg, m_player->GetPropString("Hat"));
    const std::string guild = m_player->GetPropString("GuildName");
    SetText(m_manifest.guild_name, guild.empty() ? "-" : EscapeMarkup(guild));
}

// Fills one cell from the entry at the same index. The second and third columns follow the titles
// that SetTitles chose.
void RankListPanel::EntryShow(RankListPanelCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(rankList.size()))
        return;
    cell.Reset();
    const RankPlayerInfo& entry = rankList[index];
    const auto& widgets = cell.Widgets();
    SetText(widgets.name, EscapeMarkup(entry.name));
    // The unescaped name is kept, as CheckPlayerClick passes it on to open the player's card.
    cell.m_name = entry.name;
    cell.m_rguid = entry.rguid;
    SetText(widgets.level, entry.level);
    SetText(widgets.num1, entry.games);
    if (m_activeType == ActiveType::Survive) {
        SetText(widgets.num2, entry.wins);
        SetText(widgets.num3, entry.alivetime);
    } else {
        SetText(widgets.num2, entry.catchs);
        SetText(widgets.num3, fmt::format("{}", entry.average));
    }
    SetSimage(widgets.headimg, entry.hat);
    SetText(widgets.teamname, entry.guildname.empty() ? "-" : EscapeMarkup(entry.guildname));
    // Places 1 to 3 get a badge with the number on it: place 2 takes Badges[1], the silver one.
    // Other places, 0 included, get the plain number, which also keeps the index inside the array.
    if (entry.top >= 1 && entry.top <= 3) {
        SetActive(widgets.icon, true);
        SetSimage(widgets.icon, Badges[entry.top - 1]);
        SetText(widgets.icontext, entry.top);
    } else {
        SetActive(widgets.head, true);
        SetText(widgets.head, entry.top);
    }
}

void RankListPanel::Btn1Click(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    // The type changes first because SetTitles and InitRequest both read it.
    m_activeType = ActiveType::Catch;
    SetTitles();
    InitRequest();
}

void RankListPanel::Btn2Click(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_activeType = ActiveType::Survive;
    SetTitles();
    InitRequest();
}

// Keeps the kind of play and changes only the period, then starts the board anew.
void RankListPanel::DayClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_rankType = RankType::Day;
    InitRequest();
}

void RankListPanel::WeekClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    m_rankType = RankType::Week;
    InitRequest();
}

// Shows the award table with five rows, which AwardShow fills for the period of the current board.
void RankListPanel::AwardClick()
{
    SetActive(m_manifest.awardtra, true);
    m_manifest.awardview->Resume(5);
}

void RankListPanel::AwardShow(RankAwardCell& cell, int index)
{
    const DailyRankCfg* row = nullptr;
    if (m_rankType == RankType::Day) {
        // Rows are looked up from id 1 while the list counts from 0, so index 0 reads row 1 and
        // index 4 reads row 5.
        if (const Handle<DailyRankCfgLoader> days = ConfigManager::Get<DailyRankCfgLoader>())
            row = days->GetValue(index + 1);
    } else if (const Handle<WeekRankCfgLoader> weeks = ConfigManager::Get<WeekRankCfgLoader>()) {
        row = weeks->GetValue(index + 1);
    }
    if (!row)
        return;
    // Display holds a sprite name and a count: "coin,20" shows the sprite coin with "x20". Text
    // that does not split into exactly two parts writes nothing to the cell.
    const std::vector<std::string> display = Split(row->Display, ',');
    if (display.size() == 2)
        cell.SetInfo(row->Name, display[0], "x" + display[1]);
}

void RankListPanel::CloseClick()
{
    PanelManager::ClosePanel("RankListPanel", true);
}

// Nothing asks for it: the own rank comes with every answer.
int RankListPanel::FindSelfRank() const
{
    const std::string name = m_player ? m_player->GetPropString("Name") : std::string();
    const auto found = std::ranges::find(rankList, name, &RankPlayerInfo::name);
    return found == rankList.end() ? -1 : found->top;
}

// A board is a list of players, and a tap on one shows the player's card, as a name in the chat does.
void RankListPanel::CheckPlayerClick(Object& pressed)
{
    // The pressed object may be a widget inside the cell, so the cell is searched for up through
    // its parents.
    const Handle<RankListPanelCell> cell = pressed.GetComponentInParents<RankListPanelCell>();
    if (!cell || cell->m_name.empty())
        return;
    PanelManager::OpenPanel("FriendInfoPanel", UILAYER::NORMAL, cell->m_name,
                            FreindInfo::IsFriend(m_player.get(), cell->m_rguid));
}

} // namespace client
