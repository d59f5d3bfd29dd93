/*
 * Serves a patch pack from a local web server and checks that the manager fetches it, unpacks it
 * and turns the small client into a full one, or refuses it for its name. The fixture sets the
 * paths and writes the pack; Describe must then write the description before DownLoadSubAssets
 * asks for it. Await runs frames until the manager's static state shows the outcome.
 */
#include "client/update/DownLoadManager.h"

#include "client/config/GameInfoManager.h"
#include "client/update/HttpSettings.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WebServers.h"
#include "tests/support/ZipBuilder.h"

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono_literals;

class DownLoadManagerTest : public ClientTest {
protected:
    DownLoadManagerTest()
    {
        GameInfoManager::Init();
        EXPECT_TRUE(
            GameInfoManager::LoadClientConfigLocal(AssetLibrary::BuiltIn<TextAsset>("clientConfig")->Text()));
        const std::string data = m_folder.Path().string();
        // This second load points the addresses and folders at the test's own server and folder,
        // so it has to come after the built-in configuration. Doubled braces are how fmt writes a
        // single one.
        EXPECT_TRUE(GameInfoManager::LoadClientConfigLocal(fmt::format(
            R"({{"patch_url": "{}/patches", "patch_cache": "{}/cache", "patch_local": "{}/installed",
                 "client_config_local": "{}/clientConfig.json", "small_client": "1"}})",
            m_web.HttpUrl(), data, data, data)));
        m_site.Write("patches/extra.zip", m_pack);
        // The pack holds the same file with other contents, which shows whether unpacking replaces
        // what is installed.
        WriteFileAtomically(m_folder.Path() / "installed/Linux/keep.bundle", "old", Durability::Cached);
    }

    void Describe(const std::string& name) const
    {
        m_site.Write("patches/SubAssets.json", fmt::format(R"({{"name": "{}", "crc": "{}", "size": "{}"}})",
                                                           name, ZipBuilder::Crc32(m_pack), m_pack.size()));
    }

    void Await(const std::function<bool()>& condition)
    {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < until) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so a condition that came true right at the deadline still passes.
        EXPECT_TRUE(condition());
    }

    TestFolder m_site;
    // Takes the path of m_site, which must therefore be declared first.
    WebServer m_web{m_site.Path()};
    const std::string m_pack =
        ZipBuilder().Add("Linux/extra.bundle", "extra").Add("Linux/keep.bundle", "new").Bytes();
};

TEST_F(DownLoadManagerTest, FetchesAndUnpacksWithoutReplacing)
{
    Describe("extra.zip");
    DownLoadManager::DownLoadSubAssets();
    Await([] { return DownLoadManager::State() == UpdaterState::Complete; });
    EXPECT_EQ(ReadFile(m_folder.Path() / "installed/Linux/extra.bundle"), "extra");
    EXPECT_EQ(ReadFile(m_folder.Path() / "installed/Linux/keep.bundle"), "old");
    EXPECT_FALSE(GameInfoManager::IsSmallClient());
    EXPECT_THAT(ReadFile(m_folder.Path() / "clientConfig.json").value_or(""),
                testing::HasSubstr(R"("small_client": "0")"));
    // Removal of the cache is waited for, not taken as finished once the state is Complete.
    Await([&] { return !std::filesystem::exists(m_folder.Path() / "cache"); });
}

TEST_F(DownLoadManagerTest, RefusesANameThatLeavesTheFolder)
{
    for (const char* name : {"../extra.zip", "/tmp/extra.zip", "sub/extra.zip"}) {
        Describe(name);
        // The state is static: without this reset the last name's error would satisfy the wait
        // below at once.
        DownLoadManager::SetState(UpdaterState::None, "");
        DownLoadManager::DownLoadSubAssets();
        Await([] {
            return DownLoadManager::State() == UpdaterState::None && !DownLoadManager::errorLog().empty();
        });
        EXPECT_THAT(DownLoadManager::errorLog(), testing::HasSubstr("not a plain file name")) << name;
        m_log.TakeErrors("not a plain file name");
    }
    // From the cache folder, ../extra.zip would land here.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "extra.zip"));
}

} // namespace
} // namespace tests
