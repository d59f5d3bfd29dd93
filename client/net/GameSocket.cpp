/*
 * Runs one TCP connection on background threads that share a state and a send queue under m_mutex.
 * Connect starts a thread that resolves the host, goes round its addresses until one accepts, and
 * then feeds received bytes to the protocol adapter. Once connected, a second thread writes what
 * Send has queued. These threads raise their events while holding the lock, so the events follow
 * the order of the state changes. Disconnect joins the threads before it destroys the stream.
 */
#include "client/net/GameSocket.h"

#include "client/core/GameEventManager.h"
#include "engine/base/Log.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace client {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

// The cycle over the addresses has no end, and a refusing server answers at once: without a pause a pass
// would spin a core and write a warning per attempt as fast as the log can take it.
constexpr auto PauseBetweenPasses = 500ms;
// How long Disconnect lets messages that are still queued go out, so that a last word such as a logout is not
// cut off by the close that follows it.
constexpr auto FlushTime = 100ms;

std::string LocalTime()
{
    return fmt::format("{:%F %T}", fmt::localtime(std::time(nullptr)));
}

// A look-up cannot be cancelled, so it runs on a thread that can be left behind with this.
struct Lookup {
    std::mutex mutex;
    std::condition_variable_any finished;
    bool done = false;
    std::vector<std::string> addresses;
    // Stays as it is when the resolver returns an empty list without throwing.
    std::string error = "no address";

    void Run(const GameSocket::Resolver& resolver, const std::string& host)
    {
        try {
            addresses = resolver(host);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // The results are written before done is set under the mutex, so whoever sees done there
        // can read them.
        const std::lock_guard lock(mutex);
        done = true;
        finished.notify_all();
    }
};

} // namespace

// Once connected it is used only for blocking reads, writes and the shutdown, which threads may mix.
struct GameSocket::Stream {
    asio::io_context io;
    tcp::socket socket{io};

    asio::error_code Connect(const std::string& address, int port, const std::stop_token& stop)
    {
        asio::error_code error;
        // Drops what an earlier failed attempt left, so that each address starts with a fresh
        // socket.
        socket.close(error);
        const tcp::endpoint endpoint(asio::ip::make_address(address, error),
                                     static_cast<std::uint16_t>(port));
        if (error)
            return error;

        // Stands as the answer if a stop ends run before the handler is called.
        m_result = asio::error::operation_aborted;
        socket.async_connect(endpoint, [this](const asio::error_code& result) { m_result = result; });
        // A context that has run out of work or been stopped returns from run at once until it is
        // restarted. This must precede the stop callback: if the stop was already requested, that
        // callback fires as it is constructed, and a later restart would undo it.
        io.restart();
        const std::stop_callback cancel(stop, [this] { io.stop(); });
        io.run();
        return m_result;
    }

    void Shutdown()
    {
        asio::error_code error;
        socket.shutdown(tcp::socket::shutdown_both, error);
        // More than one thread may shut the same socket down, or the peer may be gone, so
        // not_connected is an expected answer.
        if (error && error != asio::error::not_connected)
            Log::Warning("Disconnect出错");
    }

private:
    asio::error_code m_result;
};

