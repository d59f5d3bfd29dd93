/*
 * Runs the game from the caller's thread. Each Poll takes in what clients sent, runs due timers
 * and the topics' tick, flushes the replies and, at intervals, saves. Client messages reach topics
 * through Dispatch and the route list, while events of the server's own reach them through Notify.
 * The player list owns roles and bots alike, but only roles go into the state file, beside the
 * accounts and whatever the topics add. At startup the schema has to be complete before that file
 * is loaded.
 */
#include "standin/Server.h"

#include "client/config/SceneTypes.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "standin/Gate.h"

#include <algorithm>

namespace standin {
namespace {

constexpr double TickInterval = 0.05;
// A longer gap counts as this long, so that nothing leaps through a wall after a stall.
constexpr double LongestTick = 0.25;
constexpr double SaveInterval = 2;
constexpr std::size_t MaxNameLength = 20;

} // namespace

Server::Server(ServerOptions options, const Clock& clock)
    : m_options(std::move(options)), m_clock(clock), m_random(m_options.randomSeed),
      m_tables(m_options.contentFolder), m_gate(std::make_unique<Gate>(*this)), m_lastTick(Seconds()),
      m_lastSave(Seconds())
{
    m_schema.properties.Declare({"RGuid", {SC_TYPE_QWORD}, Saved});
    m_schema.properties.Declare({"Name", {SC_TYPE_STRING}, Saved});
    m_schema.properties.Declare({"RoleKey", {SC_TYPE_DWORD}, Saved});
    m_schema.properties.Declare({"Amount", {SC_TYPE_DWORD}, Saved});
    // Topics declare their properties and records here. This must come before Load, which passes
    // over saved values that the schema does not know and hands state only to topics already in
    // the list.
    m_options.addTopics(*this);
    try {
        Load();
    } catch (const std::exception& error) {
        throw DataError(fmt::format("cannot load {}: {}", m_options.stateFile.string(), error.what()));
    }
    // Comes after Load, so that topics find the saved roles in place.
    Notify(&Topic::OnStart);
}

Server::~Server()
{
    // Members are still alive in the destructor's body, so the gate's accounts and the topics can
    // be saved here.
    Guarded("stand-in", [this] { Save(); });
}

void Server::Poll()
{
    m_gate->Receive();
    Tick();
    m_gate->Flush();
    if (Seconds() - m_lastSave >= SaveInterval)
        Guarded("stand-in", [this] { Save(); });
}

void Server::Tick()
{
    const double now = Seconds();
    if (now - m_lastTick < TickInterval)
        return;
    // Each action leaves the map before it runs, so it may call After itself. One added with no
    // delay is due at the current time, which is not below the fixed now, so it waits for a later
    // tick and cannot keep this loop going.
    while (!m_timers.empty() && m_timers.begin()->first < now)
        Guarded("stand-in", m_timers.extract(m_timers.begin()).mapped());
    // After a gap of 0.4 seconds the topics are told 0.25. The other 0.15 is dropped, not made up
    // later, because m_lastTick moves on to now.
    Notify(&Topic::OnTick, static_cast<float>(std::min(now - std::exchange(m_lastTick, now), LongestTick)));
}

void Server::Dispatch(Player& player, CustomParam& args)
{
    // A handler may remove the player, say a bot. The handle is then empty, and the remaining
    // routes are skipped before they touch the reference.
    const Handle<Player> sender = &player;
    for (const Route& route : m_routes) {
        if (!sender || static_cast<int>(route.id) != args.GetInt(0))
            continue;
        if (route.subCommand && (args.Count() < 2 || *route.subCommand != args.GetInt(1)))
            continue;
        // Several routes can match one message, so the position is set anew for each: past the id,
        // and past the subcommand if the route names one.
        args.SetPosition(route.subCommand ? 2 : 1);
        Guarded("stand-in", [&] { route.handler(player, args); });
    }
}

void Server::After(double seconds, std::function<void()> action)
{
    m_timers.emplace(Seconds() + std::max(seconds, 0.0), std::move(action));
}

int Server::RandomInt(int from, int to)
{
    // The distribution includes both its ends, hence to - 1: 1 and 4 give 1, 2 or 3, while 4 and 4
    // give 4.
    return from < to ? std::uniform_int_distribution(from, to - 1)(m_random) : from;
}

float Server::RandomFloat(float from, float to)
{
    return from < to ? std::uniform_real_distribution(from, to)(m_random) : from;
}

std::vector<Player*> Server::Players() const
{
    std::vector<Player*> players;
    for (const auto& player : m_players)
        players.push_back(player.get());
    return players;
}

Player* Server::FindPlayer(std::int64_t guid) const
{
    const auto found = std::ranges::find(m_players, guid, &Player::Guid);
    return found != m_players.end() ? found->get() : nullptr;
}

std::vector<Player*> Server::FindPlayers(std::span<const std::int64_t> guids) const
{
    std::vector<Player*> players;
    for (const std::int64_t guid : guids)
        if (Player* player = FindPlayer(guid))
            players.push_back(player);
    return players;
}

Player* Server::FindPlayer(std::string_view name) const
{
    const auto found = std::ranges::find(m_players, name, &Player::Name);
    return found != m_players.end() ? found->get() : nullptr;
}

bool Server::IsFreeName(std::string_view name) const
{
    const std::u32string characters = Utf8::Decode(name);
    // The length counts characters, not bytes. The order matters: min needs at least one
    // character, which the tests before it ensure. Malformed text fails since it does not encode
    // back to the same bytes, and control characters below the space are refused.
    return !name.empty() && Trim(name) == name && characters.size() <= MaxNameLength &&
           Utf8::Encode(characters) == name && std::ranges::min(characters) >= U' ' && !FindPlayer(name);
}

Player& Server::AddPlayer(std::int64_t guid, std::string_view name, int roleKey, bool isBot)
{
    // Players are held by pointer, so references to them stay valid when the list grows.
    Player& player = *m_players.emplace_back(std::make_unique<Player>(m_schema, NewId(), isBot));
    player.Set("RGuid", guid);
    player.Set("Name", name);
    player.Set("RoleKey", roleKey);
    Notify(&Topic::OnPlayerCreated, player);
    return player;
}

Player& Server::AddRole(std::string_view name, int roleKey)
{
    // The step is added before use, so with no saved roles the first one gets 20'000.
    return AddPlayer(m_lastRoleGuid += GuidStep, name, roleKey, false);
}

Player& Server::AddBot(std::string_view name, int roleKey)
{
    return AddPlayer(m_lastBotGuid += GuidStep, name, roleKey, true);
}

void Server::RemoveBot(Player& bot)
{
    // It is unlisted first, since a topic that hears it leave may try to remove it too.
    const auto found = std::ranges::find(m_players, bot.Id(), &Player::Id);
    if (!bot.IsBot() || found == m_players.end())
        return;
    // Keeps the bot alive for the calls below. It is destroyed on return, after which the caller's
    // reference must not be used.
    const std::unique_ptr<Player> removed = std::move(*found);
    m_players.erase(found);
    Stage::Leave(bot);
    Notify(&Topic::OnLogout, bot);
}

void Server::SendHome(Player& player)
{
    if (player.IsBot())
        return Stage::Leave(player);
    const int home = m_options.homeScene;
    // Only this temporary holds the new stage until Add stores it in the player. If the player is
    // offline, Add does nothing and the stage is gone at once.
    NewStage(home != 0 ? home : m_tables.SceneOfType(SceneTypes::Lobby))->Add(player);
}

void Server::Save()
{
    // Set before the work, so that a failed save is tried again after the interval and not on
    // every Poll.
    m_lastSave = Seconds();
    if (m_options.stateFile.empty())
        return;
    Json::Array roles;
    for (const auto& player : m_players) {
        if (!player->IsBot())
            roles.emplace_back(player->Save()).Set("toolBox", player->ToolBox().Save());
    }
    Json topics = Json::Members();
    for (const auto& topic : m_topics)
        topic->Save(topics);

    const Json state = Json::Members{{"accounts", m_gate->GetAccounts().Save()},
                                     {"roles", std::move(roles)},
                                     {"topics", std::move(topics)}};
    if (std::string text = state.Dump(); text != m_savedText) {
        WriteFileAtomically(m_options.stateFile, text);
        // Remembered only once the write has succeeded. After a failure the texts still differ,
        // and the next save writes again.
        m_savedText = std::move(text);
    }
}

void Server::Load()
{
    if (m_options.stateFile.empty() || !std::filesystem::exists(m_options.stateFile))
        return;
    const Json state = Json::Parse(ReadFile(m_options.stateFile).value_or(""));
    m_gate->GetAccounts().Load(state.At("accounts"));
    for (const Json& role : state.At("roles").AsArray()) {
        // The id is new in every run; the guid, loaded as a property, is what identifies a role
        // across runs.
        Player& player = *m_players.emplace_back(std::make_unique<Player>(m_schema, NewId(), false));
        player.Load(role);
        player.ToolBox().Load(role.At("toolBox"));
        // With 20'000 and 50'000 in the file, the next new role gets 60'000, whatever the order of
        // the roles.
        m_lastRoleGuid = std::max(m_lastRoleGuid, player.Guid());
    }
    for (const auto& topic : m_topics)
        topic->Load(state.At("topics"));
}

} // namespace standin
