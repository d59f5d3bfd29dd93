/*
 * Takes payment for a draw, picks the prizes and reports them in one message. Each handler settles
 * the price first, by a free draw, a voucher or money, and calls Draw only once that has
 * succeeded. Draw calls DrawOne for each prize, and DrawOne hands over the prop or the fragments
 * itself, so the message only shows what has been credited already.
 */
#include "standin/topics/LotteryTopic.h"

#include "client/config/EconomyTables.h"
#include "client/config/WareTables.h"
#include "standin/Server.h"
#include "standin/topics/Purse.h"
#include "standin/topics/WarehouseTopic.h"

namespace standin {
namespace {

enum LotteryRow { FragmentRow, GoldRow, DiamondRow };
// The numbers are those that Purse's functions switch on, so they must stay equal to its cases.
enum CostType { Gold = 1, Diamond = 2, Fragments = 3 };

// The product is worked out in int before it is widened: 86,400,000 fits, but 25 days in this form
// would overflow.
constexpr std::int64_t DayMs = 24 * 3600 * 1000;

// Fragments for a prize that is owned already, by rarity.
int FragmentsFor(std::string_view rarity)
{
    // Any rarity not named here, an empty one too, pays 10.
    return rarity == "Prop_SSR" ? 80 : rarity == "Prop_SR" ? 40 : rarity == "Prop_R" ? 20 : 10;
}

} // namespace

LotteryTopic::LotteryTopic(Server& server) : Topic(server)
{
    Property("GoldCoin", SC_TYPE_DWORD, Saved);
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    Property("Fragment", SC_TYPE_DWORD, Saved);
    Property("FragmentCount", SC_TYPE_DWORD, Saved);
    Property("FragmentLastTime", SC_TYPE_QWORD, Saved);
    Property("FragmentDay", SC_TYPE_QWORD, Private | Saved);
    On(CLIENT_CUSTOMMSG_FRAGMENT_PAY, &LotteryTopic::OnFragment);
    On(CLIENT_CUSTOMMSG_GOLDCOIN_PAY, &LotteryTopic::OnGold);
    On(CLIENT_CUSTOMMSG_DIAMONDS_PAY, &LotteryTopic::OnDiamonds);
    Command("vouchers N", "gives you N draw vouchers, or takes them for a negative N",
            &LotteryTopic::Vouchers);
}

void LotteryTopic::OnPlayerCreated(Player& player)
{
    player.ToolBox().Give(VoucherId, StartingVouchers);
}

// The free draws come back with each new day of the server's clock.
void LotteryTopic::OnLogin(Player& player)
{
    // Whole days since the clock's zero: 86,399,999 ms is still day 0, 86,400,000 ms is day 1.
    const std::int64_t day = m_server.Now() / DayMs;
    if (player.Long("FragmentDay") != day) {
        player.Set("FragmentDay", day);
        // Set, not added to, so unused free draws do not pile up.
        player.Set("FragmentCount", FreeDrawsADay);
    }
}

void LotteryTopic::OnFragment(Player& player)
{
    const LotterCfg* row = m_server.GetTables().Get<LotterCfgLoader>().GetCfg(FragmentRow);
    if (!row)
        return;
    const std::int64_t now = m_server.Now();
    // CoolTime is in seconds and the clock in milliseconds: 300 becomes 300,000. The cast comes
    // before the multiplication to keep the product in 64 bits.
    const bool free = player.Int("FragmentCount") > 0 && now - player.Long("FragmentLastTime") >=
                                                             static_cast<std::int64_t>(row->CoolTime) * 1000;
    if (free) {
        player.Set("FragmentCount", player.Int("FragmentCount") - 1);
        // Only a free draw restarts the cool-down; a paid one leaves time and count alone.
        player.Set("FragmentLastTime", now);
    } else if (!Purse::Take(player, Gold, row->OnePrice)) {
        // Purse::Take has already told the player what is short.
        return;
    }
    Draw(player, 1, false);
}

void LotteryTopic::OnGold(Player& player, CustomParam& args)
{
    const int count = args.ReadNextInt32();
    const LotterCfg* row = m_server.GetTables().Get<LotterCfgLoader>().GetCfg(GoldRow);
    // The count comes from the client. Without this check any other number would be charged the
    // price of ten below.
    if (!row || (count != 1 && count != 10))
        return;
    // When no voucher can be taken, the draw goes on to the gold price. For ten draws the first
    // condition fails, so no voucher is touched.
    if (count == 1 && player.ToolBox().Take(VoucherId)) {
        Draw(player, 1, false);
        return;
    }
    if (Purse::Take(player, Gold, count == 1 ? row->OnePrice : row->TenPrice))
        Draw(player, count, false);
}

void LotteryTopic::OnDiamonds(Player& player, CustomParam& args)
{
    const int count = args.ReadNextInt32();
    const LotterCfg* row = m_server.GetTables().Get<LotterCfgLoader>().GetCfg(DiamondRow);
    if (!row || (count != 1 && count != 10))
        return;
    if (Purse::Take(player, Diamond, count == 1 ? row->OnePrice : row->TenPrice))
        Draw(player, count, true);
}

void LotteryTopic::Draw(Player& player, int count, bool rare)
{
    CustomParam prizes;
    // One leading number, then a name and a 16-bit count for each prize: ten draws make 21
    // arguments.
    prizes.Add(0);
    for (int i = 0; i < count; ++i) {
        const Prize prize = DrawOne(player, rare);
        prizes.Add(prize.name);
        prizes.Add(static_cast<std::int16_t>(prize.count));
    }
    player.Send(SERVER_CUSTOMMSG_LOTTERY_ITEM_LIST, prizes);
}

// A prop of either map, the rarer ones less often; a prop owned already pays fragments instead.
LotteryTopic::Prize LotteryTopic::DrawOne(Player& player, bool rare)
{
    // Both ends of the range count, as the index into the props below relies on too, so this is
    // one chance in four. Rare draws skip it.
    if (!rare && m_server.RandomInt(0, 3) == 0) {
        const int count = m_server.RandomInt(5, 20);
        Purse::Give(player, Fragments, count);
        return {"debris", count};
    }
    const WareItemCfgLoader& items = m_server.GetTables().Get<WareItemCfgLoader>();
    // The scene is kept beside each prop because Grant needs both.
    std::vector<std::pair<int, const WarehouseItemCfg*>> props;
    for (const WareListCfg* map : m_server.GetTables().Get<WareListCfgLoader>().GetMapList())
        for (const WarehouseItemCfg* prop : items.GetSceneItem(map->SceneID))
            props.emplace_back(map->SceneID, prop);
    // With no props the index range below would run from 0 to -1.
    if (props.empty())
        return {"debris", 1};
    const auto [scene, prop] = props[m_server.RandomInt(0, static_cast<int>(props.size()) - 1)];
    // A false result is taken to mean that the player owns the prop, and fragments are paid
    // instead.
    if (m_server.GetTopic<WarehouseTopic>().Grant(player, scene, prop->name))
        return {prop->name, 1};
    const int count = FragmentsFor(prop->ItemType);
    Purse::Give(player, Fragments, count);
    return {"debris", count};
}

std::string LotteryTopic::Vouchers(Player& player, const std::vector<std::string>& words)
{
    const int count = words.empty() ? 1 : std::stoi(words[0]);
    // Take gets a positive number: -3 takes three.
    if (count >= 0)
        player.ToolBox().Give(VoucherId, count);
    else
        player.ToolBox().Take(VoucherId, -count);
    return "you have " + std::to_string(player.ToolBox().Count(VoucherId)) + " vouchers";
}

} // namespace standin
