#pragma once

#include "client/core/Client.h"
#include "engine/base/Delegate.h"

#include <string>
#include <string_view>

namespace client {

// What the client needs of a store's play-time limits for minors. Callbacks come on the main thread.
class MinorsKit {
public:
    // The results that the client acts on.
    enum Result { MayPlay = 500, LoggedOut = 1000, CheckAbandoned = 9002 };
    // The age limits that restrict nothing.
    enum AgeLimit { Unknown = -1, Adult = 18 };

    struct Options {
        std::string gameIdentifier;
        bool useTimeLimit = true;
        bool usePaymentLimit = false;
        bool showSwitchAccount = false;
        Delegate<void(int code)> onResult;
        Delegate<void(std::string_view)> onError;
    };

    virtual ~MinorsKit() = default;

    virtual void Init(Options options) = 0;
    virtual void Startup(bool useStoreLogin, std::string_view userIdentifier) = 0;
    virtual void Logout() = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual int CurrentAgeLimit() const = 0;
};

} // namespace client
