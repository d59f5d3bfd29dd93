/*
 * Turns static calls into messages for the server and holds the socket, the custom message queue
 * and the links to the game. Going out, each request passes through Send, which fills a pooled
 * sender and hands it to the socket. Coming in, custom messages and error codes arrive as bus
 * events; the custom ones are only queued there and are executed in OnFrame. Connect replaces the
 * socket, while the queue, the links and the chosen role stay.
 */
#include "client/net/NetworkManager.h"

#include "client/core/GameEventManager.h"
#include "client/net/CustomMessageQueue.h"
#include "client/net/GameSocket.h"
#include "client/net/NetworkLinks.h"
#include "client/net/ObjectMessages.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"

namespace client {

NetworkManager::NetworkManager()
    : m_customMessages(std::make_unique<CustomMessageQueue>()), m_links(NetworkLinks::ToGame())
{}

NetworkManager::~NetworkManager() = default;

void NetworkManager::InitManager()
{
    ObjectMessages::RegisterHandlers();
    GameEventManager::RegisterEvent(GameEventTypes::EngineServerCustom,
                                    {this, &NetworkManager::HandleServerCustom});
    GameEventManager::RegisterEvent(GameEventTypes::EngineServerErrorCode,
                                    {this, &NetworkManager::OnLoginFailed});
}

void NetworkManager::OnDestroyInstance()
{
    m_socket.reset();
    GameSocket::ClearRvProtocol();
}

void NetworkManager::OnFrame()
{
    // Callbacks run from here and not from HandleServerCustom, which only adds to the queue.
    m_customMessages->ExecuteServerCustom();
}

void NetworkManager::SetLinks(std::unique_ptr<NetworkLinks> links)
{
    Self().m_links = std::move(links);
}

void NetworkManager::Connect(std::string_view host, int port)
{
    // The caller's text may be the very one that RecordServiceInfo replaces.
    const std::string address(host);
    Disconnect();
    // A new socket object for each connection; the assignment destroys the previous one, which was
    // told to disconnect just before.
    Self().m_socket = std::make_unique<GameSocket>();
    Links().RecordServiceInfo(address, port);
    Self().m_socket->Connect(address, port);
}

void NetworkManager::Disconnect()
{
    // The socket object is kept, so Socket() is not null afterwards. Ask Connected() whether there
    // is a link.
    if (Socket())
        Self().m_socket->Disconnect();
}

bool NetworkManager::Connected()
{
    return Socket() && Socket()->State() == GameSocketStates::Connected;
}

template <class WriteFields>
void NetworkManager::Send(Opcodes opcode, WriteFields writeFields)
{
    // Without a socket writeFields is not called either, so whatever else it does is left out too.
    if (!Socket())
        return;
    Pooled<NetSender> message = RvProtocolAdapter::FetchSender();
    message->WriteOpcode(opcode);
    writeFields(*message);
    Self().m_socket->Send(std::move(message));
}

void NetworkManager::SendDefaultLoginRequest(std::string_view account, std::string_view password)
{
    Send(Opcodes::CtosLogin, [&](NetSender& message) {
        const NetworkLinks::LoginPlatform platform = Links().GetLoginPlatform();
        // The fields carry no names, so the order of these writes is the layout of the message.
        message.WriteInt32(RvNetDefine::LOGIN_CONSTANT);
        message.WriteString(account);
        message.WriteString(password);
        message.WriteInt32(platform.loginType);
        message.WriteString(Device::Id());
        message.WriteString(platform.platformId);
        message.WriteString(platform.channelName);
        message.WriteString(Device::Info().model);
        Log::Info("平台类型为:{}平台标识为:{}渠道名称为:{}", platform.loginType, platform.platformId,
                  platform.channelName);
    });
}

void NetworkManager::CreateRole(int slot, std::string_view name, int configId)
{
    Send(Opcodes::CtosCreateRole, [&](NetSender& message) {
        message.WriteInt32(slot);
        message.WriteString(name);
        // A list with a single argument. The count must match the number of WriteArg calls that
        // follow.
        message.WriteCount(1);
        message.WriteArg(Param(configId));
    });
}

void NetworkManager::DeleteRole(std::string_view name)
{
    Send(Opcodes::CtosDeleteRole, [&](NetSender& message) { message.WriteString(name); });
}

void NetworkManager::ChooseRole(const RoleInfo& roleinfo)
{
    Send(Opcodes::CtosChooseRole, [&](NetSender& message) {
        // Runs inside Send, so the choice is stored only when there is a socket. From
        // AutoChooseRole, roleinfo is the stored role itself, and this assigns it to itself.
        Self().m_selectRoleInfo = roleinfo;
        message.WriteString(roleinfo.RoleName);
    });
}

bool NetworkManager::AutoChooseRole()
{
    const std::optional<RoleInfo>& role = SelectRoleInfo();
    if (role)
        ChooseRole(*role);
    // True says that a role was remembered, not that the request went out.
    return role.has_value();
}

void NetworkManager::SendReady()
{
    Send(Opcodes::CtosReady, [](NetSender&) {});
}

void NetworkManager::SendCustom(CLIENT_CUSTOM_MESSAGE_ENUM cmd, const CustomParam& args)
{
    Send(Opcodes::CtosCustom, [&](NetSender& message) { message.WriteCustom(static_cast<int>(cmd), args); });
}

void NetworkManager::SendBuyDiamondsRequest(int buyId)
{
    Log::Info("发送获取订单号的请求");
    // The int selects the template overload, which wraps it into a list of one value.
    SendCustom(CLIENT_CUSTOMMSG_GET_RECHARGE_BILL, buyId);
}

void NetworkManager::RegisterServerCustom(SERVER_CUSTOM_MESSAGE_ENUM msgType, CustomMessageCallback callback)
{
    Self().m_customMessages->Register(msgType, std::move(callback));
}

void NetworkManager::UnregisterServerCustom(SERVER_CUSTOM_MESSAGE_ENUM msgType,
                                            const CustomMessageCallback& callback)
{
    Self().m_customMessages->Unregister(msgType, callback);
}

std::size_t NetworkManager::CallbackCount()
{
    return Self().m_customMessages->CallbackCount();
}

void NetworkManager::HandleServerCustom(CustomParam& args)
{
    if (auto* message = args.GetObject<NetReceiver>(0))
        m_customMessages->Add(*message);
}

void NetworkManager::OnLoginFailed(CustomParam& args)
{
    // Reset even when the event carries no message to read a code from.
    m_userType = NetworkUserType::None;
    // The code becomes part of a text key: 7 gives "error_7".
    if (auto* message = args.GetObject<NetReceiver>(0))
        m_links->ShowSystemMessageByLanguage(fmt::format("error_{}", message->ReadInt32()));
}

} // namespace client
