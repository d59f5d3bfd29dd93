#include "standin/topics/ActivityTopic.h"

#include "client/config/CareerTables.h"
#include "standin/Server.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/Purse.h"

namespace standin {
namespace {

constexpr std::string_view Tasks = "DailyActiveRec";
constexpr std::string_view Chests = "ActivePrizeRec";
constexpr int LoginTask = 1;
// How often each task is to be done, by its ID.
constexpr int Targets[] = {0, 1, 3, 5, 2, 1};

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

// A new day starts the tasks, the points and the chests afresh.
void ActivityTopic::OnLogin(Player& player)
{
    const std::int64_t day = Calendar::DayIndex(m_server.Now());
    if (player.Long("ActiveDay") == day && !player.Rows(Chests).empty())
        return;
    player.Set("ActiveDay", day);
    player.Set("ActiveScore", 0);
    player.ClearRecord(Tasks);
    for (const ActiveRewardCfg* task : m_server.GetTables().Get<ActiveRewardCfgLoader>().GetAllAwardInfo()) {
        const int target =
            task->ID > 0 && task->ID < static_cast<int>(std::size(Targets)) ? Targets[task->ID] : 1;
        const bool done = task->ID == LoginTask;
        player.AddRow(Tasks, task->ID, 0, done ? target : 0, target,
                      static_cast<int>(done ? Claimable : InProgress));
    }
    player.ClearRecord(Chests);
    for (int type = 0;; ++type) {
        const ActivePointCfg* chest = m_server.GetTables().Get<ActivePointCfgLoader>().GetValue(type);
        if (!chest)
            break;
        player.AddRow(Chests, chest->PrizeType, chest->ID, chest->Point, static_cast<int>(Closed));
    }
}

void ActivityTopic::OnTask(Player& player, CustomParam& args)
{
    const int id = args.ReadNextInt32();
    const int row = player.FindRow(Tasks, TaskId, id);
    const ActiveRewardCfg* task = m_server.GetTables().Get<ActiveRewardCfgLoader>().GetValue(id);
    if (row < 0 || !task || player.Cell(Tasks, row, TaskState).GetInt() != Claimable)
        return player.Tell("career_not_now");
    player.SetCell(Tasks, row, TaskState, static_cast<int>(Claimed));
    player.Set("ActiveScore", player.Int("ActiveScore") + task->AddPoint);
    OpenChests(player);
}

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
    const int id = args.ReadNextInt32();
    const bool doubled = args.ReadNextInt32() == 1;
    const int row = player.FindRow(Chests, ChestId, id);
    if (row < 0 || player.Cell(Chests, row, ChestState).GetInt() != Claimable)
        return player.Tell("career_not_now");
    player.SetCell(Chests, row, ChestState, static_cast<int>(Claimed));
    const int type = player.Cell(Chests, row, ChestType).GetInt();
    if (const ActivePointCfg* chest = m_server.GetTables().Get<ActivePointCfgLoader>().GetValue(type))
        Purse::GiveItems(player, chest->Prize, doubled ? 2 : 1);
}

} // namespace standin
