#pragma once

#include "standin/Topic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// Guilds: a ranking of made-up clubs to page and search, and the player's own club, to which two bots apply
// as soon as it is founded. A made-up club lists made-up members beside its players.
class GuildTopic final : public Topic {
public:
    struct Member {
        std::int64_t guid;
        int position;
        int weekly = 0;
        int daily = 0;
    };

    struct Guild {
        std::int64_t id;
        std::string name;
        std::string icon;
        std::string captain;
        std::string notice;
        int level = 1;
        int maxMembers = 20;
        // The made-up clubs' members are only a number.
        int members = 0;
        int weekly = 0;
        int daily = 0;
        // What the turn of a day or a week brings the figures back to: a made-up club's are fixed display
        // data, which its players' sign-ins add to for the day or the week; a real club's are nothing.
        int fixedWeekly = 0;
        int fixedDaily = 0;
        bool joinDirect = false;
        std::vector<Member> players;
        std::vector<std::int64_t> applicants;
    };

    static constexpr int FoundingCost = 50;

    explicit GuildTopic(Server& server);

    void OnStart() override;
    void OnLogin(Player& player) override;
    void OnTick(float /*seconds*/) override { TurnDay(); }
    // A leader's club names its captain anew.
    void OnRenamed(Player& player, std::string_view oldName) override;

    // Null for none.
    Guild* Find(std::int64_t id);
    Guild* GuildOf(const Player& player);

private:
    void OnCreate(Player& player, CustomParam& args);
    void OnRankList(Player& player, CustomParam& args);
    void OnSearch(Player& player, CustomParam& args);
    void OnJoin(Player& player, CustomParam& args);
    void OnBasicInfo(Player& player);
    void OnMembers(Player& player);
    void OnCandidateNum(Player& player);
    void OnCandidates(Player& player);
    void OnAnswer(Player& player, CustomParam& args, bool accept);
    void OnAnswerAll(Player& player, bool accept);
    void OnNotice(Player& player, CustomParam& args);
    void OnRename(Player& player, CustomParam& args);
    void OnQuit(Player& player);
    void OnPosition(Player& player, CustomParam& args);
    void OnDisband(Player& player);
    void OnRemove(Player& player, CustomParam& args);
    void OnAutoAgree(Player& player);
    void OnSignIn(Player& player);
    void OnUpgrade(Player& player);

    // The player's own club, when its position allows what needs at least that one.
    Guild* Ruled(Player& player, int lowestPosition);
    void Enter(Guild& guild, Player& player, int position);
    void Leave(Guild& guild, std::int64_t guid);
    // Every member that is online asks for the club and its members again.
    void Refresh(const Guild& guild) const;
    void SendPage(Player& player, int sub, const std::vector<const Guild*>& guilds, int total) const;
    void ForgetOldSignIn(Player& player) const;
    // At the first look after midnight every club's and member's daily activity starts afresh, and on a
    // Monday the weekly too; the members may sign in again. The handlers that read them look first, since
    // messages come before the tick.
    void TurnDay();
    int MemberCount(const Guild& guild) const;
    void AddValues(CustomParam& args, const Guild& guild) const;

    std::vector<Guild> m_guilds;
    std::int64_t m_lastId = 0;
    // The day of the server's clock that the activity figures are of.
    std::int64_t m_day = 0;
};

} // namespace standin
