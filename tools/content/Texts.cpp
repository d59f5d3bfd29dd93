/*
 * The text sheets are read as one list of rows, and each row is checked before anything is
 * emitted. The rows then feed two assets: an XML list that leads from keys to source texts, and a
 * table that leads from a key or a source text to its translations. Translations hold pointers to
 * the rows rather than copies, so the vector in CompileTexts must stay unchanged until the last
 * table is out.
 */
#include "client/config/LanguageTables.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/CompositeFormat.h"
#include "engine/ui/text/Markup.h"
#include "tools/content/Sheet.h"
#include "tools/content/TableBytes.h"
#include "tools/content/Tables.h"

namespace tools {

namespace {

using client::ConfigField;
using client::LanguageChangeCfg;

constexpr const char* PackName = "language_pack";
constexpr const char* KeyColumn = "key";
constexpr const char* SourceColumn = "Chinese";

// Leaves only the fields that are languages, whose names double as column names. The targets point
// into the row passed in, which must outlive the result wherever they are written through.
std::vector<ConfigField> LanguageFields(LanguageChangeCfg& row)
{
    std::vector<ConfigField> fields = client::FieldsOf(row);
    std::erase_if(
        fields, [](const ConfigField& field) { return field.name == "LangUage" || field.name == "Quality"; });
    return fields;
}

// Formats the text only to learn which indices it asks for; the formatted result is dropped. As a
// set, it ignores order and repetition, so a translation may use {1} before {0}, or {0} twice.
std::set<std::size_t> Placeholders(const SheetRow& row, const std::string& column)
{
    std::set<std::size_t> indices;
    try {
        FormatComposite(row.Cell(column), [&](std::size_t index, std::string_view) {
            indices.insert(index);
            return std::string();
        });
    } catch (const FormatError& error) {
        row.Fail(fmt::format("{}: {}", column, error.what()));
    }
    return indices;
}

// The tags of a column, in no order, once each pair of them has been found to open before it closes.
std::multiset<std::string> Markup(const SheetRow& row, const std::string& column)
{
    // The tags are views, so the text they look into is kept in a local.
    const std::string text = row.Cell(column);
    const std::vector<std::string_view> tags = engine::MarkupTags(text);
    std::map<std::string_view, int> open;
    for (std::string_view tag : tags) {
        const bool closing = tag.starts_with('/');
        // The name without slash or value: "color=red" is cut at the equals sign to "color", and
        // "/color" loses its first character, so both count under one name.
        const std::string_view name = tag.substr(closing, tag.find_first_of(" =", 1) - closing);
        // A quad stands alone and is never counted. For other names the count may not drop below
        // zero, which catches a closing tag that comes first. Counts are kept per name, so pairs
        // of different names may overlap.
        if (name != "quad" && (open[name] += closing ? -1 : 1) < 0)
            row.Fail(fmt::format("{}: <{}> closes what is not open", column, tag));
    }
    for (const auto& [name, count] : open)
        if (count > 0)
            row.Fail(fmt::format("{}: <{}> is not closed", column, name));
    // Copied into strings, as the views would not outlive the local text. Whole tags are kept, so
    // a translation must repeat the values too, and each tag as many times as the source has it.
    return {tags.begin(), tags.end()};
}

void Check(const SheetRow& row, std::span<const ConfigField> languages)
{
    const std::set<std::size_t> sourcePlaceholders = Placeholders(row, SourceColumn);
    const std::multiset<std::string> sourceMarkup = Markup(row, SourceColumn);
    for (const ConfigField& language : languages) {
        if (language.name == SourceColumn)
            continue;
        if (row.cells.contains(language.name)) {
            if (Placeholders(row, language.name) != sourcePlaceholders)
                row.Fail(fmt::format("{} has other placeholders than {}", language.name, SourceColumn));
            if (Markup(row, language.name) != sourceMarkup)
                row.Fail(fmt::format("{} has other markup than {}", language.name, SourceColumn));
        } else if (std::holds_alternative<std::string*>(language.target)) {
            // Only the optional languages fall back.
            row.Fail(fmt::format("{} is missing", language.name));
        }
    }
}

// The lines that give one key or one source text. They may add languages to each other, but not differ.
class Translation {
public:
    void Add(const std::string& name, const SheetRow& row)
    {
        for (const auto& [column, text] : row.cells) {
            // emplace keeps the first row that filled the column. For that row itself, earlier is
            // the same row and the comparison below holds trivially.
            const SheetRow* earlier = m_rowOfColumn.emplace(column, &row).first->second;
            // Keys are exempt because rows with the same source text may have different keys.
            if (column != KeyColumn && earlier->Cell(column) != text)
                row.Fail(fmt::format("\"{}\" is \"{}\" in {} here, but \"{}\" at {}", name, text, column,
                                     earlier->Cell(column), earlier->Place()));
        }
    }

