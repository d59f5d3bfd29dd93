/*
 * Packs small content folders and reads the result back with the client's own unzip and list
 * parser, so packer and client are held to the same format. Put writes the versions, Pack runs
 * MakePatch on two of them, and Entries unpacks a written zip for comparison. Packs must be made
 * in order, since later ones build on what is already in the site folder.
 */
#include "tools/patch/PatchPacker.h"

#include "client/update/RequestInfo.h"
#include "client/update/ZipTools.h"
#include "engine/base/Files.h"
#include "tests/support/TestFolder.h"

#include <gmock/gmock.h>

namespace tools {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class PatchPackerTest : public testing::Test {
protected:
    std::filesystem::path Path(const std::string& name) const { return m_folder.Path() / name; }
    void Put(const std::string& name, const std::string& bytes) const { m_folder.Write(name, bytes); }

    // Both folders are given by version name, while the publish folder stays the same, so a second
    // call finds the packs of the first.
    PatchReport Pack(const std::string& from, const std::string& to, int pack) const
    {
        return MakePatch({.from = Path(from),
                          .to = Path(to),
                          .publish = Path("site"),
                          .pack = pack,
                          .appVersion = "1.0.0"});
    }

    // Every file of a written pack with its bytes, as the client unpacks it.
    std::map<std::string, std::string> Entries(const std::string& pack) const
    {
        const std::filesystem::path into = Path("unpacked/" + pack);
        // The last callback turns an unzip error into a test failure that shows its text.
        EXPECT_TRUE(client::ZipTools::UnZipDir(
            Path("site/" + pack), into.string(), [](auto&&...) {}, [] {},
            [](const std::string& error) { ADD_FAILURE() << error; }, true));
        // The map sorts by path, so expectations don't depend on the order of entries inside the
        // zip.
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(into))
            if (entry.is_regular_file())
                entries[entry.path().lexically_relative(into).generic_string()] =
                    ReadFile(entry.path()).value();
        return entries;
    }

    tests::TestFolder m_folder;
};

TEST_F(PatchPackerTest, PacksWhatChangedAndKeepsTheFullPackWhole)
{
    Put("v0/Linux/a.bundle", "a0");
    Put("v0/Linux/ui/b.bundle", "b0");
    Put("v0/builtin", "built in");
    Put("v1/Linux/a.bundle", "a1");
    Put("v1/Linux/ui/b.bundle", "b0");
    // A file outside the platform folder may change, but it is neither reported nor packed.
    Put("v1/builtin", "built in, changed");
    Put("v2/Linux/a.bundle", "a1");
    Put("v2/Linux/ui/b.bundle", "b2");
    Put("v2/Linux/ui/c.bundle", "c2");

    EXPECT_THAT(Pack("v0", "v1", 1).changed, ElementsAre("Linux/a.bundle"));
    EXPECT_THAT(Pack("v1", "v2", 2).written, ElementsAre("2.zip", "0-2.zip"));
    EXPECT_THAT(Entries("1.zip"), ElementsAre(Pair("Linux/a.bundle", "a1")));
    EXPECT_THAT(Entries("2.zip"),
                ElementsAre(Pair("Linux/ui/b.bundle", "b2"), Pair("Linux/ui/c.bundle", "c2")));
    // The second call is not given v0, and a.bundle is the same in v1 and v2. Its presence here
    // shows that the full pack also carries over what pack 1 brought.
    EXPECT_THAT(Entries("0-2.zip"), ElementsAre(Pair("Linux/a.bundle", "a1"), Pair("Linux/ui/b.bundle", "b2"),
                                                Pair("Linux/ui/c.bundle", "c2")));
    // Pack 1 starts from nothing, so 1.zip is already the full pack and no second copy is written.
    EXPECT_FALSE(std::filesystem::exists(Path("site/0-1.zip")));

    const client::RequestInfo list =
        client::UpdaterUtils::ParseRequestInfo(ReadFile(Path("site/Patches.xml")).value());
    EXPECT_EQ(list.packversion, 2);
    EXPECT_EQ(list.appversion, "1.0.0");
    std::vector<std::string> names;
    for (const client::RequestFileInfo& file : list.filelist) {
        names.push_back(file.name);
        // The list holds sizes as decimal text, hence the conversion before comparing.
        EXPECT_EQ(file.size, std::to_string(std::filesystem::file_size(Path("site/" + file.name))))
            << file.name;
    }
    EXPECT_THAT(names, ElementsAre("1.zip", "2.zip", "0-2.zip"));
}

TEST_F(PatchPackerTest, RefusesAPackThatBringsNothing)
{
    Put("v0/Linux/a.bundle", "a0");
    Put("v1/Linux/a.bundle", "a0");
    Put("v1/builtin", "only built-in resources changed");
    // The inner catch checks the message and throws again, because EXPECT_THROW has to see the
    // exception itself to check its type.
    EXPECT_THROW(
        {
            try {
                Pack("v0", "v1", 1);
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), HasSubstr("nothing changed"));
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace tools
