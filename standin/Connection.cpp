/*
 * Wraps loopback TCP sockets so that the caller polls them and no call waits for data. Write only
 * queues bytes; Flush hands the socket what it will take and keeps the rest for the next call.
 * Read and Flush close the connection on a real error, so callers learn of a lost client through
 * IsOpen. Listener::Accept and Connection::To both end in the private constructor, which makes the
 * socket non-blocking.
 */
#include "standin/Connection.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

#include <array>

namespace standin {
namespace {

using asio::ip::tcp;

// A client that leaves this much unread is dropped.
constexpr std::size_t MaxBacklog = std::size_t{64} << 20;

// Sockets want one, though nothing here is asynchronous.
asio::io_context& Context()
{
    static asio::io_context context;
    return context;
}

tcp::endpoint Loopback(int port, bool ipv6 = false)
{
    const auto address = ipv6 ? asio::ip::address(asio::ip::address_v6::loopback())
                              : asio::ip::address(asio::ip::address_v4::loopback());
    return {address, static_cast<std::uint16_t>(port)};
}

} // namespace

// Defined here so that the header needs no asio, which is also why the destructors are defaulted
// in this file: unique_ptr must see the whole type to delete it.
struct Connection::Socket {
    tcp::socket stream;
    std::array<char, 16384> buffer;
};

struct Listener::Acceptor {
    tcp::acceptor socket;
};

Connection::Connection(std::unique_ptr<Socket> socket) : m_socket(std::move(socket))
{
    // Errors are passed over: a peer may already be gone, and the first Read or Flush will notice.
    asio::error_code ignored;
    m_socket->stream.non_blocking(true, ignored);
    m_socket->stream.set_option(tcp::no_delay(true), ignored);
    // Kept as numbers, because a closed socket can no longer be asked for its ports.
    m_localPort = m_socket->stream.local_endpoint(ignored).port();
    m_remotePort = m_socket->stream.remote_endpoint(ignored).port();
}

Connection::~Connection() = default;

std::unique_ptr<Connection> Connection::To(int port)
{
    auto socket = std::make_unique<Socket>(Socket{tcp::socket(Context())});
    // Still a blocking call, as the constructor switches the mode only afterwards.
    socket->stream.connect(Loopback(port));
    return std::unique_ptr<Connection>(new Connection(std::move(socket)));
}

bool Connection::IsOpen() const
{
    return m_socket->stream.is_open();
}

std::string_view Connection::Read()
{
    asio::error_code error;
    const std::size_t size = m_socket->stream.read_some(asio::buffer(m_socket->buffer), error);
    // The end of the stream counts as an error too and closes; would_block only means that nothing
    // has arrived, with a size of 0.
    if (error && error != asio::error::would_block)
        Close();
    m_bytesReceived += size;
    return {m_socket->buffer.data(), size};
}

void Connection::Write(std::string_view bytes)
{
    m_bytesSent += bytes.size();
    m_unsent += bytes;
}

void Connection::Flush()
{
    asio::error_code error;
    // On an error write_some returns 0, so nothing is erased and the loop ends.
    while (!m_unsent.empty() && !error)
        m_unsent.erase(0, m_socket->stream.write_some(asio::buffer(m_unsent), error));
    // Measured after sending: exactly 64 MiB left over is still accepted, one byte more is not.
    if ((error && error != asio::error::would_block) || m_unsent.size() > MaxBacklog)
        Close();
}

void Connection::Close()
{
    asio::error_code ignored;
    // Bytes still in m_unsent are not sent.
    m_socket->stream.close(ignored);
}

Listener::Listener(int port, bool ipv6)
{
    try {
        m_acceptor = std::make_unique<Acceptor>(Acceptor{tcp::acceptor(Context(), Loopback(port, ipv6))});
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", ipv6 ? "[::1]" : "127.0.0.1", port,
                                             error.code().message()));
    }
    m_acceptor->socket.non_blocking(true);
    // Asked of the socket, since for port 0 the system has chosen the number.
    m_port = m_acceptor->socket.local_endpoint().port();
}

Listener::~Listener() = default;

std::unique_ptr<Connection> Listener::Accept()
{
    asio::error_code error;
    tcp::socket socket = m_acceptor->socket.accept(error);
    // Having nobody waiting is reported as would_block, and any other error gives null as well.
    if (error)
        return nullptr;
    return std::unique_ptr<Connection>(
        new Connection(std::make_unique<Connection::Socket>(Connection::Socket{std::move(socket)})));
}

} // namespace standin
