#pragma once

#include "client/net/KzNetObject.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace client {

// Everything that the network layer asks of the layers above it. Tests and fuzzers bring their own.
class NetworkLinks {
public:
    struct LoginPlatform {
        int loginType = 0;
        std::string platformId;
        std::string channelName;
    };

    // The links to the game itself.
    static std::unique_ptr<NetworkLinks> ToGame();

    virtual ~NetworkLinks() = default;

    virtual void RecordServiceInfo(std::string_view host, int port) = 0;
    virtual LoginPlatform GetLoginPlatform() = 0;
    virtual void ShowSystemMessageByLanguage(std::string_view key) = 0;

    // Raises ExitScene before it returns.
    virtual void ChangeScene(int sceneCfgID) = 0;
    // Makes the object's entity, registers the object, then places and registers the entity. False, with
    // nothing registered, when no entity can be made.
    virtual bool AddSceneObject(const std::shared_ptr<KzNetObject>& object, const Vec3& position,
                                float orient) = 0;
    virtual void RemoveEntity(std::int64_t id) = 0;
};

} // namespace client
