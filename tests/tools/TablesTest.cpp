/*
 * Compiles tables and texts from strings and reads them back through the client's loaders, or
 * checks the error that stops them. Compile writes the sources to a folder, runs one job for each
 * file and merges the outputs into a single bundle. The loaders then read that bundle as they
 * would a compiled one, so the tests cover the format from both sides.
 */
#include "tools/content/Tables.h"

#include "client/config/LanguageTables.h"
#include "client/config/SceneTables.h"
#include "engine/assets/BundleFile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestLog.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace client;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Paths and contents, with '|' for a tab.
using Files = std::map<std::string, std::string>;

BundleFile Compile(const Files& files)
{
    const TestFolder folder;
    // Everything is written before the first job runs, because a job may have to compare its file
    // with the others, as in the cases of keys taken in another file.
    for (const auto& [path, text] : files)
        folder.Write(path, ReplaceAll(text, "|", "\t"));
    BundleFile bundle;
    for (const auto& [path, text] : files) {
        // The start of the path picks the compiler: "texts/a.tsv" goes to CompileTexts, and the
        // rest to CompileTable.
        tools::Job job(folder.Path(), path);
        (path.starts_with("texts") ? tools::CompileTexts : tools::CompileTable)(job);
        for (const auto& output : job.TakeResult().outputs)
            bundle.entries.push_back({output.name, output.format, output.bytes});
    }
    return bundle;
}

// The languages that the short cases fill in. Leaving out the Japanese cell is an error, while a
// language without a column falls back to English.
const std::string TextHeader = "key|Chinese|English|Japanese\n";

TEST(Tables, JoinTheirFilesWhateverTheirColumns)
{
    const TestLog log;
    // The first file mixes what a table may contain: a comment, both kinds of line end, a blank
    // line, an escaped line break and a last row that stops before MaxH. The second has other
    // columns, yet joins the same table.
    const BundleFile bundle = Compile({
        {"tables/scene_list_cfg.tsv", "# scenes\nName|sceneID|MaxH\r\nup\\ndown|5|0.5\r\n\n|4\n"},
        {"tables/scene_list_cfg/more.tsv", "sceneID|targetposlist|showLanguage\n3|1 2 3; 4 5 6|a;b\n"},
    });
    // Two sources still make one entry, as the file in the subfolder is a part of the table and
    // not a table itself.
    EXPECT_EQ(bundle.entries.size(), 1u);
    SceneListCfgLoader scenes;
    scenes.LoadFrom(bundle);
    // Keys keep the order of the rows, the main file first, and are not sorted.
    ASSERT_THAT(scenes.GetKeys(), ElementsAre(5, 4, 3));
    EXPECT_EQ(scenes.GetConfig(5)->Name, "up\ndown");
    EXPECT_EQ(scenes.GetConfig(5)->MaxH, 0.5f);
    EXPECT_EQ(scenes.GetConfig(4)->Name, "");
    EXPECT_THAT(scenes.GetConfig(3)->targetposlist, ElementsAre(Vec3(1, 2, 3), Vec3(4, 5, 6)));
    EXPECT_THAT(scenes.GetConfig(3)->showLanguage, ElementsAre("a", "b"));
}

TEST(Tables, TextsResolveByEitherRouteInAllFourteenLanguages)
{
    const TestLog log;
    // The key "all" stands in both files with equal texts, which is allowed, and its further
    // languages must not be lost to the shorter row. "alias" shares the Chinese text "0" with it,
    // so a lookup by that text finds all fourteen languages.
    const BundleFile bundle = Compile({
        {"texts/all.tsv", "key|Chinese|English|Japanese|TChinese|Thai|Vietnamese|Indonesian|Russian|Spanish|"
                          "Portuguese|Italian|French|German|Arabic\nall|0|1|2|3|4|5|6|7|8|9|10|11|12|13\n"},
        {"texts/few.tsv", TextHeader + "few|<\"{0}\">\\n&|en {0}|ja {0}\nall|0|1|2\nalias|0|1|2\n"},
    });
    LanguagePackLoader packs;
    LanguageChangeCfgLoader translations;
    packs.LoadFrom(bundle);
    translations.LoadFrom(bundle);

    const std::string source = "<\"{0}\">\n&";
    EXPECT_EQ(packs.GetConfig("few"), source);
    for (int i = 0; i < 14; ++i) {
        const auto type = static_cast<LanguageType>(i);
        // Only Chinese, English and Japanese are given for "few", so the other eleven languages
        // show the English text.
        const std::string few = i == 0 ? source : i == 2 ? "ja {0}" : "en {0}";
        EXPECT_EQ(translations.GetLanguage("all", type), std::to_string(i));
        EXPECT_EQ(translations.GetLanguage(packs.GetConfig("alias"), type), std::to_string(i));
        EXPECT_EQ(translations.GetLanguage("few", type), few);
        EXPECT_EQ(translations.GetLanguage(packs.GetConfig("few"), type), few);
    }
}

