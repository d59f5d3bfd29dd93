/*
 * Keeps a saved row of progress for each achievement in the table and pays the achievement's items
 * when the client claims it. Progress is recounted rather than added up: Refresh asks ProgressOf
 * for the present count at login and whenever the match, shop or warehouse topic reports
 * something, then writes count and state into the row. OnClaim goes by that stored state alone, so
 * a row has to be refreshed before it can be claimed. Claimed is final, and both methods leave
 * such a row as it is.
 */
#include "standin/topics/AchievementTopic.h"

#include "client/config/CareerTables.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/Purse.h"
#include "standin/topics/ShopTopic.h"
#include "standin/topics/WarehouseTopic.h"

namespace standin {
namespace {

constexpr std::string_view Rec = "AchievementRec";
enum Column { Id, Spare, Current, Target, StateColumn };
enum Achievement { FirstRole = 1, Catches = 2, Survivals = 3, Purchases = 4, Collection = 5 };
// Indexed by achievement ID. Slot 0 is filler, as Refresh looks up IDs above 0 only; ID 4,
// Purchases, finds 5 here.
constexpr int Targets[] = {0, 1, 10, 10, 5, 20};
constexpr std::string_view Wardrobe[] = {"SkinRec",   "WeaponRec",         "NameColorRec",
                                         "RubberRec", "WhistleRec",        "GhostRec",
                                         "EffectRec", "HeadDecorationRec", "WaistDecorationRec"};

} // namespace

AchievementTopic::AchievementTopic(Server& server) : Topic(server)
{
    Property("SeekerCatchs", SC_TYPE_DWORD, Private | Saved);
    Property("HiderSurvivals", SC_TYPE_DWORD, Private | Saved);
    // The five columns are in the order of enum Column, which indexes them everywhere below.
    Topic::Record(std::string(Rec),
                  {SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD},
                  Private | Saved);
    On(CLIENT_CUSTOMMSG_GET_ACHIEVE_PRIZE, &AchievementTopic::OnClaim);
}

// What the role owns beyond what every role starts with; a record that no topic declared counts nothing.
int AchievementTopic::ProgressOf(Player& player, int id) const
{
    int count = 0;
    // Adds to the one count above, so a case can call it for several records and return the sum.
    const auto owned = [&](std::string_view record, int column, auto isOwned) {
        for (const Row& row : player.Rows(record))
            if (isOwned(row[column]))
                ++count;
    };
    switch (id) {
    case FirstRole: return 1;
    case Catches: return player.Int("SeekerCatchs");
    case Survivals: return player.Int("HiderSurvivals");
    case Purchases:
        for (const std::string_view record : Wardrobe)
            owned(record, 1, [](const Param& bought) { return bought.GetInt() > ShopTopic::GivenTime; });
        return count;
    case Collection:
        for (const int scene : m_server.GetTopic<WarehouseTopic>().Maps())
            owned(WarehouseTopic::StoreOf(scene), 1, [](const Param& state) { return state.GetInt() == 1; });
        return count;
    default: return 0;
    }
}

void AchievementTopic::OnStart()
{
    // The survival is added before Refresh, since Refresh reads that property; the other way round
    // it would show one match late.
    m_server.GetTopic<MatchTopic>().OnResult([this](Player& player, const MatchResult& result) {
        if (player.IsBot())
            return;
        if (result.camp == PlayerType::Hider && result.survived)
            player.Increase("HiderSurvivals", 1);
        Refresh(player);
    });
    m_server.GetTopic<ShopTopic>().OnBought([this](Player& player) { Refresh(player); });
    m_server.GetTopic<WarehouseTopic>().OnGained([this](Player& player) { Refresh(player); });
}

void AchievementTopic::Refresh(Player& player)
{
    for (const AchievementRewardCfg* achievement :
         m_server.GetTables().Get<AchievementRewardCfgLoader>().GetAllAchievementRewards()) {
        const int id = achievement->ID;
        // An ID beyond the list gets the target 1. ProgressOf gives 0 for it, so its row stays
        // InProgress, where a target of 0 would make it claimable at once.
        const int target = id > 0 && id < static_cast<int>(std::size(Targets)) ? Targets[id] : 1;
        int row = player.FindRow(Rec, Id, id);
        if (row < 0) {
            player.AddRow(Rec, id, 0, 0, target, static_cast<int>(InProgress));
            row = player.FindRow(Rec, Id, id);
        }
        // Without this a recount would turn a paid row back to Claimable, and it could be paid
        // again.
        if (player.Cell(Rec, row, StateColumn).GetInt() == Claimed)
            continue;
        // Capped for display: 13 catches towards 10 are stored as 10.
        const int current = std::min(ProgressOf(player, id), target);
        player.SetCell(Rec, row, Current, current);
        player.SetCell(Rec, row, StateColumn, static_cast<int>(current >= target ? Claimable : InProgress));
    }
}

void AchievementTopic::OnClaim(Player& player, CustomParam& args)
{
    const int id = args.ReadNextInt32();
    const int row = player.FindRow(Rec, Id, id);
    if (row < 0 || player.Cell(Rec, row, StateColumn).GetInt() != Claimable)
        return player.Tell("career_not_now");
    // Marked before the items are given, so a repeated claim finds Claimed and is refused.
    player.SetCell(Rec, row, StateColumn, static_cast<int>(Claimed));
    if (const AchievementRewardCfg* achievement =
            m_server.GetTables().Get<AchievementRewardCfgLoader>().GetValue(id))
        Purse::GiveItems(player, achievement->ItemList);
}

} // namespace standin
