/*
 * Hands log lines to the live LogSinks in the order they were built. A sink joins a shared list in
 * its constructor and leaves it in its destructor, and Log::Write walks that list. One
 * non-recursive mutex guards all three, so a receiver must not log, nor make or destroy a sink.
 */
#include "engine/base/Log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {
namespace {

std::mutex sinksMutex;
std::vector<const LogSink*> sinks;

void Print(std::FILE* file, LogLevel level, std::string_view line)
{
    constexpr std::string_view labels[] = {"", "warning: ", "error: "};
    const std::string text = fmt::format("{:%H:%M:%S} {}{}\n", fmt::localtime(std::time(nullptr)),
                                         labels[static_cast<int>(level)], line);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    std::scoped_lock lock(sinksMutex);
    for (const LogSink* sink : sinks)
        sink->m_receiver(level, line);
}

LogSink::LogSink(Receiver receiver) : m_receiver(std::move(receiver))
{
    std::scoped_lock lock(sinksMutex);
    sinks.push_back(this);
}

LogSink::~LogSink()
{
    // Waits for a Write in progress, so the receiver is not destroyed while it runs.
    std::scoped_lock lock(sinksMutex);
    std::erase(sinks, this);
}

LogSink LogSink::ToStandardError()
{
    // The sink is built directly in the caller's object, so the address put in the list stays
    // valid.
    return LogSink([](LogLevel level, std::string_view line) { Print(stderr, level, line); });
}

LogSink LogSink::ToFile(const std::filesystem::path& file, const std::filesystem::path& previous)
{
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    // Must come before fopen, whose "w" mode empties the file.
    if (!previous.empty() && std::filesystem::exists(file, error))
        std::filesystem::rename(file, previous, error);
    std::FILE* opened = std::fopen(file.c_str(), "we");
    if (!opened)
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    // std::function needs a copyable target, so the stream is shared and closes with its last
    // owner.
    const std::shared_ptr<std::FILE> stream(opened, [](std::FILE* each) { std::fclose(each); });
    return LogSink([stream](LogLevel level, std::string_view line) { Print(stream.get(), level, line); });
}

} // namespace engine
