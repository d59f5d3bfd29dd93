/*
 * Provides real HTTP and HTTPS servers on loopback. WebServer writes an nginx configuration,
 * starts nginx as a child process and waits until both ports accept; its questions about requests
 * are answered from the access log. ScriptedServer instead hands each raw connection to a function
 * of the test, on a thread of its own, for answers that a proper server would not give. The
 * certificate and the nginx folders lie in one folder per process, which is removed when the
 * program exits.
 */
#include "tests/support/WebServers.h"

#include "engine/base/Files.h"
#include "tests/support/TestFolder.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>

namespace tests {
namespace {

// This program's servers and certificate, removed when it ends; each test program makes its own.
const std::filesystem::path& ProcessFolder()
{
    // Made at the first call and destroyed at normal program exit, which is when the folder is
    // removed. The process id keeps test programs that run at the same time apart.
    static const struct Folder {
        std::filesystem::path path = BuildFolder() / "scratch" / fmt::format("web-{}", getpid());
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

std::filesystem::path CertificateFolder()
{
    return ProcessFolder() / "certificate";
}

void MakeCertificate()
{
    static std::once_flag made;
    // Making a key is slow, so all servers share one. If the function throws, call_once does not
    // count it as done, and the next caller tries again.
    std::call_once(made, [] {
        const std::filesystem::path folder = CertificateFolder();
        std::filesystem::create_directories(folder);
        const std::string command = fmt::format(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
            "-addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '{0}/key.pem' -out '{0}/cert.pem' "
            ">/dev/null 2>&1",
            folder.string());
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("openssl could not make a test certificate");
    });
}

// A socket connected to the port on loopback, or -1.
int Connect(int port)
{
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return connection;
    close(connection);
    return -1;
}

bool Accepts(int port)
{
    // A connection that is opened and closed without a request is enough to learn whether someone
    // listens.
    const int probe = Connect(port);
    if (probe < 0)
        return false;
    close(probe);
    return true;
}

// The path of a request made only to know that those before it are in the log.
constexpr std::string_view SettlingPath = "/.settled";

// Asks for the path and reads the whole answer.
void Fetch(int port, std::string_view path)
{
    const int connection = Connect(port);
    if (connection < 0)
        return;
    // With HTTP/1.0 and no keep-alive the server closes after its answer, which is what ends the
    // reading loop below.
    const std::string request = fmt::format("GET {} HTTP/1.0\r\n\r\n", path);
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the test program.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    for (char buffer[512]; recv(connection, buffer, sizeof buffer, 0) > 0;) {
    }
    close(connection);
}

} // namespace

int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system choose; getsockname then tells which port it was.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

WebServer::WebServer(std::filesystem::path root)
    : m_folder(ProcessFolder() / fmt::format("nginx-{}", FreePort())), m_root(std::move(root))
{
    // Must come before nginx starts, since its configuration names the certificate and key files.
    MakeCertificate();
    std::filesystem::create_directories(m_folder / "temp");
    m_httpPort = FreePort();
    m_httpsPort = FreePort();
    // With daemon and master process off, nginx stays in the forked process itself, so m_process
    // is the process that serves and the one to stop. Under /norange/ the server ignores range
    // requests and sends whole files, so a client cannot resume a download there. Doubled braces
    // come out of the formatting as single ones.
    const std::string config = fmt::format(R"(daemon off;
master_process off;
worker_processes 1;
pid {0}/nginx.pid;
error_log {0}/error.log info;
events {{ worker_connections 64; }}
http {{
    access_log {0}/access.log;
    client_body_temp_path {0}/temp;
    proxy_temp_path {0}/temp;
    fastcgi_temp_path {0}/temp;
    uwsgi_temp_path {0}/temp;
    scgi_temp_path {0}/temp;
    keepalive_timeout 0;
    default_type application/octet-stream;
    server {{
        listen 127.0.0.1:{1};
        listen 127.0.0.1:{2} ssl;
        ssl_certificate {3}/cert.pem;
        ssl_certificate_key {3}/key.pem;
        root {4};
        location /norange/ {{ max_ranges 0; }}
    }}
}}
)",
                                           m_folder.string(), m_httpPort, m_httpsPort,
                                           CertificateFolder().string(), m_root.string());
    engine::WriteFileAtomically(m_folder / "nginx.conf", config, engine::Durability::Cached);

    m_process = fork();
    if (m_process == 0) {
        const std::string prefix = m_folder.string() + "/", file = (m_folder / "nginx.conf").string();
        execl("/usr/sbin/nginx", "nginx", "-e", (m_folder / "error.log").c_str(), "-p", prefix.c_str(), "-c",
              file.c_str(), static_cast<char*>(nullptr));
        // Reached only when nginx could not be executed. _exit skips the static destructors, which
        // in this child would delete the process folder that the parent still uses.
        _exit(127);
    }
    // At most 500 rounds of 10 milliseconds, so about five seconds, before the start counts as
    // failed.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (Accepts(m_httpPort) && Accepts(m_httpsPort))
            return;
        // The child has already ended and has now been reaped. Clearing the id keeps Stop from
        // signalling a process that may since have been given the same number.
        if (waitpid(m_process, nullptr, WNOHANG) == m_process) {
            m_process = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The log has to be read before Stop, which deletes the folder it is in.
    std::ifstream log(m_folder / "error.log");
    const std::string why((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    Stop();
    throw std::runtime_error("nginx did not start: " + why);
}

WebServer::~WebServer()
{
    Stop();
}

void WebServer::Stop()
{
    if (m_process > 0) {
        kill(m_process, SIGTERM);
        // Waiting reaps the child and makes sure that it no longer writes into the folder when
        // that is removed.
        waitpid(m_process, nullptr, 0);
        m_process = 0;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string WebServer::HttpUrl() const
{
    return fmt::format("http://127.0.0.1:{}", m_httpPort);
}

std::string WebServer::HttpsUrl() const
{
    return fmt::format("https://127.0.0.1:{}", m_httpsPort);
}

std::filesystem::path WebServer::Authority()
{
    // Static and making the certificate on demand, so it can be asked for before any server
    // exists.
    MakeCertificate();
    return CertificateFolder() / "cert.pem";
}

std::vector<std::string> WebServer::LogLines() const
{
    // The server logs a request after it has answered it, and handles one at a time: once it has answered
    // this one, it has logged those before it.
    Fetch(m_httpPort, SettlingPath);
    std::ifstream log(m_folder / "access.log");
    std::vector<std::string> lines;
    // Leaves out the settling requests, of which each earlier call has added one to the log.
    for (std::string line; std::getline(log, line);)
        if (line.find(SettlingPath) == std::string::npos)
            lines.push_back(std::move(line));
    return lines;
}

int WebServer::Requests(std::string_view text) const
{
    // Counts log lines, so a file fetched in two parts counts twice.
    return static_cast<int>(std::ranges::count_if(
        LogLines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> WebServer::Paths() const
{
    std::vector<std::string> paths;
    for (const std::string& line : LogLines()) {
        // In "GET /a.zip HTTP/1.1" the path starts five characters after the quote and ends at the
        // next space, which gives /a.zip. Lines with other methods are skipped.
        const std::size_t start = line.find("\"GET ");
        const std::size_t end = line.find(' ', start + 5);
        if (start != std::string::npos && end != std::string::npos)
            paths.push_back(line.substr(start + 5, end - start - 5));
    }
    return paths;
}

ScriptedServer::ScriptedServer(Script script) : m_script(std::move(script))
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0)
        throw std::runtime_error("the scripted server cannot listen");
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener at once.
    m_thread = std::jthread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer()
{
    // Serve looks at the flag between connections and wakes from poll every 20 milliseconds, so
    // the join is short unless a script is still running; then it lasts until that script returns.
    // The listener is closed only once the thread no longer uses it.
    m_stopping = true;
    m_thread.join();
    close(m_listener);
}

std::string ScriptedServer::Url() const
{
    return fmt::format("http://127.0.0.1:{}", m_port);
}

void ScriptedServer::Send(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only part of the bytes, so the rest is offered again. A client that hangs
        // up early ends the sending quietly, which a test of broken downloads may well bring
        // about.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void ScriptedServer::Serve()
{
    while (!m_stopping) {
        pollfd waiting{.fd = m_listener, .events = POLLIN};
        // A timeout or an interrupted wait leads back to the test of the flag.
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the headers. If the client closes earlier, the
        // script still runs, with whatever has arrived.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // Connections are served one after another, so a script that waits also holds up the next
        // client. The socket is closed here once the script returns, so the script must not close
        // it.
        m_script(connection, request);
        close(connection);
    }
}

} // namespace tests
