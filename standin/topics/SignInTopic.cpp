/*
 * Keeps a player's seven sign-in rows for the week and pays the reward of a day that is signed.
 * Login starts the rows anew when the stored week is not the current one, and Refresh then sets
 * the flags by today's date. A sign-in request refreshes first, since the day may have changed
 * after login, and is judged by the flag it finds.
 */
#include "standin/topics/SignInTopic.h"

#include "client/config/CareerTables.h"
#include "standin/Server.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/Purse.h"

namespace standin {
namespace {

constexpr std::string_view Rec = "SignInRec";

// The sign-in table counts the days from Monday, 1, to Sunday, 7.
int TableDay(int dayOfWeek)
{
    return dayOfWeek == 0 ? 7 : dayOfWeek;
}

// Monday first.
int Order(int dayOfWeek)
{
    // Sunday, 0, becomes 6 and Monday, 1, becomes 0, so a plain comparison tells which day comes
    // first in the week.
    return (dayOfWeek + 6) % 7;
}

} // namespace

SignInTopic::SignInTopic(Server& server) : Topic(server)
{
    Topic::Record(std::string(Rec), {SC_TYPE_DWORD, SC_TYPE_DWORD}, Private | Saved);
    Property("SignWeek", SC_TYPE_QWORD, Private | Saved);
    On(CLIENT_CUSTOMMSG_SIGN_IN, &SignInTopic::OnSignIn);
}

void SignInTopic::OnLogin(Player& player)
{
    const std::int64_t week = Calendar::WeekIndex(m_server.Now());
    // The size check also covers a player who has no rows yet.
    if (player.Rows(Rec).size() != 7 || player.Long("SignWeek") != week) {
        player.ClearRecord(Rec);
        for (int t = 0; t < 7; ++t)
            player.AddRow(Rec, t, static_cast<int>(Later));
        player.Set("SignWeek", week);
    }
    Refresh(player);
}

// Days before today that were not signed are missed; today is due; the rest come later.
void SignInTopic::Refresh(Player& player)
{
    const int today = Calendar::DayOfWeek(m_server.Now());
    for (int row = 0; row < static_cast<int>(player.Rows(Rec).size()); ++row) {
        const int t = player.Cell(Rec, row, 0).GetInt();
        const int flag = player.Cell(Rec, row, 1).GetInt();
        if (flag == Signed)
            continue;
        // On a Wednesday, 3, Monday has order 0 against 2 and is missed, while Sunday has order 6
        // and comes later.
        const Flag now = t == today ? Due : Order(t) < Order(today) ? Missed : Later;
        if (flag != now)
            player.SetCell(Rec, row, 1, static_cast<int>(now));
    }
}

// [day, doubled]: today, or a missed day after its video.
void SignInTopic::OnSignIn(Player& player, CustomParam& args)
{
    const int day = args.ReadNextInt32();
    const bool doubled = args.ReadNextInt32() == 1;
    Refresh(player);
    const int row = player.FindRow(Rec, 0, day);
    // A day without a row counts as Later and is refused below.
    const int flag = row < 0 ? Later : player.Cell(Rec, row, 1).GetInt();
    if (flag != Due && flag != Missed)
        return player.Tell("career_not_now");
    // Signed before the reward is given, so a repeated request for the day is turned away.
    player.SetCell(Rec, row, 1, static_cast<int>(Signed));
    if (const SignInfoCfg* reward = m_server.GetTables().Get<SignInfoCfgLoader>().GetCfg(TableDay(day)))
        Purse::GiveItems(player, reward->Reward, doubled ? 2 : 1);
    player.Tell("career_signin_done");
}

} // namespace standin
