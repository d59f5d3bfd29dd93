/*
 * Turns the command line into engine options and runs the application until its engine stops. main
 * parses the flags, ParseSize checks the window size, and Play prepares the data folder and the
 * logs before it blocks in Run. Errors from these steps are thrown up to main, which prints them
 * and returns a failure code.
 */
#include "client/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

using namespace client;

namespace {

IVec2 ParseSize(const std::string& text)
{
    const std::vector<std::string> parts = Split(text, 'x');
    // "1280x720" gives 1280 and 720. A part that is no number becomes 0 and fails the lower limit.
    // "1280" alone would give 1280 twice, since front and back are then the same part, so the
    // number of parts is checked too.
    const IVec2 size(ParseNumber<int>(parts.front()).value_or(0), ParseNumber<int>(parts.back()).value_or(0));
    if (parts.size() != 2 || std::min(size.x, size.y) < 100 || std::max(size.x, size.y) > 16384)
        throw std::runtime_error("--size takes a width and a height such as 1280x720, not " + text);
    return size;
}

void Play(const EngineOptions& options)
{
    const std::filesystem::path& folder = options.device.dataFolder;
    // create_directories also returns false for a folder that already exists, so only false
    // together with an error code counts as a failure.
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        throw std::system_error(error, "cannot make the data folder " + folder.string());

    const std::filesystem::path logs = options.device.LogFolder();
    // The sinks and the clock are declared before the application is made and so outlive it, its
    // destruction included.
    const LogSink toFile = LogSink::ToFile(logs / "hideseek.log", logs / "hideseek.old.log");
    const LogSink toTerminal = LogSink::ToStandardError();
    SystemClock clock;
    Application(options, clock).GetEngine().Run();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App flags("An online game of hide-and-seek.", std::string(Application::Name));
    try {
        EngineOptions options{.window = {.title = "Hide & Seek"},
                              .device = DeviceInfo::Detect(Application::Name),
                              .randomSeed = Random::Entropy()};
        std::string dataFolder;
        std::string size = "1280x720";
        bool fullscreen = false;
        flags.set_version_flag("--version", "hideseek " HIDESEEK_VERSION);
        flags
            .add_option("--data-dir", dataFolder,
                        "Keeps the settings, the downloads and the log in this one folder, in place of the "
                        "desktop's folders")
            ->type_name("DIR");
        flags.add_option("--size", size, "The window's size, made smaller to fit the screen")
            ->type_name("WxH")
            ->capture_default_str();
        flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
        // Fills the variables bound above; size keeps 1280x720 when its flag is absent.
        flags.parse(argc, argv);

        // Must precede Play, which takes both the data folder and the log folder from
        // options.device.
        if (!dataFolder.empty())
            options.device.KeepAllIn(std::filesystem::absolute(dataFolder));
        options.window.size = ParseSize(size);
        options.window.mode = fullscreen ? WindowMode::Fullscreen : WindowMode::Windowed;
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        // --help and --version end the parsing by throwing Success. It derives from
        // std::exception, so it has to be caught before the general handler; exit prints the
        // answer and returns 0.
        return flags.exit(answered);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hideseek: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
