/*
 * Takes the place of the scenes, entities and panels that the network layer reaches through
 * NetworkLinks, and turns what it asks of them into short texts such as "remove 7". Install hands
 * an instance to NetworkManager; the test then lets the network layer run and reads the texts, in
 * call order, with TakeCalls.
 */
#pragma once

#include "client/core/GameEventManager.h"
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkLinks.h"
#include "client/net/NetworkManager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace tests {

// Runs the network layer without scenes, entities or panels, and notes what it asks of them.
class TestLinks final : public client::NetworkLinks {
public:
    // Also makes the network's managers.
    static TestLinks& Install()
    {
        client::NetworkManager::SetLinks(std::make_unique<TestLinks>());
        client::KzNetObjectManager::CreateInstance();
        // The cast holds because the links set above are a TestLinks. NetworkManager owns them;
        // the caller gets only a reference.
        return static_cast<TestLinks&>(client::NetworkManager::Links());
    }

    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    LoginPlatform platform;

private:
    void RecordServiceInfo(std::string_view /*host*/, int /*port*/) override {}
    LoginPlatform GetLoginPlatform() override { return platform; }
    void ShowSystemMessageByLanguage(std::string_view key) override { m_calls.emplace_back(key); }
    void RemoveEntity(std::int64_t id) override { m_calls.push_back(fmt::format("remove {}", id)); }

    void ChangeScene(int sceneCfgID) override
    {
        m_calls.push_back(fmt::format("scene {}", sceneCfgID));
        // Raised within the call itself, since no scene is unloaded here that could raise it
        // later.
        client::GameEventManager::RaiseEvent(client::GameEventTypes::ExitScene);
    }

    bool AddSceneObject(const std::shared_ptr<client::KzNetObject>& object, const engine::Vec3& position,
                        float orient) override
    {
        // An object whose configuration id has no entity type is refused: it is neither registered
        // nor noted.
        if (!client::EntityDefaultPropManager::GetEntityTypeByConfigID(object->ConfigID()))
            return false;
        client::KzNetObjectManager::AddSceneObject(object);
        m_calls.push_back(fmt::format("add {} at {} {} {} facing {}", object->ID(), position.x, position.y,
                                      position.z, orient));
        return true;
    }

    std::vector<std::string> m_calls;
};

} // namespace tests
