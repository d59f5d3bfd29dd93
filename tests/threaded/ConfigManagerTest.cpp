/*
 * Writes configuration tables with the content tools, packs them into a bundle in the data folder,
 * and has the client load them, once with three processors and once with four. The round trip
 * fills each field from the row number alone, so the expected rows can be made again when reading
 * instead of being kept. The other tests cover damaged and missing tables, the progress of
 * loading, and a manager destroyed in the middle of it.
 */
#include "client/config/ConfigManager.h"

#include "client/assets/Utility.h"
#include "client/config/AllLoaders.h"
#include "engine/assets/BundleFile.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"
#include "tools/content/TableBytes.h"

namespace tests {
namespace {

constexpr int RowCount = 50;

// Written out, since the sanitizers' builds cannot take string_view::find in a constant expression.
constexpr bool IsShortName(std::string_view name)
{
    return std::ranges::none_of(name, [](char c) { return c == '/'; });
}

// Picks the loaders that the generic round trip can handle. One without a key member, or with a
// slash in its asset name, is passed over in both loops.
template <class Loader>
concept Keyed = requires { Loader::KeyMember; } && IsShortName(Loader::AssetName);

// Gives every field of every row another value.
void Fill(const std::vector<ConfigField>& fields, int row)
{
    // Row 2 gets 201, 202, 203 and so on, so a field that is swapped with another or read from the
    // wrong row shows up, as long as a row has at most 100 fields.
    int value = 100 * row;
    const auto fill = [&]<class T>(T* member) {
        ++value;
        // Text must be tested for first, because a std::string has a resize as well and would
        // otherwise be taken for a list.
        if constexpr (std::is_convertible_v<std::string, T>)
            *member = std::to_string(value);
        else if constexpr (requires { member->resize(1); })
            member->resize(value % 3);
        else
            *member = static_cast<T>(static_cast<float>(value));
    };
    for (const ConfigField& field : fields)
        std::visit(fill, field.target);
}

// Pairs the fields by position, so both lists must come from the same record type. A pair of
// different types would make std::get throw.
void ExpectEqual(const std::vector<ConfigField>& read, const std::vector<ConfigField>& written)
{
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto equal = [&]<class T>(T* member) { return *member == *std::get<T*>(written[i].target); };
        EXPECT_TRUE(std::visit(equal, read[i].target)) << read[i].name;
    }
}

// The parameter is the number of processors: up to three load without workers.
class ConfigLoading : public ClientTest, public testing::WithParamInterface<int> {
protected:
    // Keeps everything else as the device reports it, and replaces only the number that the test
    // varies.
    static DeviceInfo WithProcessors(int count)
    {
        DeviceInfo info = Device::Info();
        info.processorCount = count;
        return info;
    }

    // Packs what was emitted so far into one bundle where the client looks for it, so it has to
    // come after the last Emit and before LoadTables.
    void Install()
    {
        BundleFile bundle{.name = ConfigBundle};
        for (const auto& output : m_job.TakeResult().outputs)
            bundle.entries.push_back({output.name, output.format, output.bytes});
        m_folder.Write(Device::Info().dataFolder / Utility::PlatformName() / ConfigBundle,
                       bundle.Serialize());
    }

