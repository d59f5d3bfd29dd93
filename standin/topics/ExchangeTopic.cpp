/*
 * Trades diamonds for gold coins by looking up the offer the client names and moving both amounts
 * through Purse.
 */
#include "standin/topics/ExchangeTopic.h"

#include "client/config/EconomyTables.h"
#include "standin/Server.h"
#include "standin/topics/Purse.h"

namespace standin {

ExchangeTopic::ExchangeTopic(Server& server) : Topic(server)
{
    Property("GoldCoin", SC_TYPE_DWORD, Saved);
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    On(CLIENT_CUSTOMMSG_EXCHANGE_GOLD_COIN, &ExchangeTopic::OnExchange);
}

// An offer costs Price diamonds and gives Num and AddNum gold coins.
void ExchangeTopic::OnExchange(Player& player, CustomParam& args)
{
    const int id = args.ReadNextInt32();
    const DiamondReplaceGoldcoincfg* offer = nullptr;
    for (const DiamondReplaceGoldcoincfg* row :
         m_server.GetTables().Get<DiamondReplaceGoldcoincfgLoader>().GetAllCfg())
        if (row->ID == id)
            offer = row;
    if (!offer)
        return player.Tell("shop_not_for_sale");
    // Currency 2 is diamonds and 1 is gold. The coins depend on Take succeeding, so a failed
    // payment gives nothing. An offer with Num 100 and AddNum 20 pays 120.
    if (Purse::Take(player, 2, offer->Price))
        Purse::Give(player, 1, offer->Num + offer->AddNum);
}

} // namespace standin
