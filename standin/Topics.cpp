/*
 * Gives a server its full set of topics, one AddTopic call for each class. The sequence of the
 * calls is behaviour and not layout: where two topics fill the same hook or handle the same
 * message, the one added on the earlier line acts first. Moving a line can therefore change what a
 * later topic finds already done to a player or a stage. The groups are for reading, and the order
 * also holds across them.
 */
#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/AchievementTopic.h"
#include "standin/topics/ActivityTopic.h"
#include "standin/topics/AdvertTopic.h"
#include "standin/topics/ChatTopic.h"
#include "standin/topics/ConsoleTopic.h"
#include "standin/topics/ExchangeTopic.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/GuideTopic.h"
#include "standin/topics/GuildTopic.h"
#include "standin/topics/InviteTopic.h"
#include "standin/topics/LotteryTopic.h"
#include "standin/topics/MailTopic.h"
#include "standin/topics/MealTopic.h"
#include "standin/topics/ProfileTopic.h"
#include "standin/topics/QueueTopic.h"
#include "standin/topics/RankTopic.h"
#include "standin/topics/RoomTopic.h"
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
    server.AddTopic<AdvertTopic>();
    // This comes ahead of the shop, career and match topics, so in a shared hook such as OnLogin
    // its work on the player is done before theirs.
    server.AddTopic<ProfileTopic>();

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
    server.AddTopic<ChatTopic>();
    server.AddTopic<FriendTopic>();
    server.AddTopic<MailTopic>();
    server.AddTopic<InviteTopic>();
    server.AddTopic<GuildTopic>();

    // Queues and rooms.
    server.AddTopic<QueueTopic>();
    server.AddTopic<RoomTopic>();

    // The match and the tutorial.
    server.AddTopic<MatchTopic>();
    server.AddTopic<GuideTopic>();
}

} // namespace standin
