/*
 * Answers a line typed into the developer console. OnLine splits it into words, Run looks for the
 * command among those that all topics have registered, and the text it returns goes back as a
 * system message. The commands registered here list the others, set a property, move the server's
 * clock and drop the connection. A command reports bad input by throwing, which Run turns into a
 * reply.
 */
#include "standin/topics/ConsoleTopic.h"

#include "engine/base/Strings.h"
#include "standin/Server.h"

#include <fmt/chrono.h>

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace standin {
namespace {

// The kind of system message that the console shows.
constexpr int ConsoleKind = 99;

} // namespace

ConsoleTopic::ConsoleTopic(Server& server) : Topic(server)
{
    On(CLIENT_CUSTOMMSG_GM, &ConsoleTopic::OnLine);
    Command("help", "lists the commands", &ConsoleTopic::Help);
    Command("set PROPERTY VALUE", "sets a property of your role", &ConsoleTopic::SetProperty);
    Command("clock [YYYY-MM-DD HH:MM]", "shows or sets the server's local time", &ConsoleTopic::SetClock);
    Command("drop", "drops your connection", [](Player& player) {
        player.Drop();
        return std::string();
    });
}

void ConsoleTopic::OnLine(Player& player, CustomParam& args)
{
    CustomParam reply;
    reply.Add(ConsoleKind);
    reply.Add("");
    // Each line of the reply becomes an entry of its own, which is how the commands listed by Help
    // end up on separate lines.
    reply.AddList(Split(Run(player, Words(args.ReadNextString())), '\n'));
    player.Send(SERVER_CUSTOMMSG_SYSINFO, reply);
}

// The words are taken by value, since the command's name is removed before the rest is passed on.
// The first word of the usage text is the name that is matched, so "set PROPERTY VALUE" answers to
// "set". An empty line matches nothing.
std::string ConsoleTopic::Run(Player& player, Arguments words) const
{
    for (const ConsoleCommand& command : m_server.Commands()) {
        if (words.empty() || words.front() != Words(command.usage).front())
            continue;
        words.erase(words.begin());
        try {
            return command.run(player, words);
        } catch (const std::exception& error) {
            return fmt::format("{}\nusage: {}", error.what(), command.usage);
        }
    }
    return "unknown command; try help";
}

std::string ConsoleTopic::Help(Player& /*player*/) const
{
    std::vector<std::string> lines;
    for (const ConsoleCommand& command : m_server.Commands())
        lines.push_back(fmt::format("<color=#FFD54F>{}</color> - {}", command.usage, command.help));
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string ConsoleTopic::SetProperty(Player& player, const Arguments& words) const
{
    if (words.size() < 2)
        throw std::invalid_argument("too few words");
    const std::string& name = words.front();
    if (name == "RGuid")
        throw std::invalid_argument("the account finds its role by that");
    const std::string value = fmt::to_string(fmt::join(words.begin() + 1, words.end(), " "));
    const Schema::Table& properties = m_server.GetSchema().properties;
    const std::optional<double> number = ParseNumber<double>(value);
    // A number is stored as such unless the property holds text, so a GuildName of 123 stays a
    // string. Words that parse as infinity or not-a-number take the text branch.
    if (number && std::isfinite(*number) &&
        properties[properties.IndexOf(name)].types.front() != SC_TYPE_STRING)
        player.Set(name, *number);
    else
        player.Set(name, value);
    return fmt::format("{} = {}", name, player.Get(name).ToString());
}

std::string ConsoleTopic::SetClock(Player& /*player*/, const Arguments& words) const
{
    if (!words.empty()) {
        // The -1 lets mktime work out whether daylight saving applies on that date. Seconds stay
        // 0, as the format has none.
        std::tm time{.tm_isdst = -1};
        std::istringstream text(fmt::to_string(fmt::join(words, " ")));
        if (!(text >> std::get_time(&time, "%Y-%m-%d %H:%M")))
            throw std::invalid_argument("that is not a time");
        // The server counts in milliseconds and mktime in seconds; the value is widened before it
        // is multiplied.
        m_server.SetNow(std::int64_t{std::mktime(&time)} * 1000);
    }
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(m_server.Now() / 1000));
}

} // namespace standin