TEST(Tables, MistakesAreReportedWithTheirPlace)
{
    const std::pair<Files, std::string> cases[] = {
        {{{"tables/nothing.tsv", "ID\n"}}, "no loader reads a table nothing"},
        {{{"tables/test_cfg.tsv", "#\nid\n"}}, "test_cfg.tsv:2: unknown column \"id\""},
        {{{"tables/test_cfg.tsv", "ID|ID\n"}}, "twice"},
        {{{"tables/test_cfg.tsv", "ID\n1.5\n"}}, "test_cfg.tsv:2: ID: "},
        {{{"tables/audio_cfg.tsv", "Loop\nyes\n"}}, "audio_cfg.tsv:2: Loop: "},
        {{{"tables/test_cfg.tsv", "ID\n1|2\n"}}, "2 cells for 1 columns"},
        {{{"tables/test_cfg/a.tsv", "ID\n1\n"}, {"tables/test_cfg/b.tsv", "ID\n01\n"}},
         "b.tsv:2: the key 1 is taken by tables/test_cfg/a.tsv:2"},
        {{{"tables/preload_center_cfg.tsv", "Name\na\na\n"}}, "the key a is taken"},
        {{{"texts/a.tsv", TextHeader + "k|{0}{1}|{1}{0}|{0}\n"}}, "a.tsv:2: Japanese has other placeholders"},
        {{{"texts/a.tsv", "key|Chinese|English|Japanese|Thai\nk|{0}|{0}|{0}|{1}\n"}},
         "Thai has other placeholders"},
        {{{"texts/a.tsv", "key|Chinese|English|Japanese|Arabic\nk|{0}|{0}|{0}|x\n"}},
         "Arabic has other placeholders"},
        {{{"texts/a.tsv", TextHeader + "k|<color=#f00>a</color>|<color=#f00>a|<color=#f00>a</color>\n"}},
         "English: <color> is not closed"},
        {{{"texts/a.tsv", TextHeader + "k|a</color>|a</color>|a</color>\n"}},
         "Chinese: </color> closes what is not"},
        {{{"texts/a.tsv", TextHeader + "k|</href><href>|</href><href>|</href><href>\n"}},
         "</href> closes what"},
        {{{"texts/a.tsv",
           "key|Chinese|English|Japanese|Arabic\nk|<color=#f00>a</color>|<color=#f00>a</color>|"
           "<color=#f00>a</color>|<color=#0f0>a</color>\n"}},
         "a.tsv:2: Arabic has other markup than Chinese"},
        {{{"texts/a.tsv", TextHeader + "k|<quad size=9/>a|a|<quad size=9/>a\n"}}, "English has other markup"},
        {{{"texts/a.tsv", TextHeader + "k|zh|en\n"}}, "Japanese is missing"},
        {{{"texts/a.tsv", TextHeader + "k|zh|en|ja\n"}, {"texts/b.tsv", TextHeader + "k|other|en|ja\n"}},
         R"(b.tsv:2: "k" is "other" in Chinese here, but "zh" at texts/a.tsv:2)"},
        {{{"texts/a.tsv", TextHeader + "k|zh|en|ja\nl|zh|other|ja\n"}}, R"("zh" is "other" in English)"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Compile(mistake.first); },
                    ThrowsMessage<tools::AuthoringError>(HasSubstr(mistake.second)));
    // Each language puts the words, and the tags around them, in its own order.
    EXPECT_NO_THROW(Compile({{"texts/a.tsv", "key|Chinese|English|Japanese|Arabic\n"
                                             "k|<color=#f00>{0}</color>了{1}|{1} <color=#f00>{0}</color>|"
                                             "<color=#f00>{0}</color>{1}|{1} <color=#f00>{0}</color>\n"}}));
}

} // namespace
} // namespace tests
