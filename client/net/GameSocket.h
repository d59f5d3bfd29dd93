#pragma once

#include "client/core/ObjectPool.h"
#include "client/net/RingQueue.h"
#include "client/net/RvProtocolAdapter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace client {

enum class GameSocketStates { Disconnected, Connecting, Connected };

// One message on its way out: what of its framed bytes is still to be written.
struct SendBuf {
    Pooled<NetSender> msg;
    // The first byte not yet written, and how many are left from there.
    std::size_t offset = 0;
    std::size_t count = 0;

    void Reset() { *this = {}; }

    // Writes the rest a part at a time: writeSome(bytes, error) writes the start of bytes and answers how
    // much that was. An error ends it, with offset and count saying how far it got.
    template <class WriteSome>
    std::error_code WriteRest(WriteSome&& writeSome)
    {
        std::error_code error;
        while (count > 0 && !error) {
            const std::size_t written =
                std::min(writeSome(msg->GetBuffer().substr(offset, count), error), count);
            offset += written;
            count -= written;
        }
        return error;
    }
};

// One TCP connection to the game server, whose life is reported on the bus. One thread connects and then
// receives; another sends, because the first can be kept waiting by the main thread.
class GameSocket {
public:
    // Gives a host's addresses, or throws. It may block, and may outlive the socket.
    using Resolver = std::function<std::vector<std::string>(const std::string& host)>;

    static std::vector<std::string> ResolveByDns(const std::string& host);

    explicit GameSocket(Resolver resolver = &ResolveByDns);
    ~GameSocket();

    // Tries the host's addresses in turn until one accepts or Disconnect is called. Only a host without
    // an address raises ConnectServerFailed.
    void Connect(std::string_view host, int port);
    // When this returns, no further event of this connection is queued.
    void Disconnect();
    // Dropped unless connected. Throws when the message is too long.
    void Send(Pooled<NetSender> msg);

    GameSocketStates State() const;
    std::string ConnectedIPAddr() const;
    int Port() const { return m_port; }
    int LocalPort() const { return m_localPort; }
    // The bytes accepted by Send, and the bytes whose messages have been queued on the bus.
    std::uint64_t BytesSent() const { return m_bytesSent; }
    std::uint64_t BytesReceived() const { return m_bytesReceived; }
    // No message is waiting to be written.
    bool IsFlushed() const;
    // The descriptors of written messages that wait for the next ones.
    int IdleSendBufs() const;

    static void ClearRvProtocol() { RvProtocolAdapter::Clear(); }

private:
    struct Stream;

    static constexpr int SendBufPoolSize = 20;

    static constexpr std::size_t RECV_BUF_SIZE = 4'096'000;

    bool IsFlushedLocked() const { return m_unsent == 0 || m_state != GameSocketStates::Connected; }
    void Run(const std::stop_token& stop);
    std::vector<std::string> Resolve(const std::stop_token& stop);
    bool TryAddresses(const std::vector<std::string>& ipAddrs, const std::stop_token& stop);
    bool OnConnectSuccess(const std::string& address);
    void ReceiveAll(const std::stop_token& stop);
    void SendAll(const std::stop_token& stop);
    // Reports the end of an established connection, once, whichever thread notices first.
    void OnDisconnected();

    Resolver m_resolver;
    std::string m_host;
    int m_port = 0;
    std::unique_ptr<Stream> m_stream;
    std::atomic<int> m_localPort = 0;
    std::atomic<std::uint64_t> m_bytesSent = 0;
    std::atomic<std::uint64_t> m_bytesReceived = 0;

    // Guards the members below.
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    GameSocketStates m_state = GameSocketStates::Disconnected;
    std::string m_connectedIPAddr;
    RingQueue<std::unique_ptr<SendBuf>> m_sendQueue;
    ObjectPool<SendBuf> m_sendBufPool{SendBufPoolSize};
    std::size_t m_unsent = 0;

    std::jthread m_thread;
};

} // namespace client
