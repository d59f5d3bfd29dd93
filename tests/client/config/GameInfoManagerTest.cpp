/*
 * Lays client configs over one another and checks what GameInfoManager then answers, logs and
 * writes to clientConfig.json. The fixture loads the built-in config first, and each test puts
 * local or remote layers or single attributes on top of it. A local layer keeps the values that
 * came before a bad one, while a remote layer with a forbidden path is refused as a whole. The
 * tests read the saved file back through Saved, because what is stored there differs from what the
 * getters return.
 */
#include "client/config/GameInfoManager.h"

#include "client/config/UpdaterUtils.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

class GameInfo : public ClientTest {
protected:
    // The manager is reached through static functions and does not belong to the fixture, so each
    // test begins with Init and the built-in layer.
    GameInfo()
    {
        GameInfoManager::Init();
        EXPECT_TRUE(
            GameInfoManager::LoadClientConfigLocal(AssetLibrary::BuiltIn<TextAsset>("clientConfig")->Text()));
    }

    // A missing file reads as JSON null, which lets a test check with IsNull that nothing was
    // saved.
    Json Saved() const { return Json::Parse(ReadFile(m_data + "clientConfig.json").value_or("null")); }

    // Ends with a separator: file names are appended to it directly, and one test cuts off the
    // last character to name a sibling folder.
    std::string m_data = UpdaterUtils::persistentDataPath();
};

TEST_F(GameInfo, ValuesSeeOnlyEarlierKeysAndAreSavedRaw)
{
    EXPECT_TRUE(GameInfoManager::LoadClientConfigLocal(
        R"({"z":"{0:persistent_path}x{0:a}{0}{{}}","a":5,"on":true})"));
    // The path is known beforehand and is filled in. The key a comes later in the same layer, so
    // {0:a} is empty, as is the bare {0}, and the doubled braces shrink to {}.
    EXPECT_EQ(GameInfoManager::GetAttibute("z"), m_data + "x{}");
    EXPECT_EQ(GameInfoManager::GetAttibuteInt("a"), 5);
    // A JSON true does not count as true here, whereas the text "1" does in the next test.
    EXPECT_FALSE(GameInfoManager::GetAttibuteBool("on"));

    // Larger than 32 bits can hold, so the version has to pass through a 64-bit type on its way to
    // the file.
    GameInfoManager::SetPatchVersion(20'000'000'000);
    EXPECT_TRUE(GameInfoManager::SaveClientConfig());
    // The placeholder itself is saved, not the folder it stood for, so the value can be resolved
    // again at the next start.
    EXPECT_EQ(Saved().At("z").AsString(), "{0:persistent_path}x{0:a}{0}{{}}");
    EXPECT_EQ(Saved().At("patch_version").AsString(), "20000000000");
    EXPECT_EQ(Saved().Find("persistent_path"), nullptr);
}

TEST_F(GameInfo, ALayerStopsAtABadValue)
{
    EXPECT_FALSE(GameInfoManager::LoadClientConfigLocal(""));
    EXPECT_FALSE(GameInfoManager::LoadClientConfigLocal("[]"));
    // The placeholder in b cannot be resolved. The value a came before it and stays, while c is
    // never reached.
    EXPECT_FALSE(GameInfoManager::LoadClientConfigLocal(R"({"a":"1","b":"{1}","c":"1"})"));
    EXPECT_EQ(m_log.TakeErrors("local client config"), 2);
    EXPECT_TRUE(GameInfoManager::GetAttibuteBool("a"));
    EXPECT_FALSE(GameInfoManager::GetAttibuteBool("c"));

    // Saving it would spoil the file for the next start.
    GameInfoManager::SaveClientConfig();
    EXPECT_EQ(Saved().Find("b"), nullptr);
}

TEST_F(GameInfo, TheRemoteLayerKeepsItsVersionsApartAndIsSaved)
{
    // The versions are accepted as a text or as a number. They are handed back to the caller and
    // do not change PatchVersion, while patch_url reaches the file without a call of
    // SaveClientConfig.
    const auto announced = GameInfoManager::LoadClientConfigRemote(
        R"({"patch_version":"9","pack_version":3,"patch_url":"new"})");
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->patch_version, 9);
    EXPECT_EQ(announced->pack_version, 3);
    EXPECT_EQ(GameInfoManager::PatchVersion(), 0);
    EXPECT_EQ(Saved().At("patch_url").AsString(), "new");
}

