/*
 * Compiles small panel sources in a test folder and checks the objects, fields and error texts
 * that come out. The fixture lays down a palette and a theme, Compile adds a panel body and fills
 * m_data, and At and Field then look things up by path in that latest result. The last test leaves
 * panels aside and drives the picture compiler through a Job of its own.
 */
#include "tools/content/panels/PanelCompiler.h"

#include "engine/ui/SpriteData.h"
#include "tests/support/TestFolder.h"
#include "tools/content/Pictures.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace tools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class PanelCompilerTest : public testing::Test {
protected:
    PanelCompilerTest()
    {
        m_folder.Write("palette.xml", R"(<palette> <color name="red" value="#ff0000"/>
                                                   <color name="white" value="#ffffff"/> </palette>)");
        // The title box disappears while $title is empty, and the slot takes the caller's boxes.
        // The piece forever uses itself, which must do no harm until a panel asks for it.
        m_folder.Write("theme/test.xml", R"(<theme>
            <piece name="frame" title="" ink="white">
              <box size="10">
                <Image color="$ink"/> <box if="$title" name="$title"/> <box name="body"> <slot/> </box>
              </box>
            </piece>
            <style name="frame.loud" ink="red/50" title="shout"/>
            <piece name="forever"> <forever/> </piece>
          </theme>)");
    }

    void Compile(std::string_view body)
    {
        m_folder.Write("panels/Demo.xml", fmt::format("<panel>\n{}</panel>", body));
        Job job(m_folder.Path(), "panels/Demo.xml");
        CompilePanel(job);
        const JobResult::Output output = job.TakeResult().outputs.back();
        EXPECT_EQ(output.bundle, "ui/demo.bundle");
        m_data = TemplateData::Parse(output.bytes);
    }

    // The root has a negative parent and the path "", so a child of the root is "/frame" and not
    // "frame".
    std::string PathOf(const ObjectData& object) const
    {
        return object.parent < 0 ? "" : PathOf(m_data.objects[object.parent]) + "/" + object.name;
    }

    // The reference points into m_data and is lost with the next Compile.
    ObjectData& At(const std::string& path)
    {
        for (ObjectData& object : m_data.objects)
            if (PathOf(object) == path)
                return object;
        throw std::out_of_range("no object " + path);
    }

    std::string Field(const std::string& path, std::string_view type, std::string_view name)
    {
        for (const ComponentData::Field& field : At(path).GetComponent(type).fields)
            if (field.name == name)
                return field.value;
        return "unset";
    }

    TestFolder m_folder;
    TemplateData m_data;
};

TEST_F(PanelCompilerTest, PiecesTakeParametersStylesAndChildren)
{
    // The caller's title beats the style's, while ink comes from the style: red/50 is #ff0000 at
    // half alpha, written 80. The Image child does not go into the slot but merges with the
    // piece's own Image.
    Compile(
        R"(<frame style="loud" title="own" size="30"> <Image fill="Radial"/> <box repeat="0..1" name="key$i"/> </frame>
               <frame/>)");
    std::vector<std::string> paths;
    for (const ObjectData& object : m_data.objects)
        paths.push_back(PathOf(object));
    // The range 0..1 includes both ends. The second frame has no title box, and as its default
    // name is taken it becomes frame2.
    EXPECT_THAT(paths, ElementsAre("", "/frame", "/frame/own", "/frame/body", "/frame/body/key0",
                                   "/frame/body/key1", "/frame2", "/frame2/body"));
    EXPECT_EQ(Field("/frame", "Image", "color"), "#ff000080");
    EXPECT_EQ(Field("/frame", "Image", "fill"), "Radial");
    EXPECT_EQ(Field("/frame", "RectTransform", "sizeDelta"), "30 30");
}

TEST_F(PanelCompilerTest, EachPanelAndCellGetsItsOwnWidgetMap)
{
    // A box with a class starts a map of its own, with paths relative to that box. A plain
    // repeat="2" counts from 1, and [] gathers both boxes into one list.
    Compile(
        R"(<frame> <box bind="rows" class="RowCell"> <box repeat="2" bind="stars:Image[]" name="s$i"/> </box> </frame>)");
    EXPECT_EQ(Field("", "Demo", "paneldata"), R"({"rows":{"path":"frame/body/rows","name":"*"}})");
    EXPECT_EQ(Field("/frame/body/rows", "RowCell", "paneldata"),
              R"({"stars":[{"path":"s1","name":"Image"},{"path":"s2","name":"Image"}]})");
}

