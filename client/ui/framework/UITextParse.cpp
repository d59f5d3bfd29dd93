/*
 * Looks up the wording for a language key and writes it into the Text on the same object.
 * Enabling, SetLangText and the ChangeLanguage event all end in Parse. The chosen language is kept
 * in Settings, so a component that was disabled during a change can pick it up when it is next
 * enabled.
 */
#include "client/ui/framework/UITextParse.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/host/Settings.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Text.h"

namespace client {
namespace {

// Each run of digits as the number it spells, however long it is.
std::vector<std::string> NumbersIn(std::string_view text)
{
    constexpr std::string_view Digits = "0123456789";
    std::vector<std::string> numbers;
    for (std::size_t start = text.find_first_of(Digits); start != std::string_view::npos;) {
        // A run that reaches the end of the text has no character after it; the minimum turns npos
        // into the text's size.
        const std::size_t end = std::min(text.find_first_not_of(Digits, start), text.size());
        // Skips leading zeros but stops at the last digit, so "007" becomes "7" and "000" becomes
        // "0".
        start = std::min(text.find_first_not_of('0', start), end - 1);
        numbers.emplace_back(text.substr(start, end - start));
        start = text.find_first_of(Digits, end);
    }
    return numbers;
}

// A wording that the numbers do not suit is shown as it stands.
std::string Fill(const std::string& wording, const std::vector<std::string>& numbers)
{
    try {
        return numbers.empty() ? wording : FormatComposite(wording, numbers);
    } catch (const FormatError&) {
        return wording;
    }
}

std::string Translate(const std::string& key, LanguageType type)
{
    const Handle<LanguageChangeCfgLoader> loader = ConfigManager::Get<LanguageChangeCfgLoader>();
    // Without the table the key itself serves as the wording.
    return loader ? loader->GetLanguage(key, type) : key;
}

} // namespace

void UITextParse::Describe(TypeBuilder<UITextParse>& type)
{
    type.Field("language", &UITextParse::m_language);
}

void UITextParse::SetLangText(std::string_view msg)
{
    m_language = msg;
    Parse(Settings::GetInt(languageKey));
}

void UITextParse::Parse(int type)
{
    const Handle<Text> text = GetComponent<Text>();
    if (!text || m_language.empty())
        return;
    // With the label at "Level 5" and the wording "Niveau {0}", the label becomes "Niveau 5". The
    // numbers come from what the label shows at this moment, so they have to be in it before the
    // call.
    const std::string wording = Translate(m_language, static_cast<LanguageType>(type));
    if (wording.empty()) {
        const std::string english = Translate(m_language, LanguageType::English);
        // A key with no wording in the language falls back to English, then to the key itself. No
        // numbers are filled in on this path.
        text->SetText(english.empty() ? m_language : english);
    } else {
        // The digits of a colour tag are none of the text's numbers.
        text->SetText(Fill(wording, NumbersIn(StripMarkup(text->GetText()))));
    }
}

void UITextParse::ChangeLanguage(GameEventTypes, CustomParam& args)
{
    m_languageType = args.GetInt(0);
    // Saved before parsing, because SetLangText reads the language from Settings and not from
    // m_languageType.
    Settings::SetInt(languageKey, m_languageType);
    Parse(m_languageType);
}

void UITextParse::OnCreated()
{
    m_netobject = KzNetObjectManager::MainPlayer();
}

void UITextParse::OnEnabled()
{
    GameEventManager::RegisterEvent(GameEventTypes::ChangeLanguage, {this, &UITextParse::ChangeLanguage});
    // The language this component last had is the default when Settings holds none.
    m_languageType = Settings::GetInt(languageKey, m_languageType);
    Parse(m_languageType);
}

void UITextParse::OnDisabled()
{
    GameEventManager::UnregisterEvent(GameEventTypes::ChangeLanguage, {this, &UITextParse::ChangeLanguage});
}

} // namespace client