std::vector<std::string> GameSocket::ResolveByDns(const std::string& host)
{
    asio::io_context io;
    std::vector<std::string> addresses;
    // This overload throws when the look-up fails, and Lookup::Run keeps the text of that error.
    for (const auto& entry : tcp::resolver(io).resolve(host, "", tcp::resolver::flags()))
        addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

GameSocket::GameSocket(Resolver resolver) : m_resolver(std::move(resolver))
{
    // Only the main thread may make it.
    GameEventManager::CreateInstance();
}

GameSocket::~GameSocket()
{
    // A thread that has ended by itself is still joinable, so this also covers a connection that
    // the server closed.
    if (m_thread.joinable())
        Disconnect();
}

GameSocketStates GameSocket::State() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

std::string GameSocket::ConnectedIPAddr() const
{
    const std::lock_guard lock(m_mutex);
    return m_connectedIPAddr;
}

bool GameSocket::IsFlushed() const
{
    const std::lock_guard lock(m_mutex);
    return IsFlushedLocked();
}

void GameSocket::Connect(std::string_view host, int port)
{
    if (State() != GameSocketStates::Disconnected)
        return;
    // The state turns Disconnected shortly before the old thread ends. Assigning an empty jthread
    // requests its stop and joins it, so the members below can be changed without the lock.
    m_thread = {};
    m_host = host;
    m_port = port;
    m_sendQueue = {};
    m_unsent = 0;
    try {
        // Checked before the narrowing to 16 bits in Stream::Connect, where 65536 would turn into
        // port 0.
        if (port < 0 || port > UINT16_MAX)
            throw std::out_of_range(fmt::format("there is no port {}", port));
        m_stream = std::make_unique<Stream>();
        // Set before the thread starts, because OnConnectSuccess accepts a connection only in this
        // state.
        m_state = GameSocketStates::Connecting;
        m_thread = std::jthread([this](const std::stop_token& stop) {
            try {
                Run(stop);
            } catch (const std::exception& error) {
                Log::Warning("Socket =====   exception3 ({})   time:{}", error.what(), LocalTime());
            }
            OnDisconnected();
        });
    } catch (const std::exception& error) {
        Log::Warning("Failed to resolve DNS : {} ({})", host, error.what());
        m_state = GameSocketStates::Disconnected;
        GameEventManager::RaiseEvent(GameEventTypes::ConnectServerFailed);
    }
}

void GameSocket::Disconnect()
{
    {
        std::unique_lock lock(m_mutex);
        // Giving up here makes OnConnectSuccess refuse a connection that succeeds at this moment,
        // and keeps Resolve from reporting a failure. It also ends the wait below at once, as
        // nothing counts as unsent unless connected.
        if (m_state == GameSocketStates::Connecting)
            m_state = GameSocketStates::Disconnected;
        m_changed.wait_for(lock, FlushTime, [this] { return IsFlushedLocked(); });
    }
    // Joined without the lock, which the threads need in order to finish. The stream may go only
    // after that, since they use it to the end.
    m_thread = {};
    m_stream.reset();
    Log::Info("Socket =====   disconnect  time:{}", LocalTime());
}

void GameSocket::Send(Pooled<NetSender> msg)
{
    // Done before the lock is taken, so an exception here leaves the queue and the counters
    // untouched.
    msg->Transfer();
    const std::lock_guard lock(m_mutex);
    if (m_state != GameSocketStates::Connected)
        return;
    m_bytesSent += msg->GetBufferLength();
    // Counts the message being written as well as those queued, so an empty queue alone does not
    // mean flushed.
    ++m_unsent;
    std::unique_ptr<SendBuf> sendBuf = m_sendBufPool.Fetch();
    sendBuf->count = msg->GetBuffer().size();
    sendBuf->msg = std::move(msg);
    m_sendQueue.Push(std::move(sendBuf));
    m_changed.notify_all();
}

void GameSocket::Run(const std::stop_token& stop)
{
    const std::vector<std::string> ipAddrs = Resolve(stop);
    if (ipAddrs.empty() || !TryAddresses(ipAddrs, stop))
        return;

    // A blocking read or write does not notice a stop token, so the shutdown is what wakes it.
    // Declared before the sender, this callback outlives it and still works while the sender is
    // being joined.
    const std::stop_callback wakeBoth(stop, [this] { m_stream->Shutdown(); });
    const std::jthread sender([this](const std::stop_token& senderStop) { SendAll(senderStop); });
    ReceiveAll(stop);
    // Frees a sender stuck in a write; otherwise its join at the end of this scope could wait for
    // as long as the peer does not read.
    m_stream->Shutdown();
}

std::vector<std::string> GameSocket::Resolve(const std::stop_token& stop)
{
    asio::error_code notAnAddress;
    // A numeric address needs no look-up.
    asio::ip::make_address(m_host, notAnAddress);
    if (!notAnAddress)
        return {m_host};

    // The detached thread shares ownership of the look-up and has its own copies of resolver and
    // host, so it may finish after this socket is gone.
    const auto lookup = std::make_shared<Lookup>();
    std::thread(&Lookup::Run, lookup, m_resolver, m_host).detach();
    std::unique_lock lookupLock(lookup->mutex);
    // False means that a stop came before the result; the empty list then ends Run.
    if (!lookup->finished.wait(lookupLock, stop, [&] { return lookup->done; }))
        return {};

    const std::lock_guard lock(m_mutex);
    // Disconnect may have given up in the meantime, and then no failure is reported.
    if (lookup->addresses.empty() && m_state == GameSocketStates::Connecting) {
        Log::Warning("Failed to resolve DNS : {} ({})", m_host, lookup->error);
        m_state = GameSocketStates::Disconnected;
        GameEventManager::RaiseEventSocket(GameEventTypes::ConnectServerFailed);
    }
    return lookup->addresses;
}

bool GameSocket::TryAddresses(const std::vector<std::string>& ipAddrs, const std::stop_token& stop)
{
    for (std::size_t connectIPIndex = 0; !stop.stop_requested();) {
        // With two addresses, indexes 0, 1, 2 try the first, the second and the first again, with
        // pass counts 0, 0, 1.
        const std::size_t passes = connectIPIndex / ipAddrs.size();
        const std::string& address = ipAddrs[connectIPIndex++ % ipAddrs.size()];
        Log::Info("{:<3}connect to {}:{} count:{}", connectIPIndex, address, m_port, passes);

        const asio::error_code error = m_stream->Connect(address, m_port, stop);
        if (!error)
            return OnConnectSuccess(address);
        if (!stop.stop_requested())
            Log::Warning("{}:{}: {}", address, m_port, error.message());
        if (connectIPIndex % ipAddrs.size() == 0) {
            std::unique_lock lock(m_mutex);
            // The predicate stays false, so notifications do not cut the pause short; a stop does.
            m_changed.wait_for(lock, stop, PauseBetweenPasses, [] { return false; });
        }
    }
    return false;
}

bool GameSocket::OnConnectSuccess(const std::string& address)
{
    asio::error_code ignored;
    // Small messages go out at once instead of waiting to be merged. A failure to set this is no
    // reason to refuse the connection.
    m_stream->socket.set_option(tcp::no_delay(true), ignored);
    m_localPort = m_stream->socket.local_endpoint(ignored).port();

    CustomParam args;
    args.AddString(m_host);
    args.AddInt(m_port);

    const std::lock_guard lock(m_mutex);
    // Disconnect came while the attempt was succeeding, so the connection is abandoned without an
    // event.
    if (m_state != GameSocketStates::Connecting)
        return false;
    m_state = GameSocketStates::Connected;
    m_connectedIPAddr = address;
    GameEventManager::RaiseEventSocket(GameEventTypes::ConnectedToServer, std::move(args));
    return true;
}

void GameSocket::ReceiveAll(const std::stop_token& stop)
{
    RvProtocolAdapter rvprotocolAdapter;
    const auto receiveBuf = std::make_unique_for_overwrite<char[]>(RECV_BUF_SIZE);
    asio::error_code error;
    while (!error && !stop.stop_requested()) {
        const std::size_t size =
            m_stream->socket.read_some(asio::buffer(receiveBuf.get(), RECV_BUF_SIZE), error);
        rvprotocolAdapter.FeedData({receiveBuf.get(), size}, stop);
        m_bytesReceived += size;
    }
    // The shutdown made by our own stop also ends the read, and is not worth a message.
    if (stop.stop_requested())
        return;
    if (error == asio::error::eof)
        Log::Info("Socket =====   server disconnected  time:{}", LocalTime());
    else
        Log::Warning("Socket =====   Receive failed ({}) time:{}", error.message(), LocalTime());
}

void GameSocket::SendAll(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop this still returns true while messages are queued, so the loop ends when the
    // queue is empty or a write fails.
    while (m_changed.wait(lock, stop, [this] { return !m_sendQueue.IsEmpty(); })) {
        std::unique_ptr<SendBuf> sendBuf = m_sendQueue.Pop();
        // Writing may block, and Send must be able to queue meanwhile.
        lock.unlock();
        const std::error_code error =
            sendBuf->WriteRest([this](std::string_view bytes, std::error_code& failure) {
                return m_stream->socket.write_some(asio::buffer(bytes), failure);
            });
        lock.lock();
        m_sendBufPool.Put(std::move(sendBuf));
        if (error) {
            lock.unlock();
            Log::Warning("Socket =====   on sent ({})  time:{}", error.message(), LocalTime());
            // Wakes the receiving thread from its read, so that it ends too.
            m_stream->Shutdown();
            return OnDisconnected();
        }
        // Lowered only after the whole message is written, which is what lets Disconnect wait for
        // the last one.
        --m_unsent;
        m_changed.notify_all();
    }
}

int GameSocket::IdleSendBufs() const
{
    const std::lock_guard lock(m_mutex);
    return m_sendBufPool.Count();
}

void GameSocket::OnDisconnected()
{
    const std::lock_guard lock(m_mutex);
    // The exchange lets just the first caller see Connected, so two threads noticing the same loss
    // raise one event. An attempt that never connected raises none here.
    if (std::exchange(m_state, GameSocketStates::Disconnected) == GameSocketStates::Connected)
        GameEventManager::RaiseEventSocket(GameEventTypes::DisconnectedFromServer);
    // Ends a wait in Disconnect, since nothing can be flushed any more.
    m_changed.notify_all();
}

} // namespace client