TEST_F(PanelCompilerTest, ReferencesLeadToTheNearestObjectAndHandlersToThePanel)
{
    // Of the two tips the one beside go is nearer and wins. Go names no target, so it gets the
    // root's id.
    Compile(R"(<box name="tip"/>
               <box name="row"> <box name="go"> <Button onClick="Go; @tip hide"/> </box> <box name="tip"/> </box>)");
    EXPECT_EQ(Field("/row/go", "Button", "onClick"),
              fmt::format("@{} Go; @{} hide", At("").id, At("/row/tip").id));
}

TEST_F(PanelCompilerTest, PlacesAreMeasuredFromTheirEdges)
{
    // Positions are those of the pivot, by default the centre: 20 from the right plus half of 100
    // gives -70. With a stretched width, the margins 10 and 30 take 40 off it and move the centre
    // by (10 - 30) / 2 = -10; the bottom margin 4 plus half of 80 gives 44.
    const struct {
        const char *attributes, *position, *delta;
    } cases[] = {
        {R"(at="top-right 20 10" size="100 60")", "-70 -40", "100 60"},
        {R"(at="bottom" size="* 80" margin="10 0 30 4")", "-10 44", "-40 80"},
        {R"(at="left 8 5" size="auto 40")", "8 5", "0 40"},
        {R"(size="100" pivot="0 1")", "-50 50", "100 100"},
    };
    for (const auto& [attributes, position, delta] : cases) {
        Compile(fmt::format("<box {}/>", attributes));
        EXPECT_EQ(Field("/box", "RectTransform", "anchoredPosition"), position) << attributes;
        EXPECT_EQ(Field("/box", "RectTransform", "sizeDelta"), delta) << attributes;
    }
}

TEST_F(PanelCompilerTest, MistakesNameTheAuthorsFileAndLine)
{
    // A fault that shows up inside a piece, such as the bad ink used by the theme's Image, must
    // still be reported at the panel's line.
    const std::pair<const char*, const char*> cases[] = {
        {"<fraem/>", "no piece <fraem>"},
        {"<forever/>", "in terms of itself"},
        {R"(<frame szie="3"/>)", "unknown attribute \"szie\""},
        {R"(<frame style="quiet"/>)", "no style \"quiet\""},
        {R"(<frame ink="rde"/>)", "not a colour"},
        {R"(<box size="wide"/>)", "not a number"},
        {R"(<box name="$x"/>)", "no parameter $x"},
        {R"(<Image sprite="nothing"/>)", "no picture"},
        {R"(<Image sprite="glyph:nothing:20"/>)", "no glyph"},
        {R"(<Button onClick="@nobody hide"/>)", "no object \"@nobody\""},
        {R"(<box bind="a"/> <box name="b" bind="a"/>)", "bound twice"},
        {R"(<box name="a"/> <box bind="a"/>)", "side by side"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Compile(mistake.first); },
                    testing::ThrowsMessage<AuthoringError>(testing::AllOf(
                        testing::StartsWith("panels/Demo.xml:2: "), HasSubstr(mistake.second))));
}

TEST_F(PanelCompilerTest, ADroppedInFileReplacesTheDrawingAndKeepsItsBorder)
{
    m_folder.Write("pictures/items.xml",
                   R"(<pictures> <picture name="bomb" size="8" border="2 3"/> </pictures>)");
    // These bytes are no PNG, so the test also holds the compiler to passing them on undecoded.
    m_folder.Write("pictures/items/bomb.png", "real art");
    m_folder.Write("pictures/heads/cat.png", "more art");
    Job job(m_folder.Path(), "pictures/items.xml");
    // The cat has no entry in items.xml and is listed all the same, under a bundle named after its
    // folder.
    EXPECT_THAT(ListPictures(job),
                ElementsAre(Pair("bomb", "ui/texture/items.bundle"), Pair("cat", "ui/texture/heads.bundle")));

    CompilePictures(job);
    const JobResult result = job.TakeResult();
    ASSERT_EQ(result.outputs.size(), 1u);
    const SpriteData sprite = SpriteData::Parse(result.outputs.front().bytes);
    EXPECT_EQ(sprite.picture, "real art");
    EXPECT_EQ(sprite.borders, (Edges{2, 3, 2, 3}));
}

} // namespace
} // namespace tests
