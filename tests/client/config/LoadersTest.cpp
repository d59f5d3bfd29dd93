/*
 * Runs the config loaders on small tables and documents and checks their lookups. Input reaches
 * them in three ways: rows passed straight to OnReadRow, bytes or XML placed in a bundle and read
 * by LoadFrom, and the real tables loaded by LoadTables and fetched through ConfigManager. Many
 * cases repeat a key or break off halfway, because the loaders differ in whether the first or the
 * last row wins and in what they keep after a mistake.
 */
#include "client/assets/AssetLoadManager.h"
#include "client/config/AllLoaders.h"
#include "client/config/ConfigManager.h"
#include "client/config/ConfigParseUtil.h"
#include "client/config/GameInfoManager.h"
#include "client/core/Param.h"
#include "engine/assets/BundleFile.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Loaders : public ClientTest {
protected:
    // LoadFrom finds its table or document by this name, so the name has to be the one the loader
    // under test asks for.
    void Add(std::string name, std::string bytes) { m_bundle.entries.push_back({name, "text", bytes}); }

    // A table of one row of one short text.
    void AddList(std::string name, const std::string& list)
    {
        // The bytes 91 91 stand for one row with one item, and d9 for a text whose length follows
        // in one byte. The list "a.xml;b" thus becomes 91 91 d9 07 and its seven characters. A
        // list must stay within 255 bytes to fit that length.
        Add(name, "\x91\x91\xd9" + std::string(1, static_cast<char>(list.size())) + list);
    }

    BundleFile m_bundle;
};

TEST_F(Loaders, ARepeatedKeyReplacesInPlaceOrFails)
{
    // The third row repeats x. It takes over the place of the first row, so the keys stay x, y,
    // and its 3 is what MaxDepth shows.
    Add("preload_panel_cfg", "\x93\x93\x01\xa1x\xc0\x93\x02\xa1y\xc0\x93\x03\xa1x\xc0");
    PreloadPanelCfgLoader replacing;
    replacing.LoadFrom(m_bundle);
    EXPECT_THAT(replacing.GetData().Keys(), ElementsAre("x", "y"));
    EXPECT_EQ(replacing.GetData().begin()->MaxDepth, 3);

    // In this table the repeated x is an error: the first row stays, the second is refused, and
    // the row with y behind it is not read.
    Add("preload_center_cfg", "\x93\x92\x01\xa1x\x92\x02\xa1x\x92\x03\xa1y");
    PreloadCenterLoader unique;
    unique.LoadFrom(m_bundle);
    EXPECT_EQ(m_log.TakeErrors("preload_center_cfg"), 1);
    ASSERT_EQ(unique.GetAllCfg().size(), 1u);
    EXPECT_EQ(unique.GetAllCfg()[0]->MaxDepth, 1);

    SceneListCfgLoader scenes;
    scenes.OnReadRow({.sceneID = 1, .Name = "first", .worldPostionlist = {Vec3(1)}});
    // The row throws, but its config has replaced the first one by then, while the world positions
    // are still those of the first row.
    EXPECT_ANY_THROW(scenes.OnReadRow({.sceneID = 1, .Name = "second"}));
    EXPECT_EQ(scenes.GetConfig(1)->Name, "second");
    EXPECT_THAT(scenes.GetWorldPosition(1), ElementsAre(Vec3(1)));

    AdvertVideoLoader pacing;
    // This record has no ID, so each row lands on key 0 and the last one is found there.
    pacing.OnReadRow({.interval_time = 1});
    pacing.OnReadRow({.interval_time = 2});
    EXPECT_EQ(pacing.GetValue(0)->interval_time, 2);
    EXPECT_EQ(pacing.GetValue(1), nullptr);
}

