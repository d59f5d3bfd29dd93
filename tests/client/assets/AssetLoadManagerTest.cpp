/*
 * Tests how bundles are loaded, counted and released, using small bundles written to a temporary
 * folder. Most tests read the reference counts of a, b and c as a short string and compare it
 * after each step. The others cover damaged files, names that lead out of the folder, scene
 * changes and the time after which unheld assets are dropped.
 */
#include "client/assets/AssetLoadManager.h"

#include "client/config/GameInfoManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

// In persistent storage: "a" needs "b", which needs "c"; "broken" needs "c" too.
class AssetLoadManagerTest : public ClientTest {
protected:
    AssetLoadManagerTest()
    {
        const BundleManifest manifest({{"a", {"b"}}, {"b", {"c"}}, {"broken", {"c"}}});
        Store({.name = "Linux",
               .entries = {{BundleManifest::AssetName, BundleManifest::Format, manifest.Serialize()}}});
        // Each bundle holds a note whose text is the bundle's own name. The last one lands beside
        // the Linux folder, where no load should reach it.
        for (const char* name : {"a", "b", "c", "../outside"})
            Store({.name = name, .entries = {{"note", TextAsset::Format, name}}});
        m_folder.Write("Linux/broken", "not a bundle");
    }

    void Store(const BundleFile& file) { m_folder.Write("Linux/" + file.name, file.Serialize()); }

    // Of a, b and c.
    static std::string Counts()
    {
        // One character per bundle, "-" when it is not loaded: "-11" means that a is gone and that
        // b and c are held once each. This reads clearly only while counts stay below 10.
        std::string counts;
        for (const char* name : {"a", "b", "c"}) {
            const LoadedAssetBundle* loaded = AssetLoadManager::GetLoadedAssetBundle(name);
            counts += loaded ? std::to_string(loaded->referencedCount) : "-";
        }
        return counts;
    }
};

TEST_F(AssetLoadManagerTest, EveryLoadCountsOnTheBundleAndItsDependencies)
{
    const auto note = AssetLoadManager::LoadAsset<TextAsset>("a", "note");
    // The bundle is counted even though the asset is not in it: the two loads of a make 222, and
    // loading b adds one to b and c.
    EXPECT_FALSE(AssetLoadManager::LoadAsset<TextAsset>("a", "missing"));
    AssetLoadManager::LoadAssetBundle("b");
    EXPECT_EQ(Counts(), "233");

    // Two unloads use up a's references and take two from b and c. The third finds a gone and must
    // not lower its dependencies again.
    for (int i = 0; i < 3; ++i)
        AssetLoadManager::UnLoadAssetBundle("a");
    EXPECT_EQ(Counts(), "-11");
    // The asset outlives its bundle for as long as someone holds it.
    EXPECT_EQ(note->Text(), "a");

    // This adds one reference to b and c, and from then on unloading b lowers neither.
    AssetLoadManager::PreSaveLoadAssetBundle("b");
    for (int i = 0; i < 3; ++i)
        AssetLoadManager::UnLoadAssetBundle("b");
    EXPECT_EQ(Counts(), "-22");
}

TEST_F(AssetLoadManagerTest, LoadsThatOverlapShareOneBundle)
{
    const auto first = AssetLoadManager::LoadAssetAsync<TextAsset>("a", "note");
    const auto second = AssetLoadManager::LoadAssetAsync<TextAsset>("a", "note");
    RunFrames();
    EXPECT_EQ(Counts(), "---");
    EXPECT_TRUE(AssetLoadManager::LoadAsset<TextAsset>("b", "note"));
    // Both waiting loads of a already count on b and c, and the direct load of b makes three,
    // while a itself is not loaded yet.
    EXPECT_EQ(Counts(), "-33");

    RunFrames(4);
    EXPECT_EQ(first->GetAsset<TextAsset>()->Text(), "a");
    EXPECT_EQ(first->GetAsset<TextAsset>(), second->GetAsset<TextAsset>());
    first->Unload();
    // An operation gives its reference back once; the second call changes nothing, so a goes from
    // 2 to 1.
    first->Unload();
    EXPECT_EQ(Counts(), "122");
}

TEST_F(AssetLoadManagerTest, AnInvalidBundleReleasesOnlyWhatItTook)
{
    // The installation has none to stand in.
    m_log.AllowErrors("takes its place");
    // This reference to c is independent of the broken bundle and must be all that is left at the
    // end.
    AssetLoadManager::LoadAssetBundle("c");
    const auto operation = AssetLoadManager::LoadAssetAsync<TextAsset>("broken", "note");
    RunFrames(4);
    EXPECT_TRUE(operation->IsDone() && !operation->GetAsset<TextAsset>());
    for (int i = 0; i < 3; ++i)
        AssetLoadManager::LoadAssetBundle("broken");
    // One unload for each of the four failed loads. If they lowered c, its own reference would be
    // lost.
    for (int i = 0; i < 4; ++i)
        AssetLoadManager::UnLoadAssetBundle("broken");
    EXPECT_EQ(Counts(), "--1");

    std::string error;
    AssetLoadManager::GetLoadedAssetBundle("broken", &error);
    EXPECT_EQ(error, "[AssetLoadManager]:broken is not a valid asset bundle.");
    EXPECT_EQ(m_log.Count("not a bundle"), 1) << "it is tried once";
}

