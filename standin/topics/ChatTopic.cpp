/*
 * Takes every chat message of the client, picks the listeners by channel and sends them the line.
 * Line builds the fields of a message for world, guild, whisper and the default channels, and
 * Relay sends them under a channel number; the scene's lines have a shorter layout of their own.
 * World lines are also kept in memory in m_history, from which OnHistory answers a client that
 * asks for them. Whispers to a bot get an answer by timer.
 */
#include "standin/topics/ChatTopic.h"

#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/GuildTopic.h"

namespace standin {
namespace {

// The 31st world line pushes out the oldest.
constexpr std::size_t HistoryLength = 30;
// A bot thinks this long before it answers a whisper.
constexpr double BotDelay = 1;

} // namespace

ChatTopic::ChatTopic(Server& server) : Topic(server)
{
    On(CLIENT_CUSTOMMSG_CHAT, [this](Player& player, CustomParam& args) {
        const auto channel = static_cast<ClientChat_ChildMsg>(args.ReadNextInt32());
        // Most channels send the channel, a number that is not used here, and the text.
        args.ReadNextInt32();
        const std::string text = args.ReadNextString();
        switch (channel) {
        case CHATTYPE_WORLD: return SayToWorld(player, text);
        // A whisper has one more number before its text, so the reads above do not fit it. Going
        // back to position 1, just behind the channel, lets OnWhisper read the arguments again in
        // its own order.
        case CHATTYPE_WHISPER: args.SetPosition(1); return OnWhisper(player, args);
        case CHATTYPE_SCENE:
            // Goes to everyone on the speaker's stage, the speaker included. Without a stage the
            // line is dropped.
            if (const auto& stage = player.GetStage())
                for (const Player* other : stage->Players())
                    other->Send(SERVER_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_SCENE), player.Name(), text,
                                player.Int("RoomCamp"), player.Text("GuildName"));
            return;
        case CHATTYPE_GUILD: {
            std::vector<Player*> members;
            // Members whom the server cannot find are left out. For a speaker without a guild the
            // list stays empty and nobody gets the line.
            if (GuildTopic::Guild* guild = m_server.GetTopic<GuildTopic>().GuildOf(player))
                for (const GuildTopic::Member& member : guild->players)
                    if (Player* other = m_server.FindPlayer(member.guid))
                        members.push_back(other);
            return Relay(player, channel, text, members);
        }
        default:
            // Teams, rooms and clone queues relay to their own members; the speaker always hears the line.
            return Relay(player, channel, text, {&player});
        }
    });
    On(CLIENT_CUSTOMMSG_CHECK_CHAT, [this](Player& player) { OnHistory(player); });
    Command("announce TEXT", "says it on the world channel, to everyone", &ChatTopic::Announce);
}

// The order of the fields is what the client reads, so it must not change. A plain line has 7
// fields; a whisper has 8, with the partner's name between the level and the guild.
CustomParam ChatTopic::Line(const Player& speaker, std::string_view text, const Player* whisperedTo) const
{
    CustomParam line;
    line.Add(speaker.Name());
    line.Add(text);
    line.Add(static_cast<double>(m_server.Now()));
    line.Add(speaker.Int("RoleKey"));
    line.Add(m_server.GetTopic<FriendTopic>().HeadOf(speaker));
    line.Add(speaker.Int("Level"));
    if (whisperedTo)
        line.Add(whisperedTo->Name());
    line.Add(speaker.Text("GuildName"));
    return line;
}

void ChatTopic::Relay(const Player& speaker, ClientChat_ChildMsg channel, std::string_view text,
                      const std::vector<Player*>& listeners) const
{
    CustomParam message;
    message.Add(static_cast<int>(channel));
    message.AddVarlist(Line(speaker, text));
    // The message is built once and shared by all listeners, whose pointers must not be null.
    for (const Player* listener : listeners)
        listener->Send(SERVER_CUSTOMMSG_CHAT, message);
}

void ChatTopic::SayToWorld(const Player& speaker, std::string_view text)
{
    // Stored without the channel number, which Relay puts in front of its own copy.
    m_history.push_back(Line(speaker, text));
    while (m_history.size() > HistoryLength)
        m_history.pop_front();
    Relay(speaker, CHATTYPE_WORLD, text, m_server.Players());
}

// To the partner, and back to the speaker, who files it under the partner. A bot answers.
void ChatTopic::OnWhisper(Player& player, CustomParam& args) const
{
    args.ReadNextInt32();
    args.ReadNextInt32();
    const std::string text = args.ReadNextString();
    Player* partner = m_server.FindPlayer(args.ReadNextString());
    if (!partner)
        return player.Tell("friend_not_found");
    CustomParam message;
    message.Add(static_cast<int>(CHATTYPE_WHISPER));
    message.AddVarlist(Line(player, text, partner));
    partner->Send(SERVER_CUSTOMMSG_CHAT, message);
    // Someone who whispers to himself gets the line once, not twice.
    if (partner != &player)
        player.Send(SERVER_CUSTOMMSG_CHAT, message);
    if (!partner->IsBot())
        return;
    // The numbers are kept instead of pointers, because either player may be gone when the timer
    // runs; both are looked up again then.
    const std::int64_t bot = partner->Guid();
    const std::int64_t asker = player.Guid();
    m_server.After(BotDelay, [this, bot, asker] {
        const Player* from = m_server.FindPlayer(bot);
        const Player* to = m_server.FindPlayer(asker);
        if (!from || !to)
            return;
        CustomParam answer;
        answer.Add(static_cast<int>(CHATTYPE_WHISPER));
        // The roles are swapped here: the bot speaks and the asker is the partner.
        answer.AddVarlist(Line(*from, "Hello! .01.", to));
        to->Send(SERVER_CUSTOMMSG_CHAT, answer);
    });
}

// Sends the kept lines end to end, oldest first and without a count. As each has 7 fields, a full
// history of 30 lines makes 210.
void ChatTopic::OnHistory(Player& player) const
{
    CustomParam runs;
    for (const CustomParam& line : m_history)
        runs.AddVarlist(line);
    player.Send(SERVER_CUSTOMMSG_CHECK_CHAT_WORLD, runs);
}

std::string ChatTopic::Announce(Player& player, const std::vector<std::string>& words)
{
    std::string text;
    // Joins the words with single spaces. The line then goes out under the player's own name and
    // into the history like any other.
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    SayToWorld(player, text);
    return "said";
}

} // namespace standin
