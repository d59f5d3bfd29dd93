/*
 * A table's sheets are read through one scratch record: the loader whose asset name matches
 * supplies its fields, each row is parsed into them, and TableBytes packs the record before the
 * next row overwrites it. Because the fields are typed pointers in a variant, one loop serves the
 * record types of all loaders. Documents take a shorter path: they are parsed only to find errors,
 * and their text is emitted unchanged.
 */
#include "tools/content/Tables.h"

#include "client/config/AllLoaders.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/scene/FieldCodec.h"
#include "tools/content/Sheet.h"
#include "tools/content/TableBytes.h"

namespace tools {

namespace {

using client::ConfigField;

// The fields of a scratch record, which Reset sets back.
struct Schema {
    // Owns what fields and key point into. The deleter still knows the real type, although the
    // pointer is void.
    std::shared_ptr<void> record;
    void (*Reset)(void* record);
    std::vector<ConfigField> fields;
    // Null for a table without a key.
    const void* key = nullptr;
};

template <class Loader>
Schema SchemaOf()
{
    using Record = typename Loader::Record;
    auto* record = new Record;
    Schema schema{std::shared_ptr<void>(record), [](void* row) { *static_cast<Record*>(row) = {}; },
                  client::FieldsOf(*record)};
    // Decided at compile time: a loader that declares no KeyMember leaves the key null, and its
    // rows are not checked for duplicates.
    if constexpr (requires { Loader::KeyMember; })
        schema.key = &(record->*Loader::KeyMember);
    return schema;
}

Schema FindSchema(Job& job, std::string_view table)
{
    std::optional<Schema> found;
    client::AllLoaders::ForEach([&]<class Loader> {
        if constexpr (requires { Loader::AssetName; })
            if (Loader::AssetName == table)
                found = SchemaOf<Loader>();
    });
    // The dereference below relies on Fail not returning.
    if (!found)
        job.Fail(1, fmt::format("no loader reads a table {}", table));
    return std::move(*found);
}

// Cells are written as the fields of components are, and refer to nothing.
struct NoLinks : FieldLinks {
    std::shared_ptr<Asset> Resolve(std::string_view, std::type_index) override { return nullptr; }
    Object& ResolveObject(std::string_view) override { throw DataError("a table has no objects"); }
};

// A column without a cell in this row is skipped, so its field keeps the default that Reset gave
// it.
void SetCell(const SheetRow& row, const ConfigField& field)
{
    // An optional text is parsed as a plain string and then assigned, so a cell that is present
    // always fills the optional.
    const auto set = [&]<class T>(T* member) {
        NoLinks links;
        using Parsed = std::conditional_t<std::is_same_v<T, std::optional<std::string>>, std::string, T>;
        *member = ParseField<Parsed>(row.Cell(field.name), links);
    };
    try {
        if (row.cells.contains(field.name))
            std::visit(set, field.target);
    } catch (const DataError& error) {
        row.Fail(fmt::format("{}: {}", field.name, error.what()));
    }
}

// The current row's key, as the client will see it.
std::optional<std::string> KeyOf(const Schema& schema)
{
    // The key field is recognized by address, not by name: its target is the very member that
    // schema.key points to. Only int and string keys can match.
    for (const ConfigField& field : schema.fields) {
        if (const auto* number = std::get_if<int*>(&field.target); number && *number == schema.key)
            return std::to_string(**number);
        if (const auto* text = std::get_if<std::string*>(&field.target); text && *text == schema.key)
            return **text;
    }
    return std::nullopt;
}

// Takes what lies between the first slash and the next dot or slash. For "tables/Item.tsv" start
// is 7 and the dot is at 11, which gives the four letters "Item"; "tables/Item/extra.tsv" gives
// "Item" as well, so both belong to one table.
std::string TableOf(const std::string& path)
{
    const std::size_t start = path.find('/') + 1;
    return path.substr(start, path.find_first_of("./", start) - start);
}

} // namespace

void CompileTable(Job& job)
{
    const std::string name = TableOf(job.Source());
    std::vector<std::string> files = job.List("tables");
    std::erase_if(files,
                  [&](const std::string& path) { return TableOf(path) != name || !path.ends_with(".tsv"); });
    // Each file of the table has a job of its own; going on in more than one would emit the same
    // asset repeatedly.
    if (files.front() != job.Source())
        return;

    const Schema schema = FindSchema(job, name);
    std::vector<std::string> columns;
    for (const ConfigField& field : schema.fields)
        columns.push_back(field.name);

    TableBytes table;
    std::map<std::string, std::string> placeOfKey;
    for (const SheetRow& row : ReadSheets(job, files, columns)) {
        // Without this, a row that leaves a cell out would inherit the value of the row before it.
        schema.Reset(schema.record.get());
        for (const ConfigField& field : schema.fields)
            SetCell(row, field);
        // emplace leaves an existing entry alone, so placeOfKey still names the first row with
        // this key when the second one fails.
        if (const auto key = KeyOf(schema); key && !placeOfKey.emplace(*key, row.Place()).second)
            row.Fail(fmt::format("the key {} is taken by {}", *key, placeOfKey[*key]));
        table.AddRow(schema.fields);
    }
    table.Emit(job, name);
}

void CompileDocument(Job& job)
{
    const std::string text = job.Read(job.Source());
    if (job.Source().ends_with(".xml")) {
        // Called for its check alone; the result is dropped, as is that of the JSON parser below.
        job.ReadXml(job.Source());
    } else {
        try {
            Json::Parse(text);
        } catch (const DataError& error) {
            job.Fail(1, error.what());
        }
    }
    job.Emit(client::ConfigBundle, job.Stem(), TextAsset::Format, text);
}

} // namespace tools
