#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// A real web server on loopback, over HTTP and HTTPS, serving a folder. Its certificate is made for the
// test and trusted only where the test says so. Throws when nginx is not there or does not start.
class WebServer {
public:
    explicit WebServer(std::filesystem::path root);
    WebServer(const WebServer&) = delete;
    ~WebServer();

    const std::filesystem::path& Root() const { return m_root; }
    std::string HttpUrl() const;
    std::string HttpsUrl() const;
    // The certificate to trust for HttpsUrl.
    static std::filesystem::path Authority();
    // Lines of the access log so far that hold the text.
    int Requests(std::string_view text) const;
    // The paths asked for so far, in order.
    std::vector<std::string> Paths() const;

private:
    void Stop();
    // Of every request answered so far.
    std::vector<std::string> LogLines() const;

    std::filesystem::path m_folder;
    std::filesystem::path m_root;
    int m_httpPort = 0, m_httpsPort = 0;
    int m_process = 0;
};

// A server that answers each request as its script says, for what a well-behaved one never does.
class ScriptedServer {
public:
    // Gets the request's head and writes the whole answer to the socket.
    using Script = std::function<void(int socket, const std::string& request)>;

    explicit ScriptedServer(Script script);
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer();

    std::string Url() const;
    static void Send(int socket, std::string_view bytes);

private:
    void Serve();

    Script m_script;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::jthread m_thread;
};

// A port on loopback that nobody listened on a moment ago.
int FreePort();

} // namespace tests
