/*
 * Starts the local server from the command line and polls it until a signal asks it to stop. The
 * defaults are filled in before the options are parsed, so an option that is not given keeps its
 * default. An exception that reaches main is printed and becomes exit code 1.
 */
#include "engine/base/Random.h"
#include "engine/host/Device.h"
#include "standin/Gate.h"
#include "standin/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

constexpr int DefaultPort = 17777;
constexpr double PollInterval = 0.005;

// A signal handler may do little more than write a flag of this type, so the loop in Serve does
// the actual stopping.
volatile std::sig_atomic_t stopping = 0;

void Serve(const standin::ServerOptions& options)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopping = 1; });

    const auto log = engine::LogSink::ToStandardError();
    engine::SystemClock clock;
    standin::Server server(options, clock);
    // The port is asked of the gate, since with --port 0 the options do not hold the one that was
    // picked.
    fmt::print("listening on 127.0.0.1:{}\n", server.GetGate().Port());
    // Output to a pipe is buffered, and a program waiting there for the port would otherwise not
    // see the line.
    std::fflush(stdout);
    while (!stopping) {
        server.Poll();
        clock.Sleep(PollInterval);
    }
}

} // namespace

int main(int argc, char** argv)
try {
    standin::ServerOptions options;
    options.port = DefaultPort;
    options.contentFolder = engine::DeviceInfo::Detect("hideseek").contentFolder;
    options.randomSeed = engine::Random::Entropy();
    options.tutorial = true;

    CLI::App app("A local server to run hideseek against. It listens on loopback only.");
    app.set_version_flag("--version", HIDESEEK_VERSION);
    app.add_option("--port", options.port, "0 picks a free one")
        ->check(CLI::Range(0, UINT16_MAX))
        ->capture_default_str();
    app.add_option("--state", options.stateFile, "Where accounts and roles are kept; without it they are not")
        ->type_name("FILE");
    // The leading exclamation mark makes the flag store false when it is given.
    app.add_flag("!--no-tutorial", options.tutorial, "New roles go straight to the lobby");
    // Returns from main by itself for --help, --version and bad arguments.
    CLI11_PARSE(app, argc, argv);

    Serve(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "hideseek-standin: {}\n", error.what());
    return 1;
}
