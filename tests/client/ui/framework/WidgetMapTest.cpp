/*
 * Binds the fields of a small manifest to objects of the bench scene, from JSON that gives a path
 * and a component name for each field. GetFieldInfo parses the text and SetFieldInfo looks the
 * widgets up; ReadManifest does both and keeps the parsed text for the class. The last test covers
 * the text helpers, which share one way of naming their target.
 */
#include "client/ui/framework/WidgetMap.h"

#include "engine/ui/text/Text.h"
#include "tests/client/ui/framework/BenchTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using WidgetMapTest = BenchTest;

struct CardManifest : Manifest {
    HIDESEEK_WIDGET(Text, label);
    HIDESEEK_WIDGET(Transform, place);
    HIDESEEK_WIDGETS(Transform, row);
};

TEST_F(WidgetMapTest, BindsOnlyWhatIsThereAndFits)
{
    // Keys are case-sensitive, so "Place" leaves place unbound. "*" takes whatever component fits
    // the field, while a named one must fit it: a Transform does not go into a Text field. The
    // list field row is not reported when it is missing.
    const std::pair<const char*, std::vector<std::string>> unboundBy[] = {
        {R"({"label": {"path": "card/text", "name": "Text"}, "Place": {}, "row": {}})", {"place"}},
        {R"({"label": {"path": "card/text", "name": "*"}, "place": {"path": "card", "name": "RectTransform"}})",
         {}},
        {R"({"label": {"path": "card/text", "name": "Transform"}, "place": {"path": "", "name": "*"}})",
         {"label", "place"}},
        {R"({"label": {"path": "card", "name": "*"}, "place": {"path": "none", "name": "*"}})",
         {"label", "place"}},
        {R"({"label": [], "place": {"path": "card", "name": ""}})", {"label", "place"}},
    };
    for (const auto& [json, unbound] : unboundBy) {
        CardManifest manifest;
        WidgetMap::SetFieldInfo(manifest, WidgetMap::GetFieldInfo(manifest.Type(), json), m_bench->Owner());
        EXPECT_EQ(manifest.Unbound(), unbound) << json;
    }
    // Broken JSON, a root that is not an object and an entry without a name throw, unlike a widget
    // that is merely not found.
    for (const char* json : {"{", "[]", R"({"label": {"path": "card"}})"})
        EXPECT_THROW(WidgetMap::GetFieldInfo(CardManifest().Type(), json), DataError) << json;
}

TEST_F(WidgetMapTest, TheFirstTextOfAClassServesAllItsInstances)
{
    CardManifest first;
    CardManifest second;
    PanelManager::ReadManifest(first, R"({"row": [{"path": "card", "name": "Transform"},
        {"path": "none", "name": "Transform"}, {"path": "tabs", "name": "Transform"}]})",
                               m_bench->Owner());
    // This text is not JSON, so the call works only because the first one has already stored the
    // class's fields.
    PanelManager::ReadManifest(second, "not read", m_bench->Owner());
    // A missing widget leaves a null in its place, so the positions in the list still match the
    // JSON.
    EXPECT_THAT(second.row, ElementsAre(&Get<Transform>("card"), nullptr, &Get<Transform>("tabs")));
}

TEST_F(WidgetMapTest, HelpersTakeAWidgetATransformOrAPath)
{
    const Handle<Text> text = m_bench->GetTargetComponent<Text>("card/text");
    UIBase::SetText(text, 8.5f);
    EXPECT_EQ(text->GetText(), "8.5");
    // 2^40 does not fit in 32 bits, so a narrowed argument would show.
    UIBase::SetTextFormat(text->GetTransform(), "{1}/{0}", std::int64_t{1} << 40, "x");
    EXPECT_EQ(text->GetText(), "x/1099511627776");
    // Without arguments the placeholder stays as it is.
    UIBase::SetTextFormat({m_bench, "card/text"}, "{0}");
    UIBase::SetText({m_bench, "card/none"}, "skipped");
    UIBase::SetText({Handle<Transform>(), "text"}, "skipped");
    EXPECT_EQ(text->GetText(), "{0}");
    UIBase::SetText(text, Param::None);
    EXPECT_EQ(text->GetText(), "");

    UIBase::SetLangUageText(text, "red", "FF0000");
    EXPECT_EQ(text->GetColor(), Color::Red);
    UIBase::SetLangUageText(text, "white", "");
    EXPECT_EQ(text->GetColor(), Color::White);
}

} // namespace
} // namespace tests
