#include "client/update/ZipManager.h"

#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestFolder.h"
#include "tests/support/ZipBuilder.h"

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono_literals;

class ZipManagerTest : public ClientTest {
protected:
    ~ZipManagerTest() override { ZipManager::Clear(); }

    std::filesystem::path Packs() const { return m_folder.Path() / "packs"; }
    std::filesystem::path Installed() const { return m_folder.Path() / "installed"; }
    std::string InstalledFile(const std::string& name) const
    {
        return ReadFile(Installed() / name).value_or("<missing>");
    }

    void Pack(const std::string& name, const std::string& bytes) const
    {
        WriteFileAtomically(Packs() / name, bytes, Durability::Cached);
    }

    // Unpacks the packs in order and gives the error, "" when every one was unpacked.
    std::string Unpack(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            ZipManager::Enqueue({.name = name});
        ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!ZipManager::isDone() && !ZipManager::isError() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(2ms);
        if (ZipManager::isDone())
            return "";
        if (!ZipManager::isError())
            return "timed out";
        m_log.TakeErrors(ZipManager::message());
        return ZipManager::message();
    }

    TestFolder m_folder;
};

TEST_F(ZipManagerTest, UnpacksInQueueOrderIntoFolders)
{
    Pack("1.zip", ZipBuilder()
                      .Add("Linux/", "")
                      .Add("Linux\\ui\\a.bundle", "a from 1")
                      .Add("Linux/empty.txt", "")
                      .Add("Linux/b.bundle", "b from 1")
                      .Bytes());
    Pack("2.zip", ZipBuilder().Add("Linux/ui/a.bundle", "a from 2").Bytes());
    EXPECT_EQ(Unpack({"1.zip", "2.zip"}), "");
    EXPECT_EQ(InstalledFile("Linux/ui/a.bundle"), "a from 2");
    EXPECT_EQ(InstalledFile("Linux/empty.txt"), "");
    EXPECT_EQ(InstalledFile("Linux/b.bundle"), "b from 1");
    EXPECT_EQ(ZipManager::message(), "2.zip(a)");
    EXPECT_EQ(ZipManager::loadedSize(), 8);
    EXPECT_EQ(ZipManager::totalSize(), 8);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Installed()))
        EXPECT_NE(entry.path().extension(), ".unpacking") << entry.path();
}

TEST_F(ZipManagerTest, AnEmptyQueueIsDoneAtOnceAndAnEarlierResultIsForgotten)
{
    EXPECT_EQ(Unpack({}), "");
    EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux"));
    // The next run starts with neither flag set, whatever the worker then makes of the missing pack.
    ZipManager::Enqueue({.name = "missing.zip"});
    ZipManager::StartUnZips(Packs().string(), Installed().string(), true);
    EXPECT_FALSE(ZipManager::isDone());
    ZipManager::Clear();
    m_log.AllowErrors("missing.zip is missing");
}

// A bad pack stops the unpacking with an error, leaves what was installed usable, and is deleted unless
// it was never there; the packs after it are not touched.
TEST_F(ZipManagerTest, BadPacksFailAndLeaveTheInstalledFiles)
{
    const std::string good = ZipBuilder().Add("Linux/keep.bundle", "new").Bytes();
    const std::string truncated = good.substr(0, good.size() - 30);
    struct Case {
        const char* name;
        std::string pack;
        std::string error;
        bool deleted = true;
    };
    const Case cases[] = {
        {"a damaged entry", ZipBuilder().Add({"Linux/keep.bundle", "new", false, 1}).Bytes(), "CRC"},
        {"a truncated archive", truncated, "keep.zip"},
        {"garbage", "not a zip at all", "Not a zip archive"},
        {"an absolute entry", ZipBuilder().Add("/tmp/keep.bundle", "new").Bytes(), "absolute"},
        {"a drive letter", ZipBuilder().Add("C:\\keep.bundle", "new").Bytes(), "absolute"},
        {"an entry that climbs out", ZipBuilder().Add("Linux/../../keep.bundle", "new").Bytes(),
         "climbs out"},
        {"backslashes that climb out", ZipBuilder().Add("..\\keep.bundle", "new").Bytes(), "climbs out"},
        {"a link", ZipBuilder().Add({"Linux/keep.bundle", "/etc/passwd", true}).Bytes(), "is a link"},
        {"a missing pack", "", "is missing", false},
    };
    for (const Case& test : cases) {
        WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
        std::filesystem::remove_all(Packs());
        if (!test.pack.empty())
            Pack("keep.zip", test.pack);
        Pack("after.zip", ZipBuilder().Add("Linux/after.bundle", "after").Bytes());
        EXPECT_THAT(Unpack({"keep.zip", "after.zip"}), testing::HasSubstr(test.error)) << test.name;
        EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old") << test.name;
        EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/after.bundle")) << test.name;
        EXPECT_FALSE(std::filesystem::exists(Installed() / "Linux/keep.bundle.unpacking")) << test.name;
        EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "keep.bundle")) << test.name;
        EXPECT_FALSE(std::filesystem::exists("/tmp/keep.bundle")) << test.name;
        if (test.deleted) {
            EXPECT_FALSE(std::filesystem::exists(Packs() / "keep.zip")) << test.name;
        }
        ZipManager::Clear();
    }
}

TEST_F(ZipManagerTest, AFullDiskFailsAndKeepsTheOldFile)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    std::filesystem::create_symlink("/dev/full", Installed() / "Linux/keep.bundle.unpacking");
    Pack("keep.zip", ZipBuilder().Add("Linux/keep.bundle", "new").Bytes());
    EXPECT_THAT(Unpack({"keep.zip"}), testing::HasSubstr("No space left"));
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
}

TEST_F(ZipManagerTest, KeepsExistingFilesWhenNotReplacing)
{
    WriteFileAtomically(Installed() / "Linux/keep.bundle", "old", Durability::Cached);
    Pack("keep.zip", ZipBuilder().Add("Linux/keep.bundle", "new").Add("Linux/added.bundle", "added").Bytes());
    ZipManager::Enqueue({.name = "keep.zip"});
    ZipManager::StartUnZips(Packs().string(), Installed().string(), false);
    while (!ZipManager::isDone() && !ZipManager::isError())
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(InstalledFile("Linux/keep.bundle"), "old");
    EXPECT_EQ(InstalledFile("Linux/added.bundle"), "added");
}

// The developers' packer writes "\" between folders; the unpacker puts the files back in their folders.
TEST_F(ZipManagerTest, APackedFolderUnpacksToTheSameFiles)
{
    WriteFileAtomically(m_folder.Path() / "source/Linux/ui/a.bundle", "a", Durability::Cached);
    WriteFileAtomically(m_folder.Path() / "source/top.txt", "top", Durability::Cached);
    std::vector<std::string> names;
    bool completed = false;
    std::filesystem::create_directories(Packs());
    ZipTools::ZipFileDirectory(
        m_folder.Path() / "source", Packs() / "dev.zip",
        [&](const std::string& name, std::int64_t, std::int64_t) { names.push_back(name); },
        [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_THAT(names, testing::ElementsAre("Linux\\ui\\a.bundle", "top.txt"));
    EXPECT_EQ(Unpack({"dev.zip"}), "");
    EXPECT_EQ(InstalledFile("Linux/ui/a.bundle"), "a");
    EXPECT_EQ(InstalledFile("top.txt"), "top");
    EXPECT_EQ(ZipTools::GetFileCRC(Installed() / "top.txt"), ZipBuilder::Crc32("top"));
}

} // namespace
} // namespace tests
