/*
 * Runs a daily round of tasks, points and chests for each player who is not a bot. StartDay
 * rebuilds both records when the day changes, Count moves tasks forward as logins, matches and
 * catches come in, OnTask turns a finished task into ActiveScore, and OpenChests and OnChest turn
 * that score into items. The records and the score hold for the day in ActiveDay, so whatever
 * reads or changes them has to go through StartDay or Today first.
 */
#include "standin/topics/ActivityTopic.h"

#include "client/config/CareerTables.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/Purse.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::string_view Tasks = "DailyActiveRec";
constexpr std::string_view Chests = "ActivePrizeRec";
using Deed = ActivityTopic::Deed;

struct Task {
    std::string_view name;
    Deed deed;
    int target;
};

// The tasks that the server can see done, by the text that names them in the table, and how often each is
// to be done.
constexpr Task Seen[] = {
    {"task_login", Deed::LogIn, 1},
    {"task_matches", Deed::MatchSeenOut, 3},
    {"task_catch", Deed::Catch, 5},
    {"task_hide", Deed::StayedHidden, 2},
};

// Takes null, so a failed table lookup can be passed straight in. The result points into Seen, and
// is null for a task whose name is not listed there.
const Task* SeenTask(const ActiveRewardCfg* row)
{
    const auto found = row ? std::ranges::find(Seen, row->Name, &Task::name) : std::end(Seen);
    return found == std::end(Seen) ? nullptr : &*found;
}

enum TaskColumn { TaskId, TaskSpare, TaskCurrent, TaskTarget, TaskState };
enum ChestColumn { ChestType, ChestId, ChestPoint, ChestState };

} // namespace

ActivityTopic::ActivityTopic(Server& server) : Topic(server)
{
    Property("ActiveScore", SC_TYPE_DWORD, Saved);
    Property("ActiveDay", SC_TYPE_QWORD, Private | Saved);
    Record(std::string(Tasks), {SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD},
           Private | Saved);
    Record(std::string(Chests), {SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD},
           Private | Saved);
    On(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, &ActivityTopic::OnTask);
    On(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE, &ActivityTopic::OnChest);
}

void ActivityTopic::OnStart()
{
    MatchTopic& matches = m_server.GetTopic<MatchTopic>();
    // A hider who survives does two deeds with one match, and so moves both the match task and the
    // hiding task.
    matches.OnResult([this](Player& player, const MatchResult& result) {
        Count(player, Deed::MatchSeenOut);
        if (result.camp == PlayerType::Hider && result.survived)
            Count(player, Deed::StayedHidden);
    });
    matches.OnCatch([this](Player& seeker) { Count(seeker, Deed::Catch); });
}

void ActivityTopic::OnLogin(Player& player)
{
    Count(player, Deed::LogIn);
}

bool ActivityTopic::StartDay(Player& player)
{
    const std::int64_t day = Calendar::DayIndex(m_server.Now());
    // The day number changes at midnight UTC. An empty chest record also forces a start, even if
    // the stored day happens to match.
    if (player.Long("ActiveDay") == day && !player.Rows(Chests).empty())
        return false;
    player.Set("ActiveDay", day);
    player.Set("ActiveScore", 0);
    player.ClearRecord(Tasks);
    for (const ActiveRewardCfg* row : m_server.GetTables().Get<ActiveRewardCfgLoader>().GetAllAwardInfo())
        if (const Task* task = SeenTask(row))
            player.AddRow(Tasks, row->ID, 0, 0, task->target, static_cast<int>(InProgress));
    player.ClearRecord(Chests);
    // The keys are tried from 0 upwards and the first one missing ends the loop, so chests behind
    // a gap in the table are not offered.
    for (int type = 0;; ++type) {
        const ActivePointCfg* chest = m_server.GetTables().Get<ActivePointCfgLoader>().GetValue(type);
        if (!chest)
            break;
        player.AddRow(Chests, chest->PrizeType, chest->ID, chest->Point, static_cast<int>(Closed));
    }
    return true;
}

