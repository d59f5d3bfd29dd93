#include "standin/Server.h"
#include "standin/topics/AchievementTopic.h"
#include "standin/topics/ActivityTopic.h"
#include "standin/topics/ConsoleTopic.h"
#include "standin/topics/ExchangeTopic.h"
#include "standin/topics/LotteryTopic.h"
#include "standin/topics/MealTopic.h"
#include "standin/topics/RankTopic.h"
#include "standin/topics/ShopTopic.h"
#include "standin/topics/SignInTopic.h"
#include "standin/topics/WarehouseTopic.h"
#include "standin/topics/WorldTopic.h"

namespace standin {

// Hooks and message handlers run in this order.
void AddTopics(Server& server)
{
    server.AddTopic<ConsoleTopic>();

    // The world.
    server.AddTopic<WorldTopic>();

    // The lobby.

    // The shop and the career.
    server.AddTopic<ShopTopic>();
    server.AddTopic<ExchangeTopic>();
    server.AddTopic<WarehouseTopic>();
    server.AddTopic<LotteryTopic>();
    server.AddTopic<SignInTopic>();
    server.AddTopic<MealTopic>();
    server.AddTopic<ActivityTopic>();
    server.AddTopic<AchievementTopic>();
    server.AddTopic<RankTopic>();

    // Chat, friends, mail and guilds.

    // Queues and rooms.

    // The match and the tutorial.
}

} // namespace standin
