// The network's links into the game, here because the world is what most of them reach.
#include "client/core/GameItemUtil.h"
#include "client/net/DisconnectedManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkLinks.h"
#include "client/platform/PlatformManager.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"

#include <cmath>

namespace client {
namespace {

// One NaN or infinite component is enough to reject the whole vector.
bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Holds no state and passes each call on. Recording the service and reading the login platform
// check for a manager first: without one, the record is dropped and the platform comes back as a
// default value.
class GameLinks final : public NetworkLinks {
    void RecordServiceInfo(std::string_view host, int port) override
    {
        if (DisconnectedManager::HasInstance())
            DisconnectedManager::RecordServiceInfo(host, port);
    }

    LoginPlatform GetLoginPlatform() override
    {
        if (!PlatformManager::HasInstance())
            return {};
        return {PlatformManager::LoginType(), PlatformManager::PlatformId(), PlatformManager::ChannelName()};
    }

    void ShowSystemMessageByLanguage(std::string_view key) override
    {
        GameItemUtil::ShowSystemMessageByLanguage(key);
    }

    void ChangeScene(int sceneCfgID) override { SceneManager::ChangeScene(sceneCfgID); }

    bool AddSceneObject(const std::shared_ptr<KzNetObject>& object, const Vec3& position,
                        float orient) override
    {
        const Handle<BaseEntity> entity = EntityManager::CreateEntityFromNetObject(object);
        if (!entity)
            return false;
        // Reached only when an entity could be made; otherwise the caller gets false and the
        // object is not added here.
        KzNetObjectManager::AddSceneObject(object);
        // A bad position does not stop the object from being added. It is logged, and the entity
        // stays where its creation put it.
        if (IsFinite(position))
            entity->SetPosition(position);
        else
            Log::Warning("the object {} came without a place", object->ID());
        if (std::isfinite(orient))
            entity->SetOrient(orient, true);
        // Comes last, so the entity already has its place and direction when it is added.
        EntityManager::AddEntity(*entity);
        return true;
    }

    void RemoveEntity(std::int64_t id) override { EntityManager::RemoveEntity(id); }
};

} // namespace

std::unique_ptr<NetworkLinks> NetworkLinks::ToGame()
{
    return std::make_unique<GameLinks>();
}

} // namespace client