// Written by hand, so that the order of the items does not come from the code under test.
TEST_F(Loaders, HandWrittenRowsReadBackFieldByField)
{
    using namespace std::string_literals;
    Add("face_cfg", "\x91\x93\xa2:)\x05\xa5smile");
    // 0x9f announces 15 items in row order. Among them cd 01 f4 is the Delay of 500, 64 the
    // FadeOutTime of 100, 0c the ID 12 and ff the Lifetime of -1. The two nil items leave
    // FollowScale false and LocalScaleVec3 zero. The suffix s is needed because the bytes include
    // zeros.
    Add("effect_cfg", "\x91\x9f\xa4"
                      "fire\x07\xa4hand\xcd\x01\xf4\x64\xc3\xc2\xc0\x0c\xc3\xff"
                      "\x93\x01\x02\x03\x93\xca\x3f\x00\x00\x00\x00\x00\xc0\x02"s);
    // The literals are split where a text begins with a letter that is also a hex digit: in
    // "\xaaAppInit" the A would become part of the escape.
    Add("advert_cfg", "\x93\x94\xc0\xa2u1\x01\xaa"
                      "AppInitAnd\x94\xa1k\xa2u2\x02\xaa"
                      "AppInitAnd"
                      "\x94\xc0\xa1"
                      "c\x03\xa6"
                      "CodeId");

    FaceCfgLoader faces;
    faces.LoadFrom(m_bundle);
    EXPECT_EQ(std::tuple(faces.GetValue(5)->flag, faces.GetValue(5)->Photo), std::tuple(":)", "smile"));

    EffectCfgLoader effects;
    effects.LoadFrom(m_bundle);
    const EffectCfg* fire = effects.GetConfig(12);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(std::tuple(fire->AssetName, fire->Audio, fire->BindPoint, fire->Delay, fire->FadeOutTime),
              std::tuple("fire", 7, "hand", 500, 100));
    EXPECT_EQ(
        std::tuple(fire->FollowPosition, fire->FollowRotation, fire->FollowScale, fire->InitFollowRotation),
        std::tuple(true, false, false, true));
    EXPECT_EQ(std::tuple(fire->Lifetime, fire->Priority), std::tuple(-1, 2));
    EXPECT_EQ(std::tuple(fire->LocalPositionVec3, fire->LocalRotationVec3, fire->LocalScaleVec3),
              std::tuple(Vec3(1, 2, 3), Vec3(0.5f, 0, 0), Vec3(0)));

    AdvertCfgLoader adverts;
    // Asking before a table is loaded is allowed and gives an empty text.
    EXPECT_EQ(adverts.AppInit(), "");
    adverts.LoadFrom(m_bundle);
    EXPECT_EQ(adverts.AppInit(), "AppInitAnd");
    // Two rows are marked AppInitAnd and only the second has the key k, so the later row is the
    // one kept. The list still holds all three rows.
    EXPECT_EQ(adverts.GetappInit()->AppKey, "k");
    EXPECT_EQ(adverts.GetCodeId(), "c");
    EXPECT_EQ(adverts.GetAdvertList().size(), 3u);
}

TEST_F(Loaders, ScansAnswerFromTheFirstOrTheLastMatch)
{
    ShopItemColorCfgLoader colors;
    // The IDs fall from 9 to 2, so an answer of 9 shows that the first row read wins, not the
    // smallest ID. GetIndex searches NameColor and GetColor searches Desc, which is why each finds
    // nothing for the other's word.
    colors.OnReadRow({.ID = 9, .Desc = "rose", .NameColor = "red", .ColorValue = "#f00"});
    colors.OnReadRow({.ID = 2, .NameColor = "red"});
    EXPECT_EQ(colors.GetIndex("red"), 9);
    EXPECT_EQ(colors.GetIndex("rose"), -1);
    EXPECT_EQ(colors.GetColor("rose"), "#f00");
    EXPECT_EQ(colors.GetColor("red"), "");

    MiscellaneousCfgLoader things;
    things.OnReadRow({.ID = 9, .Item = "gold"});
    things.OnReadRow({.ID = 2, .Item = "gold"});
    // Here the last row wins, the opposite of GetIndex above.
    EXPECT_EQ(things.ItemGetValue("gold")->ID, 2);
    EXPECT_EQ(things.ItemGetValue("lead"), nullptr);
}

TEST_F(Loaders, RolesAnswerByKeyAndProfession)
{
    RoleKeyCfgLoader roles;
    roles.OnReadRow({.ID = 1, .Sex = 0, .Prof = 5, .Size = "0.5,1,2"});
    roles.OnReadRow({.ID = 2, .Sex = 2, .Prof = 5, .Size = "3,4"});
    // Both roles have profession 5, and the later row answers.
    EXPECT_EQ(roles.GetSexByProf(5), 2);
    EXPECT_EQ(roles.GetSexSpriteName(1), "COM_sex_man");
    EXPECT_EQ(roles.GetSexSpriteName(3), "COM_sex_woman");
    EXPECT_EQ(roles.GetSize(1), Vec3(0.5f, 1, 2));
    // "3,4" lacks its third number, so the size falls back to 1 on each axis.
    EXPECT_EQ(roles.GetSize(2), Vec3(1));
}

