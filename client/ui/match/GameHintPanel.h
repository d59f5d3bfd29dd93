#pragma once

#include "client/core/ObjectTimer.h"
#include "client/ui/framework/Panel.h"

namespace client {

// The first argument of ClientCombatSceneHint. A text, a number of seconds and a sound's id may follow.
enum class ClientHintType { GameState, GameInfo, HideFlag, AuidoAndMsg };

struct GameHintPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, gameinfo);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Text, gamestate);
    HIDESEEK_WIDGET(Text, audioandmsg);
};

// Three lines over a match: a state with a countdown, a note in the camp's colour, and a message with a
// sound that repeats every second.
class GameHintPanel final : public Panel<GameHintPanelManifest> {
private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;
    void UnRegister() override;
    void Destroy() override;

    void ShowClientSystemMessage(CustomParam& args);
    void ShowState(std::string_view text, int seconds);
    void ShowInfo(std::string_view text);
    void ShowMessage(std::string_view text, int seconds, int audioId);

    void SetGameInfo(bool show, std::string_view text = "");
    void SetGameState(bool show, std::string_view text = "");
    void SetAuidoAndMsg(bool show, std::string_view text = "");

    int m_totalTime = 0;
    float m_timer = 0;
    float m_audiotimer = 0;
    int m_audioId = 0;
    int m_audioTime = 0;
    Handle<ObjectTimer> m_combatTimer;
};

} // namespace client