// An update may leave a bundle cut short. The installed one stands in, at once or in a later frame, and the
// saved versions no longer claim the packs, so that the next update brings it again.
TEST_F(AssetLoadManagerTest, ADownloadedBundleThatCannotBeReadGivesWayToTheInstalledOne)
{
    m_log.AllowErrors("cannot be read, so the installed bundle takes its place");
    const std::string name = "configbin.bundle";
    const std::filesystem::path downloaded = m_folder.Path() / "Linux" / name;
    const std::string installed = ReadFile(Device::Info().contentFolder / "Linux" / name).value();
    const std::string config =
        fmt::format(R"({{"client_config_local": "{}", "patch_version": "3", "pack_version": "2"}})",
                    (m_folder.Path() / "clientConfig.json").string());
    for (const bool later : {false, true}) {
        // An empty file and one cut in half, each met by a direct and by a delayed load.
        for (const std::string& damaged : {std::string(), installed.substr(0, installed.size() / 2)}) {
            SCOPED_TRACE(fmt::format("{} bytes, {}", damaged.size(), later ? "later" : "at once"));
            m_folder.Write(downloaded.lexically_relative(m_folder.Path()), damaged);
            // Sets the versions back to 3 and 2, which the round before had reduced to 0.
            ASSERT_TRUE(GameInfoManager::LoadClientConfigLocal(config));
            // The log runs on through all four rounds, so only the increase is compared.
            const int logged = m_log.Count("takes its place");

            const auto operation =
                later ? AssetLoadManager::LoadAssetAsync<TextAsset>(name, "none") : nullptr;
            if (later)
                RunFrames(4);
            else
                AssetLoadManager::LoadAssetBundle(name);
            ASSERT_TRUE(AssetLoadManager::GetLoadedAssetBundle(name));
            EXPECT_EQ(m_log.Count("takes its place"), logged + 1);
            EXPECT_FALSE(std::filesystem::exists(downloaded));
            // The unreadable file is moved aside with its content unchanged, not deleted.
            EXPECT_EQ(ReadFile(downloaded.string() + ".damaged"), damaged);
            const Json saved = Json::Parse(ReadFile(m_folder.Path() / "clientConfig.json").value());
            EXPECT_EQ(saved.At("patch_version"), Json("0"));
            EXPECT_EQ(saved.At("pack_version"), Json("0"));
            // Releases the round's one reference, so that the next round has to read the file
            // again.
            AssetLoadManager::UnLoadAssetBundle(name);
        }
    }
}

TEST_F(AssetLoadManagerTest, ANameCannotLeadOutOfTheBundleFolder)
{
    // A valid bundle does exist at both names, so it is the name that makes the load fail. The
    // absolute path matters because joining one to a folder with std::filesystem discards the
    // folder.
    for (const std::string& name : {std::string("../outside"), (m_folder.Path() / "outside").string()})
        EXPECT_FALSE(AssetLoadManager::LoadAsset<TextAsset>(name, "note")) << name;
}

TEST_F(AssetLoadManagerTest, ASceneChangeDropsPendingLoadsWithTheirReferences)
{
    AssetLoadManager::LoadAssetBundle("c");
    const auto operation = AssetLoadManager::LoadAssetAsync<TextAsset>("a", "note");
    RunFrames();
    AssetLoadManager::OnDispose();
    RunFrames(6);
    EXPECT_TRUE(operation->IsDone());

    AssetLoadManager::LoadAssetBundle("a");
    operation->Unload();
    // Only the new load of a and the first load of c count. Had the dropped load kept its
    // references, b would be at 2 and c at 3.
    EXPECT_EQ(Counts(), "112");
}

// Quarter seconds add up without rounding, so the boundary is met exactly.
TEST_F(AssetLoadManagerTest, AssetsNoOneHoldsGoOnlyOnceMoreThanNinetySecondsHavePassed)
{
    RunFrames();
    // A weak pointer, so that the test does not keep the asset alive itself.
    std::weak_ptr<TextAsset> note = AssetLoadManager::LoadAsset<TextAsset>("c", "note");
    const auto runQuarters = [this](int count) {
        for (int i = 0; i < count; ++i) {
            m_clock.Advance(0.25);
            m_engine->RunFrame();
        }
    };
    // 360 quarters make 90 seconds, and one more makes 90.25.
    runQuarters(360);
    EXPECT_FALSE(note.expired()) << "not at 90 s exactly";
    runQuarters(1);
    EXPECT_TRUE(note.expired());
    EXPECT_EQ(Counts(), "--1") << "the bundle stays";

    note = AssetLoadManager::LoadAsset<TextAsset>("c", "note");
    runQuarters(360);
    EXPECT_FALSE(note.expired()) << "the count starts again";
}

} // namespace
} // namespace tests