TEST_F(GameInfo, NoLayerLeadsAWrittenPathOutOfPersistentStorage)
{
    const TestFolder outside;
    std::filesystem::create_directories(m_data);
    // One link leads out of storage and the other, link2, to a folder inside it, so a check has to
    // follow links rather than compare the texts of paths.
    std::filesystem::create_directory_symlink(outside.Path(), m_data + "link");
    std::filesystem::create_directory(m_data + "inner");
    std::filesystem::create_directory_symlink(m_data + "inner", m_data + "link2");
    // These paths name storage itself, leave it through .. or a link, contain a NUL, are empty or
    // relative, or merely begin with the same characters, as the sibling folder does. The last one
    // redefines persistent_path first, which must not move the limit.
    const std::string members[] = {
        R"("patch_cache":"{0:persistent_path}")",
        R"("patch_cache":"{0:persistent_path}a/..")",
        R"("patch_cache":"{0:persistent_path}a/../")",
        R"("patch_cache":"{0:persistent_path}\u0000a")",
        R"("patch_cache":"")",
        R"("patch_cache":"relative")",
        R"("patch_local":"{0:persistent_path}link/a")",
        R"("patch_local":"{0:persistent_path}missing/../link/a")",
        R"("patch_local":")" + m_data.substr(0, m_data.size() - 1) + R"(-sibling")",
        R"("server_list_local":"{0:persistent_path}../list.json")",
        R"("client_config_local":"{0:persistent_path}")",
        R"("persistent_path":"/elsewhere/","client_config_local":"{0:persistent_path}a.json")",
    };
    for (const std::string& member : members) {
        EXPECT_FALSE(GameInfoManager::LoadClientConfigRemote(R"({"early":"1",)" + member + "}")) << member;
        EXPECT_EQ(m_log.TakeErrors("not inside persistent storage"), 1) << member;
    }
    // The key early stands before the forbidden path in each layer and is still unset, so the
    // paths are checked before any value is taken over.
    EXPECT_EQ(GameInfoManager::GetAttibute("early"), "");
    EXPECT_EQ(GameInfoManager::GetAttibute("patch_cache"), m_data + "patch_cache");
    EXPECT_TRUE(Saved().IsNull());
    EXPECT_THROW(GameInfoManager::SetAttibute("patch_cache", "/"), std::runtime_error);
    EXPECT_THROW(GameInfoManager::SetAttibutes({{"patch_local", "/"}}), std::runtime_error);

    // Only the folder that packs are unpacked into may be persistent storage itself.
    EXPECT_TRUE(GameInfoManager::LoadClientConfigRemote(
        R"({"patch_local":"{0:persistent_path}.","patch_cache":"{0:persistent_path}link2/cache"})"));
}

TEST_F(GameInfo, OnlyABuildNewerThanTheReleasedOneIsUnderReview)
{
    const auto status = [](std::string review, std::string released) {
        GameInfoManager::SetAttibute("review_status", review);
        GameInfoManager::SetAttibute("app_version", released);
        return GameInfoManager::ReviewStatus();
    };
    // False means under review. That needs both a review_status of "1" and a build newer than
    // app_version; an equal version, a released version that is no number, or another status gives
    // true.
    EXPECT_FALSE(status("1", "0.10.3"));
    EXPECT_TRUE(status("1", UpdaterUtils::ApplicationVersion()));
    EXPECT_TRUE(status("1", "soon"));
    EXPECT_TRUE(status("0", "0.10.3"));
    EXPECT_TRUE(status("yes", "0.10.3"));
    EXPECT_EQ(m_log.TakeErrors("review_status NO INT :"), 1);

    // True unless the first version is the newer one. Parts are compared as numbers, so 1.10 is
    // newer than 1.9.5, and a trailing .0 does not make a version newer.
    EXPECT_TRUE(UpdaterUtils::CompAppVersion("1.2.0", "1.2"));
    EXPECT_FALSE(UpdaterUtils::CompAppVersion("1.10", "1.9.5"));
}

} // namespace
} // namespace tests
