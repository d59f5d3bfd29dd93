#pragma once

#include "client/core/Client.h"
#include "engine/base/Json.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// The answer to a question put to the store. It has a value unless it failed.
struct StoreReply final : Operation {
    static constexpr int Cancelled = 80002;

    bool IsDone() const override { return done; }

    bool done = true;
    std::optional<Json> value;
    // 0 for a failure that is not the store's own.
    int errorCode = 0;
    std::string errorMessage;
};

// What the client needs of a store's login. Replies are completed on the main thread.
class StoreService {
public:
    // The member of a profile that names the player.
    static constexpr std::string_view OpenId = "openid";

    virtual ~StoreService() = default;

    virtual void Init(std::string_view clientId) = 0;
    // Fails while nobody is logged in.
    virtual std::shared_ptr<StoreReply> GetAccessToken() = 0;
    // Asks the player, and gives the token.
    virtual std::shared_ptr<StoreReply> ShowLogin() = 0;
    virtual std::shared_ptr<StoreReply> GetProfile() = 0;
    virtual void Logout() = 0;
};

} // namespace client
