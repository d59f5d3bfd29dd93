/*
 * Sends one request after another that the server has to turn down, and waits for the toast that
 * belongs to each. The setup first puts the player into the state the refusals depend on: one
 * disguise owned, today's sign-in taken and the purses at 0. A table then pairs each request with
 * its toast, and a loop works through it within one login, so a case that changed the player would
 * affect those after it. The purses are checked once more at the end.
 */
#include "client/config/ConfigManager.h"
#include "client/config/WareTables.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

// An id that no table has.
constexpr int Nothing = 4242;

} // namespace

// What the server refuses, the player reads as a toast: every refusal of the shop, the exchange, the
// warehouse, the lottery, the career page and the adverts, with an empty purse. Most of these a player cannot
// cause, since the screens check first, so they are sent as the screens would send them.
TEST_F(journey, refusals)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    WaitFor(In("HobbyPanel").Calling("StartBtn"));
    standin::Player& annie = Server().PlayerNamed("Annie");

    const WareListCfg* map = ConfigManager::Get<WareListCfgLoader>()->GetMapList().front();
    const ConfigRows<WarehouseItemCfg> props =
        ConfigManager::Get<WareItemCfgLoader>()->GetSceneItem(map->SceneID);
    // Two disguises are needed: the first stays unowned, to be refused for lack of fragments, and
    // the second is marked as owned. The assertion stops the test before either is indexed.
    ASSERT_GE(props.size(), 2u);
    const std::string store = "CloneStore" + std::to_string(map->SceneID);
    const std::string& owned = props[1]->name;
    // The record's name ends in the scene's number, so scene 3 would use "CloneStore3". The row is
    // found by the disguise's name in column 0, and column 1 is set to mark it as owned.
    annie.SetCell(store, annie.FindRow(store, 0, owned), 1, 1);

    // Today's sign-in is taken, so that a second one is refused.
    const std::shared_ptr<KzNetObject> me = KzNetObjectManager::MainPlayer();
    // Stays -1 unless a row has 1 in its second column; the assertion below then ends the test
    // before a meaningless day is sent.
    int today = -1;
    for (int row = 0; row < me->GetRecordRowNum("SignInRec"); ++row)
        if (me->GetRecordValue("SignInRec", row, 1).GetInt() == 1)
            today = me->GetRecordValue("SignInRec", row, 0).GetInt();
    ASSERT_GE(today, 0);
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SIGN_IN, today, 0);
    WaitForText("Signed in");
    WaitForGone(Locator().Showing("Signed in"));
    // Emptied after the sign-in, so that anything it granted is cleared as well.
    for (const char* purse : {"GoldCoin", "Diamonds", "Fragment", "FragmentCount", "LookAVCount"})
        annie.Set(purse, 0);
    // Together with the view count of 0, a last view at the server's present time prepares the
    // refusal of the advert reward.
    annie.Set("LookAVLastTime", Server()->Now());

    struct Case {
        const char* what;
        std::function<void()> send;
        const char* toast;
    };
    // Some of these functions capture map, props, owned and today by reference, so those locals
    // must live until the loop is done.
    const Case cases[] = {
        {"a hat for gold", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY, 8002); },
         "Not enough gold"},
        {"an outfit for diamonds", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SKIN_BUY, 1003); },
         "Not enough diamonds"},
        {"an outfit that is not sold", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SKIN_BUY, Nothing); },
         "There is no such item"},
        {"wearing what is not owned", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SKIN_PUTON, 1003); },
         "You do not own that yet"},
        {"an exchange that is not offered",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_EXCHANGE_GOLD_COIN, Nothing); },
         "There is no such item"},
        {"a disguise for fragments",
         [&] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_PROP_BUY, map->SceneID, props[0]->name); },
         "Not enough fragments"},
        {"a disguise that is not sold",
         [&] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_PROP_BUY, map->SceneID, std::string("nothing")); },
         "That disguise is not for sale"},
        {"a disguise owned already",
         [&] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_PROP_BUY, map->SceneID, owned); },
         "You already own that"},
        {"a paid fragment draw", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRAGMENT_PAY); },
         "Not enough gold"},
        {"ten draws for gold", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GOLDCOIN_PAY, 10); },
         "Not enough gold"},
        {"a draw for diamonds", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_DIAMONDS_PAY, 1); },
         "Not enough diamonds"},
        {"a second sign-in", [&] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SIGN_IN, today, 0); },
         "That cannot be claimed now"},
        {"a meal that is not served",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE, Nothing); },
         "That cannot be claimed now"},
        {"a task that is not done",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, Nothing); },
         "That cannot be claimed now"},
        {"a chest that is shut",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE, Nothing, 2); },
         "That cannot be claimed now"},
        {"an achievement not reached",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_ACHIEVE_PRIZE, Nothing); },
         "That cannot be claimed now"},
        {"an advert reward after the last one",
         [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ADVERT_PRIZE); }, "No more advert rewards for now"},
        {"advert-free time for diamonds", [] { NetworkManager::SendCustom(CLIENT_CUSTOMMSG_BUY_ADS_TIME); },
         "Not enough diamonds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        WaitForText(c.toast);
        // The first case is recognised by its address, which works because c is a reference; a
        // copy would have an address of its own.
        if (&c == &cases[0])
            Picture("toast");
        // Neighbouring cases can expect the same words, as the second sign-in and the meal do. A
        // toast still on screen would satisfy the next wait before the server had answered.
        WaitForGone(Locator().Showing(c.toast));
    }
    // Read from the client's own object: a prize of 5 gold paid by mistake would make the sum 5.
    EXPECT_EQ(me->GetPropInt("GoldCoin") + me->GetPropInt("Diamonds") + me->GetPropInt("Fragment"), 0);
}

} // namespace tests
