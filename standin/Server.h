#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "standin/Stage.h"
#include "standin/Tables.h"
#include "standin/Topic.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace standin {

class Gate;

// Adds the game's topics.
void AddTopics(Server& server);

struct ServerOptions {
    // 0 picks a free one.
    int port = 0;
    // Without one, nothing is saved.
    std::filesystem::path stateFile;
    std::filesystem::path contentFolder;
    // The scene that players call home; 0 for the lobby of the scene list.
    int homeScene = 0;
    std::uint64_t randomSeed = 1;
    // Makes password hashes quick, and worthless.
    bool cheapHashes = false;
    // New roles play the tutorial before they see the lobby.
    bool tutorial = false;
    std::function<void(Server&)> addTopics = &AddTopics;
    // Sees every frame that a client sends, before it is handled.
    std::function<void(const Peer&, std::string_view frame)> observer;
};

// A small game server on loopback, to run and test the client against. It has no thread of its own.
class Server {
public:
    // Throws when the port is taken, the content is missing or the state file is damaged.
    Server(ServerOptions options, const Clock& clock);
    ~Server();

    // Reads and answers what has arrived, lets the time pass that the clock shows, and sends. Never blocks.
    void Poll();
    // Writes the state file if anything has changed. Poll does so every few seconds.
    void Save();

    Gate& GetGate() { return *m_gate; }
    const Schema& GetSchema() const { return m_schema; }
    Tables& GetTables() { return m_tables; }
    const ServerOptions& Options() const { return m_options; }
    const std::vector<ConsoleCommand>& Commands() const { return m_commands; }

    template <class T>
    void AddTopic()
    {
        m_topics.push_back(std::make_unique<T>(*this));
    }

    // For topics that work together. Throws when there is no such topic.
    template <class T>
    T& GetTopic() const
    {
        for (const auto& topic : m_topics) {
            if (auto* found = dynamic_cast<T*>(topic.get()))
                return *found;
        }
        throw std::logic_error(std::string("no topic ") + typeid(T).name());
    }

    template <class... Parameters, class... Args>
    void Notify(void (Topic::*hook)(Parameters...), Args&&... args)
    {
        for (const auto& topic : m_topics)
            Guarded("stand-in", [&] { ((*topic).*hook)(args...); });
    }

    // Hands a custom message, whose element 0 is its id, to the topics. A bot can act this way too.
    void Dispatch(Player& player, CustomParam& args);

    // Milliseconds since 1970, as clients are told. Setting it does not move Seconds or the timers.
    std::int64_t Now() const { return m_clock.UtcMilliseconds() + m_clockOffset; }
    void SetNow(std::int64_t now) { m_clockOffset = now - m_clock.UtcMilliseconds(); }
    double Seconds() const { return m_clock.Seconds(); }
    // The player or stage that the action is about may be gone by then: capture a Handle.
    void After(double seconds, std::function<void()> action);

    // Half-open ranges; an empty one gives its lower bound.
    int RandomInt(int from, int to);
    float RandomFloat(float from, float to);
    // For actors and pick-ups: never given twice, and above every id in the tables.
    std::int64_t NewId() { return ++m_lastId; }

    // Roles, online or not, and bots. A search that finds nobody gives null.
    std::vector<Player*> Players() const;
    Player* FindPlayer(std::int64_t guid) const;
    Player* FindPlayer(std::string_view name) const;
    // Those of the guids that are found, in their order.
    std::vector<Player*> FindPlayers(std::span<const std::int64_t> guids) const;
    // Well-formed, not too long and not taken.
    bool IsFreeName(std::string_view name) const;

    // Bots are not saved. Those made in OnStart get the same guids in every run.
    Player& AddBot(std::string_view name, int roleKey);
    void RemoveBot(Player& bot);

    std::shared_ptr<Stage> NewStage(int sceneId) { return std::make_shared<Stage>(*this, sceneId); }
    // Into a lobby of its own. A bot just leaves its stage.
    void SendHome(Player& player);

private:
    friend class Gate;
    friend class Topic;

    struct Route {
        CLIENT_CUSTOM_MESSAGE_ENUM id;
        std::optional<int> subCommand;
        MessageHandler handler;
    };

    Player& AddRole(std::string_view name, int roleKey);
    Player& AddPlayer(std::int64_t guid, std::string_view name, int roleKey, bool isBot);
    void Load();
    void Tick();

    ServerOptions m_options;
    const Clock& m_clock;
    std::int64_t m_clockOffset = 0;
    std::mt19937_64 m_random;
    Tables m_tables;
    Schema m_schema;
    std::vector<Route> m_routes;
    std::vector<ConsoleCommand> m_commands;

    std::int64_t m_lastId = 100'000'000;
    // Clients show an id without its last four digits, so the players' ids differ above them.
    static constexpr std::int64_t GuidStep = 10'000;
    std::int64_t m_lastRoleGuid = 10'000;
    std::int64_t m_lastBotGuid = 5'000'000'000;
    std::vector<std::unique_ptr<Player>> m_players;
    std::vector<std::unique_ptr<Topic>> m_topics;
    std::multimap<double, std::function<void()>> m_timers;
    std::unique_ptr<Gate> m_gate;

    double m_lastTick;
    double m_lastSave;
    std::string m_savedText;
};

} // namespace standin
