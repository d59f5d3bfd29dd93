#pragma once

#include "client/net/wire/SocialCommands.h"
#include "standin/Topic.h"

#include <deque>

namespace standin {

// The world's chat with its history, whispers, and the banners that everyone sees.
class ChatTopic final : public Topic {
public:
    explicit ChatTopic(Server& server);

    // Passes a line on to those players, for a topic that has a channel of its own. Not for the scene's.
    void Relay(const Player& speaker, ClientChat_ChildMsg channel, std::string_view text,
               const std::vector<Player*>& listeners) const;
    void SayToWorld(const Player& speaker, std::string_view text);

private:
    // From the speaker's name to the guild's.
    CustomParam Line(const Player& speaker, std::string_view text, const Player* whisperedTo = nullptr) const;
    void OnWhisper(Player& player, CustomParam& args) const;
    void OnHistory(Player& player) const;
    std::string Announce(Player& player, const std::vector<std::string>& words);

    std::deque<CustomParam> m_history;
};

} // namespace standin
