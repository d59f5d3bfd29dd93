#pragma once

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

} // namespace client
