#pragma once

#include "standin/Topic.h"

namespace standin {

// Invitations into teams, rooms and clone queues: each waits as a row of the invited player's "AnswerRec",
// announced by message 33. Joining on acceptance is the business of the queues and rooms; bots take every
// invitation and say so.
class InviteTopic final : public Topic {
public:
    explicit InviteTopic(Server& server);

    // The invitations that wait for others name their sender anew.
    void OnRenamed(Player& player, std::string_view oldName) override;

    // Of that kind (_E_INVITE_TYPE), from a friend.
    void Invite(const Player& from, Player& to, int kind) const;

private:
    void OnInvite(Player& player, CustomParam& args);
    void OnAnswer(Player& player, CustomParam& args);
    void OnRejectAll(Player& player);
    std::string OnCommand(Player& player, const std::vector<std::string>& words);
};

} // namespace standin
