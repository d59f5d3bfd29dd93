/*
 * Maps the device's language to a display language, and a display language to the name of its text
 * column. Both go by enumerator, so a language added to LanguageType needs attention in each of
 * the two functions.
 */
#include "client/core/LanguageType.h"

namespace client {

LanguageType LanguageOfDevice(engine::SystemLanguage language)
{
    using engine::SystemLanguage;
    // Without a default label, a compiler that checks switches over enums can report an enumerator
    // that has no case.
    switch (language) {
    case SystemLanguage::ChineseSimplified: return LanguageType::Chinese;
    case SystemLanguage::English: return LanguageType::English;
    case SystemLanguage::Japanese: return LanguageType::Japanese;
    case SystemLanguage::ChineseTraditional: return LanguageType::TChinese;
    case SystemLanguage::Thai: return LanguageType::Thai;
    case SystemLanguage::Vietnamese: return LanguageType::Vietnamese;
    case SystemLanguage::Indonesian: return LanguageType::Indonesian;
    case SystemLanguage::Russian: return LanguageType::Russian;
    case SystemLanguage::Spanish: return LanguageType::Spanish;
    case SystemLanguage::Portuguese: return LanguageType::Portuguese;
    case SystemLanguage::Italian: return LanguageType::Italian;
    case SystemLanguage::French: return LanguageType::French;
    case SystemLanguage::German: return LanguageType::German;
    case SystemLanguage::Arabic: return LanguageType::Arabic;
    // Chinese without a script says too little to choose a script by.
    case SystemLanguage::Chinese:
    case SystemLanguage::Other: break;
    }
    // Reached by the cases that break and by any value the switch does not list, so English is the
    // fallback.
    return LanguageType::English;
}

std::string_view LanguageTypeName(LanguageType language)
{
    // The enumerator's number is the index, so the order must match LanguageType: TChinese is 3
    // and names[3] is "TChinese". There is no range check; the argument must be a declared
    // enumerator.
    constexpr std::string_view names[] = {"Chinese",    "English",    "Japanese", "TChinese", "Thai",
                                          "Vietnamese", "Indonesian", "Russian",  "Spanish",  "Portuguese",
                                          "Italian",    "French",     "German",   "Arabic"};
    return names[static_cast<int>(language)];
}

} // namespace client
