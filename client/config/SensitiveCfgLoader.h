#pragma once

#include "client/config/ConfigLoaderBase.h"

#include <map>

namespace client {

// The chat's word filter. No table feeds it, so texts pass unchanged.
class SensitiveCfgLoader final : public ConfigLoaderBase {
public:
    // Under their first character.
    using WordTable = std::map<char32_t, std::vector<std::u32string>>;

    std::string FromatDirtyLanguage(std::string_view language) const;
    bool ContainDirtyLanguage(std::string_view language) const;

    // Puts a star for each character of a listed word; isFormat tells whether only stars are left.
    static std::string FormatDirtyLanguage(const WordTable& words, std::string_view language, bool& isFormat);
    static bool isFormatbyStar(std::string_view language);

private:
    void OnLoad() override {}
    void OnUnload() override { m_data.clear(); }

    WordTable m_data;
};

} // namespace client