    Device m_device{WithProcessors(GetParam())};
    tools::Job m_job{m_folder.Path(), "tables"};
};

// The two sides of the limit: 3 loads without workers, 4 with them.
INSTANTIATE_TEST_SUITE_P(Processors, ConfigLoading, testing::Values(3, 4));

TEST_P(ConfigLoading, EveryTableReadsBackAsWritten)
{
    AllLoaders::ForEach([&]<class Loader> {
        if constexpr (Keyed<Loader>) {
            tools::TableBytes table;
            typename Loader::Record row;
            for (int i = 0; i < RowCount; ++i) {
                // One record serves for all rows, since Fill overwrites each of its fields.
                Fill(FieldsOf(row), i);
                table.AddRow(FieldsOf(row));
            }
            table.Emit(m_job, Loader::AssetName);
        }
    });
    // These are not checked by the generic loop below, so they get one known row each. The rows
    // "pack" and "props" name the text entries emitted after them.
    tools::EmitTable<AdvertVideoLoader>(m_job, {{.interval_time = 5}});
    tools::EmitTable<RoleRandomNameCfgLoader>(m_job, {{.ID = 151, .Content = "name"}});
    tools::EmitTable<LanguagePackLoader>(m_job, {{"pack"}});
    tools::EmitTable<WareItemCfgLoader>(m_job, {{"props"}});
    m_job.Emit(ConfigBundle, "pack", "text", R"(<Table><Row code="key" value="text"/></Table>)");
    m_job.Emit(ConfigBundle, "props", "text", R"(<Scene Name="1"><Prop_R><i name="box"/></Prop_R></Scene>)");
    m_job.Emit(ConfigBundle, "sceneInfo", "text", R"(<Root><Role><m name="cop"/></Role></Root>)");
    Install();
    LoadTables();

    AllLoaders::ForEach([&]<class Loader> {
        if constexpr (Keyed<Loader>) {
            SCOPED_TRACE(Loader::AssetName);
            typename Loader::Record written;
            int count = 0;
            // The order of the rows is checked as well: the nth row read is compared with what
            // Fill makes for n.
            for (auto read : ConfigManager::Get<Loader>()->GetData()) {
                Fill(FieldsOf(written), count++);
                ExpectEqual(FieldsOf(read), FieldsOf(written));
            }
            // Without the count, a table that came back empty or cut short would pass, as the loop
            // would just run fewer times.
            EXPECT_EQ(count, RowCount);
        }
    });
    EXPECT_EQ(ConfigManager::Get<AdvertVideoLoader>()->GetValue(0)->interval_time, 5);
    EXPECT_EQ(ConfigManager::Get<RoleRandomNameCfgLoader>()->GetName(), "name");
    EXPECT_EQ(ConfigManager::Get<LanguagePackLoader>()->GetConfig("key"), "text");
    EXPECT_EQ(ConfigManager::Get<WareItemCfgLoader>()->GetItemType("box"), "Prop_R");
    EXPECT_EQ(ConfigManager::Get<SceneInfoLoader>()->GetRoleList()->at(0).name, "cop");
}

// Two entries that cannot be read, one good table, and the rest absent from the bundle. Each bad
// one is reported once, the good one still answers, and a lookup in an absent table gives null.
TEST_P(ConfigLoading, BadAndMissingTablesHoldNothingUp)
{
    m_job.Emit(ConfigBundle, "audio_cfg", "text", "\x91\x01");
    m_job.Emit(ConfigBundle, "sceneInfo", "text", "<Other/>");
    tools::EmitTable<WeekRankCfgLoader>(m_job, {{.Number = 1}});
    Install();
    LoadTables();
    EXPECT_EQ(m_log.TakeErrors("读取配置文件audio_cfg失败"), 1);
    EXPECT_EQ(m_log.TakeErrors("no <Root>"), 1);
    EXPECT_NE(ConfigManager::Get<WeekRankCfgLoader>()->GetValue(1), nullptr);
    EXPECT_EQ(ConfigManager::Get<DailyRankCfgLoader>()->GetValue(1), nullptr);
}

TEST_P(ConfigLoading, TheShippedTablesLoadWithProgress)
{
    const bool threaded = GetParam() > 3;
    EXPECT_FALSE(ConfigManager::Get<AudioCfgLoader>());
    ConfigManager::CreateInstance();
    // Creating the manager already counts for some progress, more of it with workers.
    EXPECT_GE(ConfigManager::progress(), (threaded ? 3 : 1) / 63.0f);

    // Without workers the loading is spread over a fixed number of frames, so the passes can be
    // counted exactly: starting at 1, the count is 62 after 61 rounds. With workers it depends on
    // the threads and is not checked.
    int passes = 1;
    for (; !ConfigManager::isDone(); ++passes) {
        EXPECT_LT(ConfigManager::progress(), 1);
        RunFrames();
    }
    EXPECT_EQ(ConfigManager::progress(), 1);
    EXPECT_TRUE(threaded || passes == 62) << passes;
}

TEST_P(ConfigLoading, TheRunMayEndWhileLoading)
{
    // Destroys the manager before its tables are loaded. The frames after that must run on without
    // it, and asking for a loader gives nothing again.
    ConfigManager::Instance()->Owner().DestroyNow();
    RunFrames();
    EXPECT_FALSE(ConfigManager::Get<AudioCfgLoader>());
}

} // namespace
} // namespace tests
