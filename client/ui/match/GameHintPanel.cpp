/*
 * Shows the hints of a running match, which arrive as one event, ClientCombatSceneHint, and are
 * sorted by their first argument into a state, a note or a message. The Show methods fill the
 * lines and set the counters, and OnUpdate then runs those counters down: one for the visible
 * countdown, one for the repeating sound. The message is hidden by m_combatTimer instead, so Init
 * has to create that timer before a hint arrives.
 */
#include "client/ui/match/GameHintPanel.h"

#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/match/CampColor.h"
#include "client/world/RoomCamp.h"
#include "engine/base/Time.h"

namespace client {
namespace {

// The format supplies the hash sign itself, so the colour passed for {0} must come without one.
constexpr std::string_view cformat = "<color=#{0}>{1}</color>";

void SetLine(Text& line, bool show, std::string_view text)
{
    // The parent is switched, not the label, so whatever else stands under that parent goes with
    // it.
    WidgetHelpers::SetActive(line.Owner().Parent(), show);
    // A keyed label keeps its old wording for the empty key.
    line.SetText("");
    WidgetHelpers::SetLangUageText(line, text);
}

} // namespace

void GameHintPanel::Init()
{
    m_combatTimer = ObjectTimer::CreateTimer("combattimer", false);
}

void GameHintPanel::OnStart()
{
    SetGameInfo(false);
    SetGameState(false);
    SetAuidoAndMsg(false);
}

void GameHintPanel::Register()
{
    Listen(GameEventTypes::ClientCombatSceneHint, {this, &GameHintPanel::ShowClientSystemMessage});
}

void GameHintPanel::UnRegister()
{
    // The timer is an object of its own, paused here and destroyed in Destroy.
    if (m_combatTimer && m_combatTimer->IsRun())
        m_combatTimer->Pause();
}

void GameHintPanel::Destroy()
{
    if (m_combatTimer)
        m_combatTimer->Owner().Destroy();
}

void GameHintPanel::OnUpdate()
{
    m_audiotimer += Time::Delta();
    // m_audioTime counts the plays that are left: a message with 3 seconds and a sound plays it
    // after about 1, 2 and 3 seconds, then stops.
    if (m_audiotimer >= 1 && m_audioTime > 0 && m_audioId > 0) {
        --m_audioTime;
        PlayUISound(m_audioId);
        m_audiotimer = 0;
    }

    // When the count goes from 1 to 0, the 0 is drawn, and the next frame hides the label here.
    if (m_totalTime <= 0)
        return SetActive(m_manifest.time, false);
    m_timer += Time::Delta();
    if (m_timer >= 1) {
        SetText(m_manifest.time, --m_totalTime);
        m_timer = 0;
    }
}

void GameHintPanel::ShowClientSystemMessage(CustomParam& args)
{
    const std::string& text = args.GetString(1);
    switch (ClientHintType{args.GetInt(0)}) {
    case ClientHintType::GameState: return ShowState(text, args.GetInt(2));
    case ClientHintType::GameInfo: return ShowInfo(text);
    case ClientHintType::HideFlag: return SetGameState(false);
    case ClientHintType::AuidoAndMsg: return ShowMessage(text, args.GetInt(2), args.GetInt(3));
    }
}

void GameHintPanel::ShowState(std::string_view text, int seconds)
{
    SetActive(m_manifest.time, seconds > 0);
    SetText(m_manifest.time, seconds);
    m_totalTime = seconds;
    m_timer = 0;
    SetGameInfo(false, text);
    SetTextColor(m_manifest.gameinfo, Color::White);
    SetGameState(true, text);
    SetAuidoAndMsg(false);
}

void GameHintPanel::ShowInfo(std::string_view text)
{
    SetGameInfo(true, text);
    SetAuidoAndMsg(false);
    const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
    // The wording is read back from the label, so the colour goes round the text as shown and not
    // round the key that came in. Without a main player or a camp colour the line stays plain.
    if (const std::string color = player ? CampColor(CampOf(*player)) : ""; !color.empty())
        SetTextFormat(m_manifest.gameinfo, cformat, color, m_manifest.gameinfo->GetText());
}

void GameHintPanel::ShowMessage(std::string_view text, int seconds, int audioId)
{
    m_audioTime = seconds;
    m_audioId = audioId;
    // OnUpdate adds to this clock even while nothing sounds, so without the reset the first play
    // could come at once instead of a second later.
    m_audiotimer = 0;
    // An empty text hides the line, but the sound set up above still plays.
    if (text.empty())
        return SetAuidoAndMsg(false);
    SetAuidoAndMsg(true, text);
    m_combatTimer->ReStart();
    // Only a positive number of seconds sets up the hiding.
    if (seconds > 0)
        m_combatTimer->Run(1, static_cast<float>(seconds), {this, [this] { SetAuidoAndMsg(false); }});
}

void GameHintPanel::SetGameInfo(bool show, std::string_view text)
{
    SetLine(*m_manifest.gameinfo, show, text);
}

void GameHintPanel::SetGameState(bool show, std::string_view text)
{
    SetLine(*m_manifest.gamestate, show, text);
}

void GameHintPanel::SetAuidoAndMsg(bool show, std::string_view text)
{
    // Unlike SetLine, this sets the text as it came, without a language lookup.
    SetActive(m_manifest.audioandmsg->Owner().Parent(), show);
    SetText(m_manifest.audioandmsg, text);
}

} // namespace client
