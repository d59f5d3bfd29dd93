// The bots of a match: where they walk, and whom they catch.
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/match/MatchMember.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr double BotStepSeconds = 0.2;
constexpr float BotSpeed = 3.5f;
constexpr double BotLookSeconds = 2;
constexpr float BotReach = 3;
// A hider that moved within this many seconds is seen more easily.
constexpr double FreshMoveSeconds = 3;

float Heading(const Vec3& from, const Vec3& to)
{
    // The angle on the ground plane in radians, from the x axis towards z; height plays no part.
    return std::atan2(to.z - from.z, to.x - from.x);
}

} // namespace

void Match::MoveBots(double seconds)
{
    // Without paths the bots stand still, and the seekers among them catch nobody, since looking
    // around is part of StepBot.
    if (m_paths.IsEmpty())
        return;
    for (const auto& member : m_members)
        if (member->isBot && !member->dead && !member->gone)
            StepBot(*member, seconds);
}

// Hiders make for a hideout of their own while they may, and lock there; seekers wander from point to point
// once the door is open, and look around now and then.
void Match::StepBot(Member& bot, double seconds)
{
    Player* player = PlayerOf(bot);
    if (!player)
        return;
    const double now = m_server.Seconds();
    const bool hider = bot.camp == PlayerType::Hider;
    const bool moving = hider ? m_phase == clone_state_hiding && !bot.locked
                              : m_phase == clone_state_gaming && !m_setup.calmBots;
    if (!moving)
        return;
    const int here = m_paths.Nearest(player->position);
    // An empty route means that the bot has arrived or has not set out. A hider picks a hideout
    // once, leaving out those already claimed by other members, or stays at the nearest waypoint
    // if none is free. When the route has been used up, the next call finds it empty again and
    // locks the bot.
    if (bot.route.empty()) {
        if (hider) {
            if (bot.hideout < 0) {
                std::vector<MapPaths::Spot> hideouts = m_paths.SpotsOf("hideout");
                std::erase_if(hideouts, [this](const MapPaths::Spot& spot) {
                    return std::ranges::any_of(
                        m_members, [&](const auto& other) { return other->hideout == spot.waypoint; });
                });
                bot.hideout = hideouts.empty() ? here
                                               : hideouts[static_cast<std::size_t>(m_server.RandomInt(
                                                              0, static_cast<int>(hideouts.size()) - 1))]
                                                     .waypoint;
                bot.route = m_paths.Route(here, bot.hideout);
            }
            if (bot.route.empty()) {
                OnLock(*player, true);
                return;
            }
        } else {
            // Any waypoint will do; if no route comes of it, the next call draws another.
            bot.route = m_paths.Route(here, m_server.RandomInt(0, m_paths.Count() - 1));
            if (bot.route.empty())
                return;
        }
    }
    // Along the way by small steps, each sent as a move.
    const Vec3 next = m_paths.At(bot.route.front());
    const float step = BotSpeed * static_cast<float>(seconds);
    // At 0.1 seconds a step is 0.35, so with 1.4 left the bot goes a quarter of the way. Within
    // one step it is put on the waypoint itself, which also keeps a distance of 0 out of the
    // division below.
    const float left = glm::distance(player->position, next);
    if (left <= step) {
        player->position = next;
        bot.route.erase(bot.route.begin());
    } else {
        player->orient = Heading(player->position, next);
        player->position += (next - player->position) * (step / left);
    }
    // Set here because a bot's steps do not pass through OnMoved.
    bot.lastMoved = now;
    if (now >= bot.nextStep) {
        bot.nextStep = now + BotStepSeconds;
        SendMove(bot);
    }
    if (hider || now < bot.nextLook)
        return;
    bot.nextLook = now + BotLookSeconds;
    // Each living hider within reach gets its own roll out of 100: one that moved a second ago is
    // caught on 0 to 59, one still for ten seconds on 0 to 14. The first success ends the look, so
    // a look catches one hider at most.
    for (const auto& other : m_members) {
        const Player* target = PlayerOf(*other);
        if (!target || other->camp != PlayerType::Hider || other->dead ||
            glm::distance(target->position, player->position) > BotReach)
            continue;
        const bool fresh = now - other->lastMoved < FreshMoveSeconds;
        if (m_server.RandomInt(0, 99) < (fresh ? 60 : 15))
            return Catch(bot, *other, target->position);
    }
}

void Match::SendMove(const Member& member) const
{
    if (const Player* player = PlayerOf(member))
        m_stage->SendToOthers(*player, SERVER_CUSTOMMSG_MOVE, player->Id(),
                              static_cast<int>(MovementMode::Run), player->position.x, player->position.y,
                              player->position.z, player->orient, false);
}

} // namespace standin