TEST_F(Loaders, RandomPicksComeFromTheirCandidates)
{
    RoleRandomNameCfgLoader names;
    // The third digit of the ID chooses the list: 1 and 3 hold the two halves of a role name, 5
    // and 4 those of an English name. 1500 and 156 belong to neither and must not turn up. With a
    // single candidate in each list, the random result is certain.
    for (const auto& [id, part] :
         {std::pair{15100, "a"}, {1531, "c"}, {154, "d"}, {15500, "e"}, {1500, "?"}, {156, "?"}})
        names.OnReadRow({.ID = id, .Content = part});
    EXPECT_EQ(names.RandomRoleName(), "ac");
    EXPECT_EQ(names.RandomEnglishName(), "ed");
    // An ID of two digits has no third one to choose a list by.
    EXPECT_ANY_THROW(names.OnReadRow({.ID = 15}));

    AudioCfgLoader sounds;
    sounds.OnReadRow({.ID = 1});
    // The only sound so far is not marked as SceneBGM, so there is no candidate and the answer is
    // 0.
    EXPECT_EQ(sounds.GetRandomSceneAudio(), 0);
    sounds.OnReadRow({.ID = 2, .SceneBGM = 1});
    EXPECT_EQ(sounds.GetRandomSceneAudio(), 2);
    EXPECT_EQ(MapTextureCfgLoader().GetRandomScenId(), 0);
}

TEST_F(Loaders, EveryTipIsDrawnBeforeOneComesAgain)
{
    SysMsgCfgLoader tips;
    std::vector<int> positions(3);
    EXPECT_EQ(tips.RandomGet(positions[0]), "");
    // The integer division i / 4 gives type 0 to the first three tips and type 1 to the fourth,
    // which must never be drawn.
    for (int i = 1; i <= 4; ++i)
        tips.OnReadRow({.Type = i / 4, .langage = std::to_string(i), .position = i});
    // Each round draws as many tips as there are, so every round has to show all three positions,
    // in whatever order. A draw that ignored earlier ones would sooner or later repeat a tip
    // within a round.
    for (int round = 0; round < 3; ++round) {
        for (int& position : positions)
            tips.RandomGet(position);
        EXPECT_THAT(positions, UnorderedElementsAre(1, 2, 3));
    }
}

TEST_F(Loaders, LaterLanguagePacksWinAndABrokenOneStopsNoOther)
{
    // The list names its documents with or without a folder and extension, and holds an empty
    // entry, a broken document and one that does not exist. Reading must still get to b at the
    // end.
    AddList("language", "Assets/a.xml;;broken;missing;b");
    // In this raw string \n is a backslash and a letter, which the loader turns into a line break.
    Add("a",
        R"(<Table><Row code="x" value="1"/><Row code="y" value="up\ndown"/><Row Code="z" value="3"/></Table>)");
    Add("broken", "<Table>");
    Add("b",
        R"(<?xml version="1.0"?><Table><!-- c --><Row code="x" value="2"/><Row code="y" value=""/></Table>)");
    LanguagePackLoader packs;
    packs.LoadFrom(m_bundle);
    EXPECT_EQ(m_log.TakeErrors("Failed to read xml from broken. ("), 1);
    EXPECT_EQ(packs.GetConfig("x"), "2");
    // The later pack has an empty value for y, and an empty value does not replace an earlier one.
    EXPECT_EQ(packs.GetConfig("y"), "up\ndown");
    // The row spells its attribute Code, and the name has to match in case, so z was never stored.
    EXPECT_EQ(packs.GetConfig("z"), "");
}

TEST_F(Loaders, OnlyAnEmptyOptionalTranslationFallsBack)
{
    LanguageChangeCfgLoader texts;
    texts.OnReadRow({.LangUage = "text", .English = "en", .Thai = ""});
    EXPECT_EQ(texts.GetLanguage("text", LanguageType::Thai), "en");
    // These three languages return their own empty text, unlike Thai, which falls back to English.
    for (const LanguageType type : {LanguageType::Chinese, LanguageType::Japanese, LanguageType::German})
        EXPECT_EQ(texts.GetLanguage("text", type), "");
    // A language the loader does not know, or a key it does not have, gives back the key itself.
    // Keys are compared with their case, so "Text" is not "text".
    EXPECT_EQ(texts.GetLanguage("text", static_cast<LanguageType>(14)), "text");
    EXPECT_EQ(texts.GetLanguage("Text", LanguageType::English), "Text");
}

