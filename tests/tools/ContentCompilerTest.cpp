/*
 * Writes small source files to a temporary folder, compiles them and checks the report and the
 * bundles that come out. Each test has its own folder, but the compilations within a test share
 * its cache, and that is what the tests of repeated work rely on. Source errors come back in the
 * report's list, with file and line, so a test can compile broken input, correct or replace it,
 * and compile again.
 */
#include "tools/content/ContentCompiler.h"

#include "engine/assets/BundleFile.h"
#include "engine/base/Files.h"
#include "tests/support/TestFolder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tools {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ContentCompilerTest : public testing::Test {
protected:
    // Output and cache persist between calls, so a second call in a test sees what the first one
    // left.
    CompileReport Compile() const { return CompileContent({Path("source"), Path("output"), Path("cache")}); }
    std::filesystem::path Path(const char* name) const { return m_folder.Path() / name; }

    tests::TestFolder m_folder;
};

TEST_F(ContentCompilerTest, FindsDependenciesAndRedoesOnlyWhatChanged)
{
    m_folder.Write("source/Chair.objects.xml", R"(<template bundle="chair.bundle"/>)");
    // The reference names a bundle and an asset in it, and the asset takes its name from the file
    // Chair.objects.xml. The compiler has to derive the room's dependency from this reference.
    m_folder.Write("source/Room.objects.xml",
                   R"(<scene bundle="room.bundle"><object from="chair.bundle:Chair"/></scene>)");
    EXPECT_EQ(Compile().jobsRun, 2);
    EXPECT_THAT(BundleFile::Parse(ReadFile(Path("output/Linux/room.bundle")).value()).dependencies,
                ElementsAre("chair.bundle"));
    EXPECT_EQ(Compile().jobsRun, 0);

    // The room refers to the chair, but its own output does not depend on the chair's tag, so one
    // job and one written file are expected.
    m_folder.Write("source/Chair.objects.xml", R"(<template bundle="chair.bundle" tag="seat"/>)");
    const CompileReport report = Compile();
    EXPECT_EQ(report.jobsRun, 1);
    EXPECT_EQ(report.filesWritten, 1);

    std::filesystem::remove(Path("source/Room.objects.xml"));
    // Compiling also removes the bundle whose source is gone.
    Compile();
    EXPECT_FALSE(std::filesystem::exists(Path("output/Linux/room.bundle")));
}

TEST_F(ContentCompilerTest, AnAuthoringErrorNamesFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<template bundle='a'>\n<object>\n</template>", "A.objects.xml:3: "},
        {"<template bundle='a'>\n<object colour='red'/></template>",
         "A.objects.xml:2: <object> cannot have colour"},
        {"\n<template/>", "A.objects.xml:2: <template> needs \"bundle\""},
        {"<template bundle='a'>\n\n<object from='b.bundle:Gone'/></template>",
         "A.objects.xml:3: there is no asset"},
    };
    for (const auto& [source, error] : cases) {
        m_folder.Write("source/A.objects.xml", source);
        // ElementsAre with one matcher demands exactly one error, so a mistake may not cause
        // further messages.
        EXPECT_THAT(Compile().errors, ElementsAre(HasSubstr(error)));
    }
    // None of the failed compilations may have created even the output folder.
    EXPECT_FALSE(std::filesystem::exists(Path("output")));
}

// As an artist's model from Blender comes in, and one that the client could not hold is refused at its line.
TEST_F(ContentCompilerTest, AModelFromElsewhereIsTakenInOrRefusedWithItsReason)
{
    m_folder.Write("source/palette.xml", "<palette/>");
    m_folder.Write("source/models/barrel.gltf",
                   ReadFile(tests::BuildFolder() / "test-fixtures/blender/barrel.gltf").value());
    std::string nodes = "{}";
    // With the first "{}" this makes 20,000 nodes, twice the limit. The file is harmless to the
    // first compilation because no item names it yet.
    for (int i = 1; i < 20'000; ++i)
        nodes += ", {}";
    m_folder.Write("source/models/huge.gltf", R"({"asset": {"version": "2.0"}, "nodes": [)" + nodes + "]}");
    m_folder.Write("source/models/props.xml", R"(<models>
  <item name="Barrel" file="barrel.gltf" size="0.8 1 0.8"/>
</models>)");
    EXPECT_THAT(Compile().errors, testing::IsEmpty());
    const BundleFile bundle =
        BundleFile::Parse(ReadFile(Path("output/Linux/models/mdl_barrel.bundle")).value());
    EXPECT_EQ(std::ranges::count(bundle.entries, "imported", &BundleFile::Entry::name), 1);

    m_folder.Write("source/models/props.xml", R"(<models>
  <item name="Barrel" file="barrel.gltf" size="0.8 1 0.8"/>
  <item name="Huge" file="huge.gltf" size="1 1 1"/>
</models>)");
    EXPECT_THAT(Compile().errors,
                ElementsAre(HasSubstr("props.xml:3: the model needs more than 10000 nodes")));
}

// A later folder of sources stands in for a file of an earlier one, also when both share one cache.
TEST_F(ContentCompilerTest, ALaterExtraFolderReplacesAFileOfTheSameName)
{
    m_folder.Write("source/Room.objects.xml", R"(<scene bundle="room.bundle"><object name="room"/></scene>)");
    m_folder.Write("installed/Chair.objects.xml",
                   R"(<template bundle="chair.bundle"><object name="old"/></template>)");
    m_folder.Write("patch/Chair.objects.xml",
                   R"(<template bundle="chair.bundle"><object name="new"/></template>)");
    const auto chair = [&](const char* output, std::vector<std::filesystem::path> extra) {
        EXPECT_THAT(CompileContent({Path("source"), Path(output), Path("cache"), std::move(extra)}).errors,
                    testing::IsEmpty());
        return ReadFile(Path(output) / "Linux/chair.bundle").value_or("");
    };
    const std::string installed = chair("installed-out", {Path("installed")});
    const std::string patched = chair("patched-out", {Path("installed"), Path("patch")});
    EXPECT_NE(installed, patched);
    EXPECT_THAT(patched, HasSubstr("new"));
    // Compiling without the patch again must bring back the first bytes, so the cache may not
    // answer with the patched chair just because the file name is the same.
    EXPECT_EQ(chair("installed-again", {Path("installed")}), installed);
}

} // namespace
} // namespace tools
