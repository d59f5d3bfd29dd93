/*
 * Answers requests for four leaderboards without storing any: each row is computed from its place
 * and the board's seed, so the same request gets the same reply. The constructor ties each request
 * to its answer message and seed, and Answer builds the page that was asked for. PersonOf derives
 * a player from an index into Names, and Find goes through it too, so a looked-up player matches
 * the row on a board.
 */
#include "standin/topics/RankTopic.h"

#include "standin/Player.h"

#include <cmath>

namespace standin {
namespace {

// Needs at least BoardSize names, since Find and Answer index it up to BoardSize - 1.
constexpr const char* Names[] = {"Pip",    "Maple",  "Juniper", "Otto",   "Wren",  "Biscuit", "Clover",
                                 "Dot",    "Fig",    "Hazel",   "Indigo", "Kiwi",  "Lark",    "Mochi",
                                 "Nutmeg", "Olive",  "Pebble",  "Quill",  "Rusty", "Sage",    "Tango",
                                 "Umber",  "Velvet", "Willow",  "Yuzu"};
constexpr const char* Guilds[] = {"", "Sneaky Socks", "Lamp Lovers", "", "Night Owls"};

} // namespace

// Everything but the figures belongs to the player, so a name has one level, look and guild on every board.
RankTopic::Person RankTopic::PersonOf(int index)
{
    // Index 4 gives Wren, id 900004, level 3 + 28 % 25 = 6, role 1 and guild 4 / 2 % 5 = 2, Lamp
    // Lovers. Levels run from 3 to 27.
    return {.name = Names[index],
            .rguid = 900000 + index,
            .level = 3 + index * 7 % 25,
            .rolekey = 1 + index % 2,
            .hat = index % 2 == 0 ? "COM_sex_man" : "COM_sex_woman",
            .guild = Guilds[index / 2 % std::size(Guilds)],
            .guildguid = index / 2 % static_cast<std::int64_t>(std::size(Guilds))};
}

std::optional<RankTopic::Person> RankTopic::Find(std::string_view name)
{
    for (int index = 0; index < BoardSize; ++index)
        if (Names[index] == name)
            return PersonOf(index);
    return std::nullopt;
}

RankTopic::RankTopic(Server& server) : Topic(server)
{
    // The player's own figures beside the boards.
    for (const char* figure :
         {"DailySeekerGames", "DailySeekerCatchs", "DailyHiderGames", "DailyHiderWins", "DailyHiderAliveTime",
          "WeekSeekerGames", "WeekSeekerCatchs", "WeekHiderGames", "WeekHiderWins", "WeekHiderAliveTime"})
        Property(figure, SC_TYPE_DWORD, Saved);
    const struct {
        CLIENT_CUSTOM_MESSAGE_ENUM request;
        SERVER_CUSTOM_MESSAGE_ENUM answer;
        bool survive;
    } boards[] = {
        {CLIENT_CUSTOMMSG_GET_CATCH_TOP, SERVER_CUSTOM_SEND_CATCH_TOP, false},
        {CLIENT_CUSTOMMSG_GET_SURVIVE_TOP, SERVER_CUSTOM_SEND_SURVIVE_TOP, true},
        {CLIENT_CUSTOMMSG_GET_CATCH_TOP_PLUS, SERVER_CUSTOM_SEND_CATCH_TOP_PLUS, false},
        {CLIENT_CUSTOMMSG_GET_SURVIVE_TOP_PLUS, SERVER_CUSTOM_SEND_SURVIVE_TOP_PLUS, true},
    };
    int seed = 0;
    // The handlers outlive this constructor, so each keeps its own copy of the row and its seed.
    // Seeds follow the order of the table, and moving a row changes its board.
    for (const auto& board : boards)
        On(board.request, [this, board, seed = seed++](Player& player, CustomParam& args) {
            Answer(player, args, board.answer, board.survive, seed);
        });
}

// [front, end] of the wanted places, from 0. Each board is its own order of the same names.
void RankTopic::Answer(Player& player, CustomParam& args, SERVER_CUSTOM_MESSAGE_ENUM answer, bool survive,
                       int seed)
{
    // Clamping keeps places within 0 to 24. If front ends up past end, the loop adds no rows and
    // the reply has just its head.
    const int front = std::max(args.ReadNextInt32(), 0);
    const int end = std::min(args.ReadNextInt32(), BoardSize - 1);
    CustomParam reply;
    reply.Add(BoardSize);
    reply.Add(0);
    reply.Add(0);
    reply.Add(0);
    const int scale = seed % 2 == 0 ? 1 : 7;
    for (int place = front; place <= end; ++place) {
        const int index = (place * (seed + 3) + seed) % BoardSize;
        // The 3 keeps games above zero, as it is a divisor below. With seed 0, first place has 25
        // / 2 + 3 = 15 games and the last has 3.
        const int games = (BoardSize - place) * scale / 2 + 3;
        const Person person = PersonOf(index);
        reply.Add(place + 1);
        reply.Add(person.rguid);
        reply.Add(person.name);
        // Falls with every place, which keeps the rows in order: with seed 0 from 100 down to 4.
        reply.Add((BoardSize - place) * 4 * scale);
        reply.Add(games);
        // Hiders get a whole number, from 13 down to 1. Seekers get the figure above per game, to
        // one decimal: 100 over 15 games is round(1000 / 15) / 10 = 6.7.
        if (survive)
            reply.Add((BoardSize - place) / 2 + 1);
        else
            reply.Add(
                std::round(static_cast<float>((BoardSize - place) * 40 * scale) / static_cast<float>(games)) /
                10);
        reply.Add(person.level);
        reply.Add(person.rolekey);
        reply.Add(person.hat);
        reply.Add("");
        reply.Add("");
        reply.Add(person.guild);
        reply.Add(person.guildguid);
    }
    player.Send(answer, reply);
}

} // namespace standin
