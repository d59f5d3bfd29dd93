/*
 * Checks that without a reachable secret service storing reports failure and a lookup finds
 * nothing, and that the secret appears neither in the log nor in a file of the test's folder.
 */
#include "engine/host/Secrets.h"

#include "tests/support/EngineTest.h"

#include <fstream>
#include <iterator>

namespace tests {
namespace {

using SecretsTest = EngineTest;

// This machine has no secret service: nothing is kept, nothing fails loudly, and the secret shows nowhere.
TEST_F(SecretsTest, WithoutASecretServiceNothingIsKeptAndNothingLeaks)
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before the variable is removed, since the pointer may not outlast that. It is put
    // back only if it was set before.
    const std::string saved = bus ? bus : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(Secrets::Store("hideseek-test", "password", "pw-7f1c"));
    EXPECT_EQ(Secrets::Lookup("hideseek-test", "password"), std::nullopt);
    Secrets::Remove("hideseek-test", "password");
    if (bus)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    EXPECT_EQ(m_log.Count("pw-7f1c"), 0);
    // Files are read as raw bytes, so the secret would be found in binary data too.
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_EQ(bytes.find("pw-7f1c"), std::string::npos) << file.path();
    }
}

} // namespace
} // namespace tests
