#pragma once

#include "client/net/wire/CustomMessages.h"
#include "standin/Schema.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace standin {

class Player;
class Server;
class Stage;

// Element 0 of the list is the message id. The cursor stands after the id and the sub-command.
using MessageHandler = std::function<void(Player&, CustomParam&)>;

struct ConsoleCommand {
    // The command's name, then its arguments: "set PROPERTY VALUE".
    std::string usage;
    std::string help;
    // Takes the words after the name and gives the reply. What it throws is the reply too.
    std::function<std::string(Player&, const std::vector<std::string>&)> run;
};

// One subject that the stand-in knows about. Its constructor declares its properties, records, messages and
// console commands. Hooks run in the order of the list in Topics.cpp; what one throws is logged.
class Topic : public Tracked {
public:
    explicit Topic(Server& server) : m_server(server) {}

    // One object of the state file is shared by all topics, each of which keeps its own keys in it.
    virtual void Load(const Json& /*state*/) {}
    virtual void Save(Json& /*state*/) const {}
    // Every topic has been made and loaded.
    virtual void OnStart() {}
    // About twenty times a second of the server's clock.
    virtual void OnTick(float /*seconds*/) {}

    // A new role, or a bot.
    virtual void OnPlayerCreated(Player& /*player*/) {}
    // A client has chosen the role. If no topic puts it into a stage, it goes home.
    virtual void OnLogin(Player& /*player*/) {}
    // Before anyone is told, and before the stage lists the player: the time to place and dress it.
    virtual void OnEnterStage(Player& /*player*/, Stage& /*stage*/) {}
    // Its client has loaded the stage. Not for bots.
    virtual void OnReady(Player& /*player*/) {}
    // The player is on its way elsewhere already, and is not to be sent anywhere from here.
    virtual void OnLeaveStage(Player& /*player*/, Stage& /*stage*/) {}
    // After it has left its stage. Also for a bot that is being removed.
    virtual void OnLogout(Player& /*player*/) {}
    // The player has taken a new name, which what others hold of it is to follow.
    virtual void OnRenamed(Player& /*player*/, std::string_view /*oldName*/) {}

protected:
    void Property(std::string name, SC_DATA_TYPE_ENUM type, unsigned traits = Plain, Param initial = {});
    void Record(std::string name, std::vector<SC_DATA_TYPE_ENUM> columns, unsigned traits = Plain);

    // With the value that every player starts with.
    template <class T>
    void Property(std::string name, SC_DATA_TYPE_ENUM type, unsigned traits, const T& initial)
    {
        Property(std::move(name), type, traits, Param::MakeForObject(initial));
    }

    // The handler is a method of the topic or a function, of (Player&, CustomParam&) or of (Player&) alone.
    // Several topics may handle one message.
    template <class Handler>
    void On(CLIENT_CUSTOM_MESSAGE_ENUM id, Handler handler)
    {
        AddHandler(id, std::nullopt, Bind<CustomParam&>(handler));
    }

    template <class SubCommand, class Handler>
    void On(CLIENT_CUSTOM_MESSAGE_ENUM id, SubCommand subCommand, Handler handler)
    {
        AddHandler(id, static_cast<int>(subCommand), Bind<CustomParam&>(handler));
    }

    // Likewise, of (Player&, const std::vector<std::string>&) or of (Player&).
    template <class Handler>
    void Command(std::string usage, std::string help, Handler handler)
    {
        AddCommand({std::move(usage), std::move(help), Bind<const std::vector<std::string>&>(handler)});
    }

    Server& m_server;

private:
    template <class Args, class Function>
    static auto Bind(Function function)
    {
        return [function](Player& player, Args args) {
            if constexpr (std::is_invocable_v<Function, Player&>)
                return function(player);
            else
                return function(player, args);
        };
    }

    template <class Args, class Method, class Class>
    auto Bind(Method Class::*method)
    {
        return Bind<Args>(std::bind_front(method, static_cast<Class*>(this)));
    }

    void AddHandler(CLIENT_CUSTOM_MESSAGE_ENUM id, std::optional<int> subCommand, MessageHandler handler);
    void AddCommand(ConsoleCommand command);
};

} // namespace standin
