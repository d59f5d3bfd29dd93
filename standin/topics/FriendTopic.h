#pragma once

#include "standin/Topic.h"

#include <cstdint>
#include <map>
#include <string>

namespace standin {

// Friends and their requests, the search, the players' cards, and a few bots who answer requests at once, so
// that a lone player has a friend, a request and someone to find.
class FriendTopic final : public Topic {
public:
    explicit FriendTopic(Server& server);

    void OnStart() override;
    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override { ShowPresence(player); }
    void OnLogout(Player& player) override { ShowPresence(player); }
    // Friends and those asked find the new name in their rows, by which they whisper.
    void OnRenamed(Player& player, std::string_view oldName) override;
    // Friends see each other go into a queue, a room or a match, and come back.
    void OnTick(float seconds) override;

    // Each on the other's list, and no request left between them.
    void MakeFriends(Player& a, Player& b) const;
    // The head picture that a player shows.
    std::string HeadOf(const Player& player) const;
    // An E_FRIEND_ONLINE_STATE.
    int PresenceOf(const Player& player) const;

private:
    // What a player card shows, of a role or of a made-up player.
    struct Card {
        std::string name;
        int level = 0;
        std::int64_t rguid = 0;
        int roleKey = 0;
        bool online = false;
        int seekerGames = 0;
        int hiderGames = 0;
        std::int64_t totalGameTime = 0;
        std::string hat;
        std::string guild;
    };

    void OnAdd(Player& player, CustomParam& args);
    void OnDelete(Player& player, CustomParam& args);
    void OnSearch(Player& player, CustomParam& args);
    void OnAnswer(Player& player, CustomParam& args, bool agree);
    void OnCard(Player& player, CustomParam& args);
    void OnMadeUpCard(Player& player, std::string_view name);
    void SendCard(const Player& to, const Card& card) const;
    void Request(Player& from, Player& to) const;
    void ShowPresence(const Player& player);

    // What each player's friends were last shown, by role id.
    std::map<std::int64_t, int> m_shown;
    double m_lastLook = 0;
};

} // namespace standin
