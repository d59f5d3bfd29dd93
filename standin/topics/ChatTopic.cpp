#include "standin/topics/ChatTopic.h"

#include "standin/Player.h"
#include "standin/Server.h"

#include <algorithm>

namespace standin {
namespace {

// As many as the client keeps.
constexpr std::size_t HistoryLength = 30;

bool Online(const Player& player)
{
    return !player.IsBot() && player.IsOnline();
}

// The channel, then the line.
CustomParam OnChannel(ClientChat_ChildMsg channel, const CustomParam& line)
{
    CustomParam message;
    message.AddInt(static_cast<int>(channel));
    for (int i = 0; i < line.Count(); ++i)
        message.AddParam(line.GetParam(i));
    return message;
}

} // namespace

ChatTopic::ChatTopic(Server& server) : Topic(server)
{
    On(CLIENT_CUSTOMMSG_CHAT, CHATTYPE_WORLD, [this](Player& player, CustomParam& args) {
        args.ReadNextInt32();
        SayToWorld(player, args.ReadNextString());
    });
    On(CLIENT_CUSTOMMSG_CHAT, CHATTYPE_WHISPER, &ChatTopic::OnWhisper);
    On(CLIENT_CUSTOMMSG_CHECK_CHAT, &ChatTopic::OnHistory);
    Command("announce TEXT", "shows a banner to everyone", &ChatTopic::Announce);
}

CustomParam ChatTopic::Line(const Player& speaker, std::string_view text, const Player* whisperedTo) const
{
    CustomParam line;
    line.AddString(speaker.Text("Name"));
    line.AddString(text);
    line.AddDouble(static_cast<double>(m_server.Now()));
    line.AddInt(speaker.Int("RoleKey"));
    line.AddString(speaker.Text("Hat"));
    line.AddInt(speaker.Int("Level"));
    if (whisperedTo)
        line.AddString(whisperedTo->Text("Name"));
    line.AddString("");
    return line;
}

void ChatTopic::SayToWorld(const Player& speaker, std::string_view text)
{
    const CustomParam line = Line(speaker, text);
    m_history.push_back(line);
    if (m_history.size() > HistoryLength)
        m_history.pop_front();
    for (const Player* listener : m_server.Players())
        if (Online(*listener))
            listener->Send(SERVER_CUSTOMMSG_CHAT, OnChannel(CHATTYPE_WORLD, line));
}

void ChatTopic::Relay(const Player& speaker, ClientChat_ChildMsg channel, std::string_view text,
                      const std::vector<Player*>& listeners) const
{
    const CustomParam line = Line(speaker, text);
    for (const Player* listener : listeners)
        if (Online(*listener))
            listener->Send(SERVER_CUSTOMMSG_CHAT, OnChannel(channel, line));
}

// The speaker hears it back, which is how the client files its own whispers.
void ChatTopic::OnWhisper(Player& player, CustomParam& args) const
{
    args.ReadNextInt32();
    const std::string text = args.ReadNextString();
    const Player* partner = m_server.FindPlayer(args.ReadNextString());
    if (!partner)
        return player.Tell("error_51004");
    const CustomParam line = Line(player, text, partner);
    for (const Player* listener : {static_cast<const Player*>(&player), partner})
        if (Online(*listener))
            listener->Send(SERVER_CUSTOMMSG_CHAT, OnChannel(CHATTYPE_WHISPER, line));
}

void ChatTopic::OnHistory(Player& player) const
{
    CustomParam all;
    for (const CustomParam& line : m_history)
        for (int i = 0; i < 7 && i < line.Count(); ++i)
            all.AddParam(line.GetParam(i));
    player.Send(SERVER_CUSTOMMSG_CHECK_CHAT_WORLD, all);
}

std::string ChatTopic::Announce(Player& /*player*/, const std::vector<std::string>& words) const
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    for (const Player* listener : m_server.Players())
        if (Online(*listener))
            listener->Send(SERVER_CUSTOMMSG_SYSINFO, 1, text);
    return "announced";
}

} // namespace standin