void ActivityTopic::Today(Player& player)
{
    // StartDay has stored the new day by now, so the StartDay inside this Count returns false and
    // the calls end there.
    if (StartDay(player))
        Count(player, Deed::LogIn);
}

// A player who plays on past midnight counts towards the new day's tasks, and is there on that day too.
void ActivityTopic::Count(Player& player, Deed deed)
{
    if (player.IsBot())
        return;
    // A login calls StartDay directly. Through Today, the first login of a day would be counted
    // twice, once by Today and once by the loop below.
    if (deed == Deed::LogIn)
        StartDay(player);
    else
        Today(player);
    const ActiveRewardCfgLoader& table = m_server.GetTables().Get<ActiveRewardCfgLoader>();
    for (int row = 0; row < static_cast<int>(player.Rows(Tasks).size()); ++row) {
        const Task* task = SeenTask(table.GetValue(player.Cell(Tasks, row, TaskId).GetInt()));
        // A task that is Claimable or Claimed takes no more deeds, so later ones cannot put its
        // state back.
        if (!task || task->deed != deed || player.Cell(Tasks, row, TaskState).GetInt() != InProgress)
            continue;
        const int target = player.Cell(Tasks, row, TaskTarget).GetInt();
        // With a target of 3, the third match makes done 3 and the task Claimable; a fourth is
        // skipped by the check above.
        const int done = std::min(player.Cell(Tasks, row, TaskCurrent).GetInt() + 1, target);
        player.SetCell(Tasks, row, TaskCurrent, done);
        if (done >= target)
            player.SetCell(Tasks, row, TaskState, static_cast<int>(Claimable));
    }
}

void ActivityTopic::OnTask(Player& player, CustomParam& args)
{
    // Has to come before FindRow, because a new day clears the record and builds it again, and a
    // row number found earlier would no longer fit.
    Today(player);
    const int id = args.ReadNextInt32();
    const int row = player.FindRow(Tasks, TaskId, id);
    const ActiveRewardCfg* task = m_server.GetTables().Get<ActiveRewardCfgLoader>().GetValue(id);
    if (row < 0 || !task || player.Cell(Tasks, row, TaskState).GetInt() != Claimable)
        return player.Tell("career_not_now");
    player.SetCell(Tasks, row, TaskState, static_cast<int>(Claimed));
    // The score goes up first, as OpenChests compares it with each chest's points.
    player.Set("ActiveScore", player.Int("ActiveScore") + task->AddPoint);
    OpenChests(player);
}

// Opens each closed chest that the score now reaches. At a score of 40 a chest of 50 points stays
// closed, and a task worth 10 more opens it. Chests already claimable or claimed are left alone,
// so this can be called any number of times.
void ActivityTopic::OpenChests(Player& player)
{
    for (int row = 0; row < static_cast<int>(player.Rows(Chests).size()); ++row)
        if (player.Cell(Chests, row, ChestState).GetInt() == Closed &&
            player.Int("ActiveScore") >= player.Cell(Chests, row, ChestPoint).GetInt())
            player.SetCell(Chests, row, ChestState, static_cast<int>(Claimable));
}

// [chest ID, 1 doubled or 2 plain].
void ActivityTopic::OnChest(Player& player, CustomParam& args)
{
    Today(player);
    const int id = args.ReadNextInt32();
    const bool doubled = args.ReadNextInt32() == 1;
    const int row = player.FindRow(Chests, ChestId, id);
    if (row < 0 || player.Cell(Chests, row, ChestState).GetInt() != Claimable)
        return player.Tell("career_not_now");
    player.SetCell(Chests, row, ChestState, static_cast<int>(Claimed));
    // The client names a chest by its ID, but the table is keyed by prize type, so the type is
    // read back from the player's row.
    const int type = player.Cell(Chests, row, ChestType).GetInt();
    if (const ActivePointCfg* chest = m_server.GetTables().Get<ActivePointCfgLoader>().GetValue(type))
        Purse::GiveItems(player, chest->Prize, doubled ? 2 : 1);
}

} // namespace standin
