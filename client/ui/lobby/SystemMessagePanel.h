#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/ToastSlots.h"

#include <deque>
#include <string>

namespace client {

struct SystemMessagePanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, system1);
    HIDESEEK_WIDGET(Transform, system2);
    HIDESEEK_WIDGET(Transform, system3);
    HIDESEEK_WIDGET(Transform, system);
    HIDESEEK_WIDGET(RectTransform, m_tips);
    HIDESEEK_WIDGET(Transform, m_tipsTextTransform);
    HIDESEEK_WIDGET(Text, m_tipsText);
};

// Toasts: up to three lines at once, each for two seconds; a fourth takes the oldest one's place.
class SystemMessagePanel final : public Panel<SystemMessagePanelManifest> {
public:
    static constexpr double ShowTime = 2;
    // A toast this new when the player moves to another screen came with the move, and stays.
    static constexpr double FreshTime = 0.5;
    // Units a second that a banner scrolls by.
    static constexpr float speed = 200;

    // Registered under its name, for GameItemUtil::ShowSystemMessage.
    static void Describe(TypeBuilder<SystemMessagePanel>& type);

    void ShowSystemMessage(std::string_view message);
    // The text of a server's message: the key's wording with its arguments, each looked up in turn.
    static std::string ServerText(const CustomParam& args);
    static std::string BannerText(const CustomParam& args);

private:
    void ShowText(std::string message);
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;
    void ShowSysMessage(CustomParam& args);
    void ShowClientSysMessage(CustomParam& args);
    void ScreenChanged(CustomParam& args);
    void DialogShown();
    void StarScrolling();
    void UpdatePos();

    ToastSlots m_toasts;
    std::deque<std::string> m_stringTips;
    float m_tipsTime = 0;
    float m_tipsMoveTime = 0;
};

} // namespace client