    LanguageChangeCfg ToRecord(const std::string& name) const
    {
        LanguageChangeCfg record{.LangUage = name};
        for (const ConfigField& language : LanguageFields(record)) {
            // A column that no row filled keeps its default, which for an optional language means
            // no value.
            if (!m_rowOfColumn.contains(language.name))
                continue;
            const std::string text = m_rowOfColumn.at(language.name)->Cell(language.name);
            if (auto* const* required = std::get_if<std::string*>(&language.target))
                **required = text;
            else
                *std::get<std::optional<std::string>*>(language.target) = text;
        }
        return record;
    }

private:
    std::map<std::string, const SheetRow*> m_rowOfColumn;
};

void EmitPack(Job& job, std::span<const SheetRow> rows)
{
    // Line breaks in the source text are written as a backslash and an n, because an XML parser
    // turns a raw line break in an attribute into a space.
    std::string xml = "<Table>\n";
    for (const SheetRow& row : rows)
        if (row.cells.contains(KeyColumn))
            xml += fmt::format("<Row code=\"{}\" value=\"{}\"/>\n", EscapeXml(row.Cell(KeyColumn)),
                               EscapeXml(ReplaceAll(row.Cell(SourceColumn), "\n", "\\n")));
    job.Emit(client::ConfigBundle, PackName, TextAsset::Format, xml + "</Table>\n");
    // A table of a single row, which names the pack emitted above.
    EmitTable<client::LanguagePackLoader>(job, {{PackName}});
}

// The second stage is asked with source texts and with keys, so each text gets a row under both.
void EmitTranslations(Job& job, std::span<const SheetRow> rows)
{
    // Being sorted by name, the map gives the records an order that does not depend on that of the
    // sheets. A row whose key equals its source text is added twice under one name, which changes
    // nothing.
    std::map<std::string, Translation> translations;
    for (const SheetRow& row : rows)
        for (const std::string& name : {row.Cell(KeyColumn), row.Cell(SourceColumn)})
            if (!name.empty())
                translations[name].Add(name, row);

    std::vector<LanguageChangeCfg> records;
    for (const auto& [name, translation] : translations)
        records.push_back(translation.ToRecord(name));
    EmitTable<client::LanguageChangeCfgLoader>(job, std::move(records));
}

} // namespace

void CompileTexts(Job& job)
{
    const std::vector<std::string> files = job.List("texts");
    if (files.front() != job.Source())
        return;

    // Lends its field names and types only; its values are never read.
    LanguageChangeCfg sample;
    const std::vector<ConfigField> languages = LanguageFields(sample);
    std::vector<std::string> columns = {KeyColumn};
    for (const ConfigField& language : languages)
        columns.push_back(language.name);

    const std::vector<SheetRow> rows = ReadSheets(job, files, columns);
    for (const SheetRow& row : rows)
        Check(row, languages);
    EmitPack(job, rows);
    EmitTranslations(job, rows);
}

} // namespace tools