// What a newcomer meets first speaks Arabic in Arabic: the tutorial, the questions that ask for a
// confirmation and the adverts.
TEST_F(Loaders, ArabicHasTheTutorialTheConfirmationsAndTheAdverts)
{
    LoadTables();
    const Handle<LanguageChangeCfgLoader> texts = ConfigManager::Get<LanguageChangeCfgLoader>();
    // An empty Arabic text would fall back to English, and an unknown key would return itself for
    // both languages, so either gap makes the two sides equal and fails the check.
    for (const char* key :
         {"guide_welcome", "guide_done", "guide_skip_ask", "guide_video_leave", "ui_confirm", "ui_cancel",
          "delete_friend", "guild_text_leave", "invite_accept", "advert_pays", "advert_skip"})
        EXPECT_NE(texts->GetLanguage(key, LanguageType::Arabic),
                  texts->GetLanguage(key, LanguageType::English))
            << key;
}

TEST_F(Loaders, WarehouseItemsAreKeyedByTheirPlaces)
{
    AddList("item", "a.xml;b");
    // An item's key is made of the scene, the position of its group and its position in that
    // group. Comments take up positions too: box is the third node of the second node, hence
    // 7_1_2, and its own ID attribute is not used.
    Add("a",
        R"(<Scene Name="7"><!-- counts --><Prop_N><i name="old"/><!-- too --><i name="box" ID="own" C="0.5"
                R="x" H="2"/></Prop_N><Prop_SR><i name="lamp"/></Prop_SR></Scene>)");
    Add("b", R"(<Scene Name="7"><Prop_N/><Prop_R><i name="new"/></Prop_R></Scene>)");
    WareItemCfgLoader items;
    items.LoadFrom(m_bundle);

    std::vector<std::string> seen;
    for (const WarehouseItemCfg* item : items.GetSceneItem(7))
        seen.push_back(item->ID + " " + item->name);
    // The item new has the key 7_1_0 as well, so it replaces old in its place at the front.
    EXPECT_THAT(seen, ElementsAre("7_1_0 new", "7_1_2 box", "7_2_0 lamp"));
    EXPECT_EQ(items.GetSceneItemByType(7, WareItemType::Prop_SR).at(0)->name, "lamp");
    EXPECT_TRUE(items.GetSceneItemByType(7, WareItemType::All).empty());
    const CharacterInfo box = items.GetInfoByName("box");
    // C is the height of the center, and the unreadable R becomes 0.
    EXPECT_EQ(std::tuple(box.center, box.radius, box.height), std::tuple(Vec3(0, 0.5f, 0), 0.0f, 2.0f));
}

TEST_F(Loaders, SceneInfoPrefersRolesAndKeepsWhatCameBeforeAMistake)
{
    // The delimiter xml is needed because the bounds of b contain a parenthesis followed by a
    // quote, which would end a plain raw string.
    Add("sceneInfo",
        R"xml(<Root><Park><m name="a" bounds="9,9,9"/><m name="b" bounds="(1, 2, 0.5)" height="2"/></Park>
        <Role><m name="a" bounds="3,4,5"/><m name="Role_b" height="7"/><!-- no --><m name="c" bounds="6,6,6"/></Role></Root>)xml");
    SceneInfoLoader sizes;
    sizes.LoadFrom(m_bundle);
    EXPECT_EQ(m_log.TakeErrors("only elements"), 1);
    // Role is asked before the named group, so the bounds of a come from there. The model Role_b
    // answers for b too, but it has a height and no bounds, so the bounds of b are still those in
    // Park.
    EXPECT_EQ(sizes.GetModelBounds("a", "Park"), Vec3(3, 4, 5));
    EXPECT_EQ(sizes.GetModelBounds("b", "Park"), Vec3(1, 2, 0.5f));
    // The comment in Role stops the reading before c, and a model that is not found gets bounds of
    // 1.
    EXPECT_EQ(sizes.GetModelBounds("c", "Park"), Vec3(1));
    EXPECT_EQ(sizes.GetModelHeight("b", "Park"), 7);
    EXPECT_EQ(sizes.GetModelHeight("a", "Moon"), 0);
    EXPECT_EQ(m_log.TakeErrors("logerrorinfo-----this a is not in Moon"), 1);
}

TEST_F(Loaders, RecordDocumentsEndAtTheirFirstGap)
{
    struct Loader : ConfigLoaderBase {
        void OnUnload() override {}
        void OnLoad() override
        {
            ReadRecConfig("records", [this](const std::string& id, auto rows) { records[id] = rows; });
        }
        std::map<std::string, std::vector<std::vector<Param>>> records;
    } loader;
    // The row without an ID is skipped. For bag, R0 splits into two params and R1 gives one; R2 is
    // absent, so R3 is not looked at.
    Add("records", R"(<Table><Row R0="x"/><Row ID="bag" R0="1,2" R1="3" R3="4"/></Table>)");
    loader.LoadFrom(m_bundle);
    EXPECT_EQ(loader.records, (decltype(loader.records){{"bag", {{Param("1"), Param("2")}, {Param("3")}}}}));
}

