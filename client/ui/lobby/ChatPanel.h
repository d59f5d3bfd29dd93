#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/text/TextInput.h"

#include <deque>
#include <string>
#include <string_view>

namespace client {

struct ChatPanelManifest : Manifest {
    HIDESEEK_WIDGET(TextInput, inputtext);
    HIDESEEK_WIDGET(Text, content);
    HIDESEEK_WIDGET(ScrollArea, m_scrollrect);
};

// The developer console: a line typed here goes to the game server as a command, and its answer shows in
// green.
class ChatPanel final : public Panel<ChatPanelManifest> {
public:
    // The kind of system message that answers the console.
    static constexpr int ConsoleKind = 99;
    static constexpr std::size_t HistoryLimit = 20;

    static void Describe(TypeBuilder<ChatPanel>& type);

    // What a typed line sends: a line with an at sign loses its first character, and "client" sends nothing.
    static std::optional<std::string> CommandOf(std::string_view line);
    // The lines entered with Return, oldest first. They last for the whole run.
    static const std::deque<std::string>& History() { return cacheGM; }
    static int HistoryIndex() { return cacheIndex; }

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    void OnUpdate() override;

    void OnSend();
    void OnReturn();
    // Registered as "OnClose", which is also the name of the hook that runs at every close.
    void CloseClick();
    void Send();
    void FocusInput();
    void OnSysInfo(CustomParam& args);

    static inline std::deque<std::string> cacheGM;
    static inline int cacheIndex = -1;
    bool islock = false;
    float height = 0;
};

// Has no behaviour: it marks a line of debugging output.
class DebugUILine final : public Component {};

} // namespace client
