#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

// One end of a TCP connection over loopback. It never blocks, and moves bytes only when it is asked to.
class Connection {
public:
    // Throws std::system_error when nothing listens there.
    static std::unique_ptr<Connection> To(int port);
    ~Connection();

    bool IsOpen() const;
    int LocalPort() const { return m_localPort; }
    int RemotePort() const { return m_remotePort; }
    // The bytes given to Write, and the bytes that Read has given.
    std::uint64_t BytesSent() const { return m_bytesSent; }
    std::uint64_t BytesReceived() const { return m_bytesReceived; }

    // Some of what has arrived, good until the next call; empty when nothing has.
    std::string_view Read();
    void Write(std::string_view bytes);
    // Sends as much as the other end has room for.
    void Flush();
    void Close();

private:
    friend class Listener;
    struct Socket;

    explicit Connection(std::unique_ptr<Socket> socket);

    std::unique_ptr<Socket> m_socket;
    int m_localPort = 0;
    int m_remotePort = 0;
    std::string m_unsent;
    std::uint64_t m_bytesSent = 0;
    std::uint64_t m_bytesReceived = 0;
};

// Accepts connections on 127.0.0.1, or on ::1 for IPv6.
class Listener {
public:
    // Port 0 picks a free one. Throws when the port is taken.
    explicit Listener(int port, bool ipv6 = false);
    ~Listener();

    int Port() const { return m_port; }
    // Null when nobody is waiting.
    std::unique_ptr<Connection> Accept();

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> m_acceptor;
    int m_port = 0;
};

} // namespace standin