TEST_F(Loaders, TheDownloadedServerListReplacesTheBuiltInOne)
{
    ServerListCfgLoader builtIn;
    builtIn.Load();
    EXPECT_EQ(builtIn.GetServerList().at(0)->s_ip, "127.0.0.1");

    // Doubled braces are literal braces to fmt, leaving idx and open_status as the only values
    // filled in.
    const auto server = [](std::string_view idx, int status) {
        return fmt::format(R"({{"sid":"","sname":"","s_ip":"","s_port":"","idx":"{}","open_status":"{}",
                               "is_hot":"","is_new":"","is_weihu":""}})",
                           idx, status);
    };
    // The second z is a repeated key, which ends the list there, so v does not appear. The server
    // x differs in its open_status of 2.
    const std::string servers[] = {server("z", 1), server("y", 1), server("x", 2),
                                   server("w", 1), server("z", 1), server("v", 1)};
    // The list must be on disk before LoadTables, which is what reads it.
    m_folder.Write(Device::Info().dataFolder / "server_list.json",
                   fmt::format("[{}]", fmt::join(servers, ",")));
    LoadTables();
    EXPECT_EQ(m_log.TakeErrors("the key z is stored twice"), 1);

    GameInfoManager::SetAttibute("review_status", "0");
    const auto list = ConfigManager::Get<ServerListCfgLoader>();
    EXPECT_THAT(list->GetServerNames(), ElementsAre("z", "y", "x", "w"));
    // The server x is missing here because of its status, though GetServerNames includes it.
    EXPECT_THAT(list->GetKeys(), ElementsAre("z", "y", "w"));
    EXPECT_EQ(list->GetRecommendServer()->idx, "y");
}

// A panel reads a document each time it opens; the table bundle must not stay held by those reads.
TEST_F(Loaders, ReadingADocumentGivesTheBundleBack)
{
    AssetLoadManager::CreateInstance();
    // Taken after the manager exists, so that its own references are part of the count. Both a
    // document that is found and one that is not must bring the count back to this.
    const int references = AssetLoadManager::ReferenceCount();
    EXPECT_TRUE(ConfigManager::GetDocument("guild_config"));
    EXPECT_FALSE(ConfigManager::GetDocument("no_such_document"));
    EXPECT_EQ(AssetLoadManager::ReferenceCount(), references);
}

TEST(WordFilter, PutsAStarForEachCharacter)
{
    // Words are filed under their first character. A lone a therefore finds an entry but matches
    // no word, and stays as it is.
    const SensitiveCfgLoader::WordTable words = {{U'a', {U"ab"}}, {U'b', {U"b"}}, {U'坏', {U"坏蛋"}}};
    bool onlyStars = true;
    // Stars count characters, not bytes: 坏蛋 takes six bytes in UTF-8 and becomes two stars.
    EXPECT_EQ(SensitiveCfgLoader::FormatDirtyLanguage(words, "cab 好坏蛋 a", onlyStars), "c** 好** a");
    EXPECT_FALSE(onlyStars);
    // The b at the front is found first and starred throughout the text, so the a has no b after
    // it any more and the word ab cannot match.
    EXPECT_EQ(SensitiveCfgLoader::FormatDirtyLanguage(words, "bab", onlyStars), "*a*");
    EXPECT_EQ(SensitiveCfgLoader::FormatDirtyLanguage(words, "abab", onlyStars), "****");
    // The flag was false after the calls before, so the function sets it to true itself and does
    // not merely clear it.
    EXPECT_TRUE(onlyStars);
}

TEST(SceneListCfg, DerivesItsListsFromItsTexts)
{
    SceneListCfg scene{.ID = "scene_12", .WorldPostion = "1,2,9;3,4", .TargetLocation = "0.5,6,7,x"};
    scene.Init();
    EXPECT_EQ(scene.sceneID, 12);
    // Only two numbers of a map position are used: the 9 is dropped, and z is 0 for both points.
    EXPECT_THAT(scene.worldPostionlist, ElementsAre(Vec3(1, 2, 0), Vec3(3, 4, 0)));
    // The first three numbers make the target, and the x after them is ignored. ParseIntArray
    // below is stricter and throws on such an item.
    EXPECT_THAT(scene.targetposlist, ElementsAre(Vec3(0.5f, 6, 7)));
    EXPECT_TRUE(scene.mapPostionlist.empty());
    EXPECT_THROW(ConfigParseUtil::ParseIntArray("1,x"), DataError);
}

} // namespace
} // namespace tests
