#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Callable from any thread. A lone text is written as it stands; with arguments it is an fmt format.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <LogLevel Level>
struct Writer {
    void operator()(std::string_view line) const { Write(Level, line); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const
    {
        Write(Level, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

inline constexpr Writer<LogLevel::Info> Info;
inline constexpr Writer<LogLevel::Warning> Warning;
inline constexpr Writer<LogLevel::Error> Error;

} // namespace Log

// Receives every log line while it lives. Calls never overlap.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    ~LogSink();

    static LogSink ToStandardError();
    // Starts the file anew, making its folder; throws when it cannot be written. A log already there first
    // moves to `previous`, if one is given, so that the last run's log outlives a restart.
    static LogSink ToFile(const std::filesystem::path& file, const std::filesystem::path& previous = {});

private:
    friend void Log::Write(LogLevel, std::string_view);

    Receiver m_receiver;
};

// Runs one callback at an edge of the engine. An exception is logged, and the result is then false.
template <class Function>
bool Guarded(std::string_view where, Function&& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
        return false;
    }
}

} // namespace engine
