#pragma once

#include "client/core/CustomParam.h"
#include "client/core/ManagerTemplate.h"
#include "client/net/wire/CustomMessages.h"
#include "client/net/wire/Opcodes.h"
#include "client/net/wire/RoleInfo.h"
#include "engine/base/Delegate.h"

#include <memory>
#include <optional>
#include <string_view>

namespace client {

class CustomMessageQueue;
class GameSocket;
class NetworkLinks;

// Element 0 of the list is the message id. The list is reused after the call.
using CustomMessageCallback = Delegate<void(SERVER_CUSTOM_MESSAGE_ENUM, CustomParam&)>;

enum class NetworkUserType { None, CreateRole, EnterGame };

// The connection to the game server. Without one, whatever is sent is silently lost.
class NetworkManager final : public ManagerTemplate<NetworkManager> {
public:
    // After the bus, which queues the custom messages, and before everything that they affect.
    static constexpr int Order = -100;

    NetworkManager();
    ~NetworkManager() override;

    // Drops the current connection and starts another. The outcome comes as a bus event.
    static void Connect(std::string_view host, int port);
    static void Disconnect();
    static bool Connected();
    // Null before the first Connect.
    static const GameSocket* Socket() { return Self().m_socket.get(); }

    // Only stores the seconds between two reports of the player's movement.
    static void InstSocket(float syncInterval) { Self().m_syncInterval = syncInterval; }
    static float SyncInterval() { return Self().m_syncInterval; }

    static NetworkUserType UserType() { return Self().m_userType; }
    static void SetUserType(NetworkUserType userType) { Self().m_userType = userType; }

    static void SendDefaultLoginRequest(std::string_view account, std::string_view password);
    static void CreateRole(int slot, std::string_view name, int configId);
    static void DeleteRole(std::string_view name);
    // The role is remembered, also across connections, for AutoChooseRole.
    static void ChooseRole(const RoleInfo& roleinfo);
    static bool AutoChooseRole();
    static void ResetRoleInfo() { Self().m_selectRoleInfo.reset(); }
    static const std::optional<RoleInfo>& SelectRoleInfo() { return Self().m_selectRoleInfo; }
    static void SendReady();

    static void SendCustom(CLIENT_CUSTOM_MESSAGE_ENUM cmd, const CustomParam& args);

    // The type of each value decides how it travels: pass a std::int64_t where the server expects one.
    template <class... Values>
        requires(!(std::is_same_v<Values, CustomParam> || ...))
    static void SendCustom(CLIENT_CUSTOM_MESSAGE_ENUM cmd, const Values&... values)
    {
        SendCustom(cmd, *CustomParam::Of(values...));
    }

    static void SendBuyDiamondsRequest(int buyId);

    // A callback registered twice is called twice; unregistering removes the later of the two.
    static void RegisterServerCustom(SERVER_CUSTOM_MESSAGE_ENUM msgType, CustomMessageCallback callback);
    static void UnregisterServerCustom(SERVER_CUSTOM_MESSAGE_ENUM msgType,
                                       const CustomMessageCallback& callback);
    static std::size_t CallbackCount();

    static NetworkLinks& Links() { return *Self().m_links; }
    // Puts something else in the place of the rest of the game.
    static void SetLinks(std::unique_ptr<NetworkLinks> links);

private:
    void InitManager() override;
    void OnDestroyInstance() override;
    void OnFrame() override;
    int UpdateOrder() const override { return Order; }

    void HandleServerCustom(CustomParam& args);
    void OnLoginFailed(CustomParam& args);

    template <class WriteFields>
    static void Send(Opcodes opcode, WriteFields writeFields);

    std::unique_ptr<GameSocket> m_socket;
    std::unique_ptr<CustomMessageQueue> m_customMessages;
    std::unique_ptr<NetworkLinks> m_links;
    float m_syncInterval = 0.2f;
    NetworkUserType m_userType = NetworkUserType::None;
    std::optional<RoleInfo> m_selectRoleInfo;
};

} // namespace client
