#pragma once

#include "client/config/TableLoader.h"
#include "client/core/LanguageType.h"

namespace client {

// Value is a ';'-separated list of language packs.
struct LanguageData {
    std::string Value;
    HIDESEEK_FIELDS(Value)
};

struct LanguagePack {
    std::string code, value;
    HIDESEEK_FIELDS(code, value)
};

// The first stage of a text lookup: from a key to the Chinese source text.
class LanguagePackLoader final : public BinaryLoader<LanguageData, "language"> {
public:
    // Empty for an unknown key.
    std::string GetConfig(std::string_view key) const;
    const std::vector<std::string>& GetKeys() const { return m_data.Keys(); }

    void OnReadRow(LanguageData row) override;
    bool ParsesOnMainThread() const override { return true; }

private:
    void OnUnload() override { m_data.Clear(); }

    ConfigTable<std::string, std::string> m_data;
};

// The translations of the text LangUage. An optional one that is empty falls back to English; an absent one
// does not.
struct LanguageChangeCfg {
    std::string LangUage, Quality, Chinese, English, Japanese;
    std::optional<std::string> TChinese, Thai, Vietnamese, Indonesian, Russian, Spanish, Portuguese, Italian,
        French, German, Arabic;
    HIDESEEK_FIELDS(LangUage, Quality, Chinese, English, Japanese, TChinese, Thai, Vietnamese, Indonesian,
                    Russian, Spanish, Portuguese, Italian, French, German, Arabic)
};

// The second stage: from a source text to a display language.
class LanguageChangeCfgLoader final
    : public TableLoader<LanguageChangeCfg, "language_change_cfg", &LanguageChangeCfg::LangUage> {
public:
    // A text without a row comes back as it is.
    std::string GetLanguage(std::string_view name, LanguageType type) const;
};

// A choice on the settings screen.
struct LanguageSelectCfg {
    int ID = 0;
    std::string Name;
    HIDESEEK_FIELDS(ID, Name)
};

class LanguageSelectCfgLoader final : public TableLoader<LanguageSelectCfg, "language_select_cfg"> {
public:
    ConfigRows<LanguageSelectCfg> GetAll() const { return m_data.All(); }
};

struct LangReferenceInfo {
    std::vector<std::string> langList;
};

} // namespace client
