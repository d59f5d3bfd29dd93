/*
 * Gives tests a world in which net objects become loaded entities. The constructor waits for the
 * config tables before it creates the object and entity managers. A test then fills an object with
 * MakeObject, turns it into an entity, with Add for instance, and calls RunUntilReady before using
 * its model. EventLog records chosen game events as text beside this.
 */
#pragma once

#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkLinks.h"
#include "client/world/EntityManager.h"
#include "tests/support/ClientTest.h"

#include <initializer_list>
#include <utility>

namespace tests {

// The engine with the game's tables, in which entities can be made of objects and loaded.
class WorldTest : public ClientTest {
protected:
    explicit WorldTest(WindowMode mode = WindowMode::Headless) : ClientTest(mode)
    {
        ConfigManager::CreateInstance();
        // The tables load over several frames. The wait is bounded, so a load that does not finish
        // cannot hang the test run.
        for (int frame = 0; frame < 600 && !ConfigManager::isDone(); ++frame)
            RunFrames();
        KzNetObjectManager::CreateInstance();
        EntityManager::CreateInstance();
    }

    static std::shared_ptr<KzNetObject>
    MakeObject(std::int64_t id, int configID, std::initializer_list<std::pair<const char*, Param>> properties)
    {
        auto object = std::make_shared<KzNetObject>(id, configID);
        for (const auto& [name, value] : properties)
            object->SetProperty(name, value);
        return object;
    }

    // A scene object, as the add-object message makes it.
    static Handle<BaseEntity> Add(std::shared_ptr<KzNetObject> object)
    {
        // The object enters through the same network link that a server message uses, so handling
        // on that route is tested too. The entity is then found by ID and may still be loading.
        EXPECT_TRUE(NetworkManager::Links().AddSceneObject(object, Vec3(0), 0));
        return EntityManager::GetEntity(object->ID());
    }

    void RunUntilReady(const Handle<BaseEntity>& entity)
    {
        // The wait also ends when the entity is destroyed meanwhile, because its handle then turns
        // empty, and this counts as a failure.
        for (int frame = 0; frame < 300 && entity && !entity->Ready(); ++frame)
            RunFrames();
        // A failed assertion leaves only this function; the caller goes on with its next line.
        ASSERT_TRUE(entity && entity->Ready());
    }

    // The events raised while it is registered, in order: the id and the first argument, if any.
    struct EventLog : Tracked {
        explicit EventLog(std::initializer_list<GameEventTypes> types)
        {
            // Each callback keeps its own type and the address of this log, so a log has to stay
            // where it was built while it is registered.
            for (const GameEventTypes type : types)
                GameEventManager::RegisterEvent(type, {this, [this, type](CustomParam& args) {
                                                           std::string event =
                                                               std::to_string(static_cast<int>(type));
                                                           // An event of number 40 with 101 as its first
                                                           // argument becomes "40 101", and one without
                                                           // arguments is just its number.
                                                           if (args.Count() > 0)
                                                               event += " " + args.GetValueToString(0);
                                                           events.push_back(std::move(event));
                                                       }});
        }
        // Taking the events leaves the log empty, so the next check sees only what came after.
        std::vector<std::string> Take() { return std::exchange(events, {}); }
        std::vector<std::string> events;
    };
};

} // namespace tests
