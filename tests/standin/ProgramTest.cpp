/*
 * Runs the built server as a process of its own and checks that it serves on a free port, refuses
 * a busy one, and leaves its state file behind when it is stopped.
 */
#include "tests/support/TestFolder.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

namespace tests {
namespace {

// hideseek-standin, with both of its outputs.
class Program {
public:
    explicit Program(const std::string& flags)
    {
        const std::filesystem::path program = BuildFolder() / "bin" / "hideseek-standin";
        // The shell prints its process id, and exec then puts the program in its place under the
        // same id. So the first line read is the id that Stop signals.
        m_output = popen(fmt::format("echo $$; exec '{}' {} 2>&1", program.string(), flags).c_str(), "r");
        m_process = std::stoi(ReadLine());
    }

    ~Program() { Stop(); }

    std::string ReadLine()
    {
        // Gives an empty string at the end of the output.
        char line[200] = "";
        return std::fgets(line, sizeof line, m_output) ? line : "";
    }

    // Gives the exit status.
    int Stop()
    {
        if (!m_output)
            return -1;
        kill(m_process, SIGTERM);
        // Emptying m_output first keeps the destructor from closing it again after a Stop. A
        // program ended by a signal has no exit status and gives -1.
        const int status = pclose(std::exchange(m_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::FILE* m_output;
    int m_process;
};

TEST(ProgramTest, ServesOnAFreePortAndRefusesABusyOne)
{
    const TestFolder folder;
    // Port 0 lets the system choose a free port, which the greeting then names.
    Program first(fmt::format("--port 0 --state '{}'", (folder.Path() / "state.json").string()));
    const std::string greeting = first.ReadLine();
    ASSERT_TRUE(greeting.starts_with("listening on 127.0.0.1:")) << greeting;
    const int port = std::stoi(greeting.substr(greeting.find(':') + 1));

    ScriptedClient ann(port, "ann", "secret");
    WaitUntil([&] { return ann.Poll(), ann.Guid() != 0; });

    Program second(fmt::format("--port {}", port));
    EXPECT_EQ(second.ReadLine(),
              fmt::format("hideseek-standin: cannot listen on 127.0.0.1:{}: Address already in use\n", port));
    // The end of the output: the program has given up by itself, before Stop signals it.
    EXPECT_EQ(second.ReadLine(), "");
    EXPECT_EQ(second.Stop(), 1);
    EXPECT_EQ(first.Stop(), 0);
    EXPECT_TRUE(exists(folder.Path() / "state.json"));
}

} // namespace
} // namespace tests
