/*
 * Fills the key table through a second level of documents, then picks a translation column for a
 * source text. Each outer row names packs that are read on the spot into one shared table. A
 * failed lookup gives a text rather than an error: empty for a key, the source text itself for a
 * translation.
 */
#include "client/config/LanguageTables.h"

namespace client {

std::string LanguagePackLoader::GetConfig(std::string_view key) const
{
    const std::string* text = m_data.Find(std::string(key));
    return text ? *text : "";
}

void LanguagePackLoader::OnReadRow(LanguageData row)
{
    const auto store = [this](LanguagePack pack) {
        // An empty text is skipped, so it cannot wipe out one from an earlier pack; otherwise the
        // later pack wins. The two characters \n in a pack become a real line break.
        if (!pack.value.empty())
            m_data.Replace(std::move(pack.code), ReplaceAll(pack.value, "\\n", "\n"));
    };
    for (const std::string& name : DocumentNames(row.Value))
        ReadConfig(name, RowSink::To<LanguagePack>(store));
}

std::string LanguageChangeCfgLoader::GetLanguage(std::string_view name, LanguageType type) const
{
    const LanguageChangeCfg* row = m_data.Find(std::string(name));
    if (!row)
        return std::string(name);
    // A filled column gives its own text, an empty one the English text, and an absent one the
    // empty text.
    const auto orEnglish = [row](const std::optional<std::string>& text) {
        return text && text->empty() ? row->English : text.value_or("");
    };
    switch (type) {
    // These three columns are not optional and come back as they are, even when empty.
    case LanguageType::Chinese: return row->Chinese;
    case LanguageType::English: return row->English;
    case LanguageType::Japanese: return row->Japanese;
    case LanguageType::TChinese: return orEnglish(row->TChinese);
    case LanguageType::Thai: return orEnglish(row->Thai);
    case LanguageType::Vietnamese: return orEnglish(row->Vietnamese);
    case LanguageType::Indonesian: return orEnglish(row->Indonesian);
    case LanguageType::Russian: return orEnglish(row->Russian);
    case LanguageType::Spanish: return orEnglish(row->Spanish);
    case LanguageType::Portuguese: return orEnglish(row->Portuguese);
    case LanguageType::Italian: return orEnglish(row->Italian);
    case LanguageType::French: return orEnglish(row->French);
    case LanguageType::German: return orEnglish(row->German);
    case LanguageType::Arabic: return orEnglish(row->Arabic);
    }
    // Reached only by a value that has no case above.
    return std::string(name);
}

} // namespace client
