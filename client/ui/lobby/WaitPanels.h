#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

struct ConnectionwWaitPanelManifest : Manifest {};

// Covers the screen while the client connects again.
class ConnectionwWaitPanel final : public Panel<ConnectionwWaitPanelManifest> {
public:
    static void Describe(TypeBuilder<ConnectionwWaitPanel>& type);

private:
    void CloseClick() {}
};

struct SwitchAccountManifest : Manifest {
    HIDESEEK_WIDGET(TriggerListener, m_Ret);
    HIDESEEK_WIDGET(Text, m_Text);
};

// A notice that the account was switched.
class SwitchAccountPanel final : public Panel<SwitchAccountManifest> {
public:
    static void Describe(TypeBuilder<SwitchAccountPanel>& type);

private:
    void Init() override { SetLangUageText(m_manifest.m_Text, GetLanguageText("switchAccount_text")); }
    void CloseClick() { PanelManager::ClosePanel("SwitchAccountPanel"); }
};

} // namespace client
