#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/AdvertTopic.h"
#include "standin/topics/ChatTopic.h"
#include "standin/topics/ConsoleTopic.h"
#include "standin/topics/ProfileTopic.h"
#include "standin/topics/WorldTopic.h"

namespace standin {

// Hooks and message handlers run in this order.
void AddTopics(Server& server)
{
    server.AddTopic<ConsoleTopic>();

    // The world.
    server.AddTopic<WorldTopic>();

    // The lobby.
    server.AddTopic<AdvertTopic>();
    server.AddTopic<ProfileTopic>();

    // The shop and the career.

    // Chat, friends, mail and guilds.
    server.AddTopic<ChatTopic>();

    // Queues and rooms.

    // The match and the tutorial.
    server.AddTopic<MatchTopic>();
}

} // namespace standin
