/*
 * Declares a player's basic properties, handles changes of name and head picture, and defines the
 * money and experience functions that other topics call. Those functions keep nothing themselves:
 * they read and write the player's properties, under the names the constructor declares.
 */
#include "standin/topics/ProfileTopic.h"

#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Wallet.h"

#include <array>

namespace standin {
namespace {

// The head pictures that every new role owns.
constexpr std::array Heads = {"emoji_01", "emoji_06", "emoji_07", "emoji_16", "emoji_18"};

// The constructor declares each of these as a saved, private number starting at 0.
constexpr std::array Statistics = {"SeekerGames",      "SeekerCatchs",  "SeekerCatchsOne", "SeekerSGrades",
                                   "SeekerWins",       "HiderGames",    "HiderWins",       "HiderUseRubbers",
                                   "HiderUseWhistles", "HiderAliveTime"};

constexpr int NameLimit = 14;

std::string_view PropertyOf(Currency currency)
{
    switch (currency) {
    case Currency::GoldCoin: return "GoldCoin";
    case Currency::Diamonds: return "Diamonds";
    case Currency::Fragment: break;
    }
    // Fragment leaves the switch to end here, so every path returns a name.
    return "Fragment";
}

int NeededFor(int level)
{
    // Level 1 needs 100 and level 2 another 200.
    return 100 * level;
}

} // namespace

int Balance(const Player& player, Currency currency)
{
    return player.Int(PropertyOf(currency));
}

void Pay(Player& player, Currency currency, int amount)
{
    player.Set(PropertyOf(currency), Balance(player, currency) + amount);
}

bool Charge(Player& player, Currency currency, int amount)
{
    // A balance equal to the amount is enough. On false nothing is taken, and unlike with
    // Purse::Take the player is not told, so that is left to the caller.
    if (Balance(player, currency) < amount)
        return false;
    player.Set(PropertyOf(currency), Balance(player, currency) - amount);
    return true;
}

void GiveExperience(Player& player, int amount)
{
    // Exp counts within the current level, not in total. At level 1 with 50, a gift of 300 makes
    // 350: 100 go for level 2, 200 for level 3, and 50 remain.
    int experience = player.Int("Exp") + amount;
    // Below level 1 the needed amount would be zero or negative.
    int level = std::max(player.Int("Level"), 1);
    while (experience >= NeededFor(level)) {
        experience -= NeededFor(level);
        ++level;
    }
    player.Set("Exp", experience);
    player.Set("Level", level);
}

ProfileTopic::ProfileTopic(Server& server) : Topic(server)
{
    Property("Level", SC_TYPE_DWORD, Saved, 1);
    Property("Exp", SC_TYPE_DWORD, Saved | Private, 0);
    // The first head is also among those OnLogin hands out, so the player owns what is worn.
    Property("Hat", SC_TYPE_STRING, Saved, std::string(Heads[0]));
    Property("Sex", SC_TYPE_DWORD, Saved, 0);
    // A new role has enough to try the shop and the lottery.
    Property("GoldCoin", SC_TYPE_DWORD, Saved | Private, 3000);
    Property("Diamonds", SC_TYPE_DWORD, Saved | Private, 300);
    Property("Fragment", SC_TYPE_DWORD, Saved | Private, 0);
    Property("TotalGameTime", SC_TYPE_QWORD, Saved | Private, std::int64_t{0});
    for (const char* statistic : Statistics)
        Property(statistic, SC_TYPE_DWORD, Saved | Private, 0);
    Record("HatNameRec", {SC_TYPE_STRING}, Saved | Private);
    On(CLIENT_CUSTOMMSG_CHANGE_NAME, &ProfileTopic::OnChangeName);
    On(CLIENT_CUSTOMMSG_CHANGE_HAT, &ProfileTopic::OnChangeHat);
}

void ProfileTopic::OnPlayerCreated(Player& player)
{
    player.Set("Sex", player.Int("RoleKey") == 2 ? 1 : 0);
}

void ProfileTopic::OnLogin(Player& player)
{
    // Filled only when empty, so later logins add no duplicates.
    if (player.Rows("HatNameRec").empty())
        for (const char* head : Heads)
            player.AddRow("HatNameRec", std::string(head));
}

// A taken or unfit name is refused with a toast, and the name stays.
void ProfileTopic::OnChangeName(Player& player, CustomParam& args)
{
    const std::string name = args.ReadNextString();
    // size() counts bytes: 42 of them, room for fourteen characters of three bytes each.
    if (name.empty() || name.size() > NameLimit * 3 || !m_server.IsFreeName(name))
        return player.Tell("error_51002");
    // Copied before the change, because the topics still need the old name to find what bears it.
    const std::string oldName = player.Name();
    player.Set("Name", name);
    // Must follow the change of name, since topics read the new name from the player. Saving comes
    // last, so that it includes what they have altered.
    m_server.Notify(&Topic::OnRenamed, player, std::string_view(oldName));
    m_server.Save();
}

void ProfileTopic::OnChangeHat(Player& player, CustomParam& args)
{
    const std::string head = args.ReadNextString();
    // Only a head in the player's own list can be worn; any other request is dropped without a
    // reply.
    if (player.FindRow("HatNameRec", 0, head) < 0)
        return;
    player.Set("Hat", head);
}

} // namespace standin
