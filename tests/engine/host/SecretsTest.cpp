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
    for (const std::string owner : {"", "hideseek-test"}) {
        EngineOptions options = TestOptions(m_folder.Path());
        options.device.secretOwner = owner;
        m_engine.emplace(options, m_clock);
        EXPECT_FALSE(Secrets::Store("password", "pw-7f1c"));
        EXPECT_EQ(Secrets::Lookup("password"), std::nullopt);
        Secrets::Forget("password");
    }
    EXPECT_EQ(m_log.Count("pw-7f1c"), 0);
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_EQ(bytes.find("pw-7f1c"), std::string::npos) << file.path();
    }
}

} // namespace
} // namespace tests
