/*
 * Moves each player's two meals between open and shut by the clock and pays the reward of a
 * claimed one. Login builds the rows for a new day, and login, tick and claim all run Refresh,
 * which leaves a claimed meal as it is. That is what holds a player to one claim until a login on
 * another day rebuilds the rows.
 */
#include "standin/topics/MealTopic.h"

#include "client/config/CareerTables.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/Purse.h"

namespace standin {
namespace {

constexpr std::string_view Rec = "MealRec";
constexpr int Meals = 2;

int MinuteOf(std::string_view time)
{
    const std::vector<std::string> parts = Split(time, ':');
    if (parts.size() != 2)
        return -1;
    // "12:30" gives 750. A part that is no number counts as 0.
    return ParseNumber<int>(parts[0]).value_or(0) * 60 + ParseNumber<int>(parts[1]).value_or(0);
}

} // namespace

MealTopic::MealTopic(Server& server) : Topic(server)
{
    Topic::Record(std::string(Rec), {SC_TYPE_DWORD, SC_TYPE_DWORD}, Private | Saved);
    Property("MealDay", SC_TYPE_QWORD, Private | Saved);
    On(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE, &MealTopic::OnClaim);
}

void MealTopic::OnLogin(Player& player)
{
    const std::int64_t day = Calendar::DayIndex(m_server.Now());
    // A record with the wrong number of rows is rebuilt too, since Refresh reads both rows
    // unchecked.
    if (player.Rows(Rec).size() != Meals || player.Long("MealDay") != day) {
        player.ClearRecord(Rec);
        // Ids start at 1; Refresh looks the meal up in the table by this id.
        for (int meal = 1; meal <= Meals; ++meal)
            player.AddRow(Rec, meal, static_cast<int>(OutOfTime));
        player.Set("MealDay", day);
    }
    Refresh(player);
}

// Once a second is enough for the meals' times.
void MealTopic::OnTick(float seconds)
{
    m_sinceRefresh += seconds;
    if (m_sinceRefresh < 1)
        return;
    // The surplus is dropped: with ticks of 0.4 seconds this runs at every third one.
    m_sinceRefresh = 0;
    for (Player* player : m_server.Players())
        if (player->IsOnline() && !player->IsBot() && player->Rows(Rec).size() == Meals)
            Refresh(*player);
}

void MealTopic::Refresh(Player& player)
{
    const MealCfgLoader& meals = m_server.GetTables().Get<MealCfgLoader>();
    const int minute = Calendar::MinuteOfDay(m_server.Now());
    for (int row = 0; row < Meals; ++row) {
        if (player.Cell(Rec, row, 1).GetInt() == Claimed)
            continue;
        const MealCfg* meal = meals.GetValue(player.Cell(Rec, row, 0).GetInt());
        // The begin counts and the end does not: 11:00 to 13:00 is open for minutes 660 to 779. A
        // meal missing from the table stays shut.
        const bool open = meal && minute >= MinuteOf(meal->BeginTime) && minute < MinuteOf(meal->EndTime);
        const int state = open ? Claimable : OutOfTime;
        // Written only on a change, not every second.
        if (player.Cell(Rec, row, 1).GetInt() != state)
            player.SetCell(Rec, row, 1, state);
    }
}

void MealTopic::OnClaim(Player& player, CustomParam& args)
{
    const int id = args.ReadNextInt32();
    // Judges the claim by the present minute instead of the last tick's.
    Refresh(player);
    const int row = player.FindRow(Rec, 0, id);
    if (row < 0 || player.Cell(Rec, row, 1).GetInt() != Claimable)
        return player.Tell("career_not_now");
    player.SetCell(Rec, row, 1, static_cast<int>(Claimed));
    if (const MealCfg* meal = m_server.GetTables().Get<MealCfgLoader>().GetValue(id))
        Purse::GiveItems(player, meal->Reward);
}

} // namespace standin
