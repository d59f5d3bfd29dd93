#pragma once

#include "client/core/CustomParam.h"
#include "client/core/GameEventTypes.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace client {

class KzNetObject;

// Renders the Text beside it in the player's language. The translation table gives the wording, and the
// numbers in the text as it stands fill that wording's placeholders.
class UITextParse final : public Component {
public:
    static constexpr std::string_view languageKey = "LangUage";

    static void Describe(TypeBuilder<UITextParse>& type);

    const std::string& Language() const { return m_language; }
    void SetLangText(std::string_view msg);
    void Parse(int type);
    void ChangeLanguage(GameEventTypes event, CustomParam& args);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The key of the wording.
    std::string m_language;
    int m_languageType = 0;
    // Set and never read; the player is held weakly, so that a panel kept for later does not keep a departed
    // player alive.
    std::string m_format;
    std::weak_ptr<KzNetObject> m_netobject;
};

} // namespace client
