/*
 * Answers the network layer's requests with the game's own managers. Login details come from
 * PlatformManager, a scene change goes out as ExitScene on the event bus, and an accepted scene
 * object goes to KzNetObjectManager. NetworkManager holds the instance that ToGame makes and
 * reaches it through Links().
 */
#include "client/net/NetworkLinks.h"

#include "client/core/GameEventManager.h"
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/platform/PlatformManager.h"
#include "engine/base/Log.h"

namespace client {
namespace {

class GameLinks final : public NetworkLinks {
    void RecordServiceInfo(std::string_view /*host*/, int /*port*/) override {}

    LoginPlatform GetLoginPlatform() override
    {
        // Without a platform manager the defaults are returned: login type 0 and two empty
        // strings.
        if (!PlatformManager::HasInstance())
            return {};
        return {PlatformManager::LoginType(), PlatformManager::PlatformId(), PlatformManager::ChannelName()};
    }

    void ShowSystemMessageByLanguage(std::string_view key) override { Log::Warning(key); }

    void ChangeScene(int /*sceneCfgID*/) override { GameEventManager::RaiseEvent(GameEventTypes::ExitScene); }

    bool AddSceneObject(const std::shared_ptr<KzNetObject>& object, const Vec3& /*position*/,
                        float /*orient*/) override
    {
        // Checked before the registration, so that a refused object is never in the object
        // manager.
        if (!EntityDefaultPropManager::GetEntityTypeByConfigID(object->ConfigID()))
            return false;
        KzNetObjectManager::AddSceneObject(object);
        return true;
    }

    void RemoveEntity(std::int64_t /*id*/) override {}
};

} // namespace

std::unique_ptr<NetworkLinks> NetworkLinks::ToGame()
{
    return std::make_unique<GameLinks>();
}

} // namespace client
