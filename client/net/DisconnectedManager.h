#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/net/IDisconnected.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Why the client itself is about to end the connection.
enum class DisconnectedType { DisconnectedTypeNone, DisconnectedTypeChangeAccount, DisconnectedTypeKuaFu };

// Answers a lost connection with the first strategy that fits, and ignores further losses until that one
// ends.
class DisconnectedManager final : public ManagerTemplate<DisconnectedManager> {
public:
    static DisconnectedType DisconnectType() { return Self().m_disconnectType; }
    static void SetDisconnectType(DisconnectedType type) { Self().m_disconnectType = type; }
    // The frame clock at the loss that started the running strategy.
    static double DisconnectedTime() { return Self().m_disconnectedTime; }
    static void SetDisconnectedTime(double time) { Self().m_disconnectedTime = time; }

    static void RecordServiceInfo(std::string_view ip, int port);
    // To the address of the last attempt.
    static void ReConnect();
    static void LeaveCurDisconnected();
    static void Quit();
    static std::string GetLanguage(std::string_view key);

    // Negative when d1 is asked first.
    static int SortDisconnectedList(const IDisconnected& d1, const IDisconnected& d2);

private:
    void InitManager() override;
    void OnDestroyInstance() override;
    void OnFrame() override;
    void OnDisconnected();

    std::string m_serviceIP;
    int m_serviceProt = 0;
    std::vector<std::unique_ptr<IDisconnected>> m_disconnectedList;
    IDisconnected* m_currentDisconnected = nullptr;
    DisconnectedType m_disconnectType = DisconnectedType::DisconnectedTypeNone;
    double m_disconnectedTime = 0;
};

} // namespace client
