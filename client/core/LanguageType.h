#pragma once

#include "engine/host/Device.h"

#include <string_view>

namespace client {

// The display languages, numbered as the setting "LangUage" stores them.
enum class LanguageType {
    Chinese,
    English,
    Japanese,
    TChinese,
    Thai,
    Vietnamese,
    Indonesian,
    Russian,
    Spanish,
    Portuguese,
    Italian,
    French,
    German,
    Arabic,
};

// The display language that the launcher stores for a device set to that language.
LanguageType LanguageOfDevice(engine::SystemLanguage language);
// As the text tables name their columns.
std::string_view LanguageTypeName(LanguageType language);

} // namespace client
