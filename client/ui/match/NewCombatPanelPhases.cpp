// What each phase of a match does to the display and to the local player.
#include "client/core/GameItemUtil.h"
#include "client/fx/AudioManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AdvertGate.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/match/CampColor.h"
#include "client/ui/match/Cooldowns.h"
#include "client/ui/match/HookHintPanel.h"
#include "client/ui/match/NewCombatPanel.h"
#include "client/ui/social/ChatModuleManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment_Two.h"
#include "client/world/camera/TransparentControl.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/HiderCompoment.h"
#include "client/world/movement/EntityMoveCompoment.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
namespace client {
namespace {

// Turns the scene's "CloneState" into clocks, sounds, a hint and the local player's controls.
// SetCloneStateInfo measures the phase into m_totalTime before the phase is entered, because the
// phase clocks are set from that field, and then hands over to the phase's own method. During the
// hunt two timers run side by side: cloneTimer carries the clock and gamestateTimer fires the
// cues. The prize phase puts up a banner whose finish callback opens the settlement. Hunt and
// prize both begin by stopping timers that an earlier phase may have left running.
constexpr int WaitingBeep = 310137;
constexpr int FinalBeep = 310042;
constexpr int HuntStartSound = 310056;
constexpr int HalfTimeSound = 310055;

// Seconds.
constexpr int CampCountdown = 10;
constexpr int HidingCountdown = 45;
constexpr int FinalCountdown = 10;
constexpr int ResultTime = 7;
// Seconds into the hunt.
constexpr int HalfTimeCue = NewCombatPanel::CombatTotalTime - 100;
constexpr int LastMinuteCue = NewCombatPanel::CombatTotalTime - 60;
// Built from FinalCountdown, so that in a hunt of full length the last countdown runs out together
// with the hunt.
constexpr int FinalCountdownCue = NewCombatPanel::CombatTotalTime - FinalCountdown;

// "MatchState" numbers the winners as "RoomCamp" does.
PlayerType WinnersOf(KzNetObject& scene)
{
    const PlayerType winners{scene.GetPropInt("MatchState")};
    return winners == PlayerType::Seeker || winners == PlayerType::Hider ? winners : PlayerType::None;
}

// A timer leaves a text that is already on show as it is for the first second.
void PlayClock(TimerCompoment& clock, int seconds)
{
    clock.Play();
    // One second less than the total, but not below zero: 45 shows 44 at once, and both 1 and 0
    // show 0.
    WidgetHelpers::SetText(clock.CoolText(), std::max(seconds, 1) - 1);
}

} // namespace

int NewCombatPanel::SecondsLeft() const
{
    return SecondsBetween(ServerTimeManager::GetServerTime(), m_scene->GetPropLong("EndCloneTime"));
}

// With isstart the display is opening, perhaps in the middle of the phase.
void NewCombatPanel::SetCloneStateInfo(bool isstart)
{
    const Handle<CameraCompoment_Two> freeCamera = m_mainPlayer->GetCompoment<CameraCompoment_Two>();
    if (const Handle<Camera> camera = SceneManager::mainCamera(); camera && freeCamera)
        freeCamera->InitCam(camera->GetTransform().Position(), camera->GetTransform().Rotation());

    const CloneState state{m_scene->GetPropInt("CloneState")};
    // Opened 30 seconds into a 45 second phase, this gives 15, while a change of phase gives the
    // full 45. Waiting takes the span between the two stored times in either case.
    m_totalTime =
        isstart && state != clone_state_wait
            ? SecondsLeft()
            : SecondsBetween(m_scene->GetPropLong("StartCloneTime"), m_scene->GetPropLong("EndCloneTime"));

    // A visitor gets only a hint: leaving before the switch means that no clock, cue or control is
    // set up for them.
    const PlayerType camp = CampOf(*m_player);
    if (camp == PlayerType::Visitor)
        return SetLangUageText(m_manifest.cloneStateHint, "vistor");

    switch (state) {
    case clone_state_wait: m_cloneStateHintMsg = "notenoughpeople"; break;
    case clone_state_camp:
        m_cloneStateHintMsg = "clone_camp";
        ShowCloneStateTIme();
        EntertimeSecondHide(CampCountdown);
        break;
    case clone_state_hiding: EnterHidingState(camp); break;
    case clone_state_gaming:
        if (!StartHunt(camp))
            return;
        break;
    case clone_state_prize: EnterPrizeState(); break;
    // An unlisted state starts nothing, and the hint chosen last is written again below. The same
    // goes for the prize phase, which picks no hint.
    default: break;
    }
    SetLangUageText(m_manifest.cloneStateHint, m_cloneStateHintMsg);
}

void NewCombatPanel::EnterHidingState(PlayerType camp)
{
    ShowCloneStateTIme();
    EntertimeSecondHide(HidingCountdown);
    // Only hiders get their controls now; a seeker's come with StartHunt. A player of neither side
    // gets the clock and the countdown but keeps the previous hint.
    if (camp == PlayerType::Seeker) {
        m_cloneStateHintMsg = "seek45tips";
        m_inputCompoment->Reset();
    } else if (camp == PlayerType::Hider) {
        m_cloneStateHintMsg = "hide45tips";
        m_inputCompoment->Reset();
        EnableHiderControls();
    }
}

bool NewCombatPanel::StartHunt(PlayerType camp)
{
    EnterGamingState();
    if (m_doorAnimator)
        m_doorAnimator->SetEnabled(true);
    if (camp != PlayerType::Seeker && camp != PlayerType::Hider)
        return true;

    m_cloneStateHintMsg = camp == PlayerType::Seeker ? "seek200tips" : "hide200tips";
    // The new hint key is stored by now but not shown: false makes SetCloneStateInfo return before
    // writing it, and a dead player gets no controls.
    if (m_mainPlayer->IsDead())
        return false;
    if (camp == PlayerType::Seeker)
        EnableSeekerControls();
    else
        EnableHiderControls();
    return true;
}

void NewCombatPanel::EnterGamingState()
{
    m_manifest.countdownTimer->Pause();
    // Had the hiding been cut short, its clock would run on over the hunt's.
    SetActive(m_manifest.stateTimer, false);

    ChatData line;
    line.speaker = CHAT_SPEAKER::SYSTEM;
    line.text = GameItemUtil::Translate("chatclose");
    ChatModuleManager::AddSceneData(std::move(line));
    // The chat panel fetches the scene's lines again on this event, so the line has to be added
    // before it is raised.
    GameEventManager::RaiseEvent(GameEventTypes::ChatData, CHATTYPE_SCENE);

    TimerCompoment& cues = *m_manifest.gamestateTimer;
    // The callback outlives this call and holds the key as a view, which works because the keys
    // are literals; a temporary string would dangle.
    const auto announce = [this](std::string_view key, int sound) -> Delegate<void()> {
        return {this, [=, this] {
                    SetGameInfoTimer(GameInfoHintTime, key);
                    PlayUISound(sound);
                }};
    };
    cues.Zero();
    cues.SetTotalTime(static_cast<float>(m_totalTime), announce("gamestart", HuntStartSound));
    cues.AddTimeAction(HalfTimeCue, announce("last100s", HalfTimeSound));
    cues.AddTimeAction(LastMinuteCue, {this, &NewCombatPanel::UncoverClock});
    cues.AddTimeAction(FinalCountdownCue, {this, &NewCombatPanel::StartFinalCountdown});
    cues.Play();

    m_manifest.cloneTimer->SetTotalTime(static_cast<float>(m_totalTime), {},
                                        {this, &NewCombatPanel::ShowTimeIsUp});
    PlayClock(*m_manifest.cloneTimer, m_totalTime);
}

void NewCombatPanel::UncoverClock()
{
    // The cover's image and first child are switched off but its object stays active, since
    // gamestateTimer sits on that object and still has the final countdown to start.
    const Object& cover = m_manifest.gamestateTimer->Owner();
    cover.Child(0).SetActive(false);
    cover.GetComponent<Image>()->SetEnabled(false);
}

void NewCombatPanel::StartFinalCountdown()
{
    PlayUISound(FinalBeep);
    StartCountdown(FinalCountdown, FinalBeep);
}

// Runs as cloneTimer's finish callback and leaves a 0 standing, whereas the clock on stateTimer is
// hidden by ShowFor when it ends.
void NewCombatPanel::ShowTimeIsUp()
{
    SetActive(m_manifest.cloneTimer, true);
    SetText(m_manifest.cloneTimer, 0);
}

void NewCombatPanel::EnterPrizeState()
{
    // A cue of a hunt that ended early would take the banner, and with it the way to the settlement.
    m_manifest.gamestateTimer->Zero();
    m_manifest.countdownTimer->Pause();
    m_manifest.cloneTimer->Pause();

    if (PanelManager::IsOpen(HookHintPanel::Name))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    // Without a winner there is no banner, and since the settlement opens from the banner's finish
    // callback, no settlement either.
    if (const PlayerType winners = WinnersOf(*m_scene); winners != PlayerType::None)
        SetGameInfoTimer(ResultTime, winners == PlayerType::Seeker ? "SeekWins" : "HiderWins",
                         CampColor(winners), {this, &NewCombatPanel::PrizeOnFinish});
}

void NewCombatPanel::PrizeOnFinish()
{
    // A finish callback of one's own replaces the hiding that ShowFor does by default, so the
    // banner is hidden by hand.
    SetActive(m_manifest.gameinfoTimer, false);
    if (const PlayerType winners = WinnersOf(*m_scene); winners != PlayerType::None) {
        // Both halves ask about the seekers: when the hiders win, a hider gives false == false, a
        // win passed on as 1, and a seeker gives false == true, a loss passed on as 0.
        const bool won = (winners == PlayerType::Seeker) == (CampOf(*m_player) == PlayerType::Seeker);
        PanelManager::OpenPanel("SettlePanel", UILAYER::NORMAL, won ? 1 : 0);
    }
    ShowInterstitialIfDue(m_player.get(), Interstitial::IAd);
}

void NewCombatPanel::EnableHiderControls()
{
    // A locked hider keeps the free camera.
    if (m_player->GetPropInt("LockStatus") == 0)
        m_mainPlayer->SetCurCameraCompoment(CameraCompomentType::Hider);
    m_mainPlayer->EnableCompoment<EntityMoveCompoment>();
    m_mainPlayer->EnableCompoment<HiderCompoment>();
    SetBaffleTransparent(m_mainPlayer);
}

void NewCombatPanel::EnableSeekerControls()
{
    m_mainPlayer->SetCurCameraCompoment(CameraCompomentType::Captors);
    m_mainPlayer->EnableCompoment<EntityMoveCompoment>();
    m_mainPlayer->EnableCompoment<CaptorsCompoment>();
    SetBaffleTransparent(m_mainPlayer);
}

void NewCombatPanel::SetBaffleTransparent(Handle<PlayerEntity> entity)
{
    if (!entity)
        return Log::Error("entity is null.........");
    // A camera that already has the component keeps it and its target, so the calls from hiding
    // and again from the hunt do not stack up.
    if (const Handle<Camera> camera = SceneManager::mainCamera();
        camera && !camera->GetComponent<TransparentControl>())
        camera->Owner().AddComponent<TransparentControl>().SetTarget(*entity, entity->EntitySize().y);
}

void NewCombatPanel::ShowCloneStateTIme()
{
    if (m_totalTime <= 0)
        return;
    ShowFor(m_manifest.stateTimer, m_totalTime);
    PlayClock(*m_manifest.stateTimer, m_totalTime);
}

void NewCombatPanel::EntertimeSecondHide(int seconds)
{
    AudioManager::PlayAudio(WaitingBeep, m_mainPlayer->GetTransform());
    StartCountdown(seconds, WaitingBeep);
}

void NewCombatPanel::StartCountdown(int seconds, int sound)
{
    // The player's transform is fetched at each beep rather than once, so the sound comes from
    // where the player is by then.
    const auto beep = [this, sound] { AudioManager::PlayAudio(sound, m_mainPlayer->GetTransform()); };
    m_manifest.countdownTimer->SetTotalTime(static_cast<float>(seconds), {}, {}, {}, {this, beep});
    m_manifest.countdownTimer->Play();
}

void NewCombatPanel::SetGameInfoTimer(int seconds, std::string_view key, std::string_view color,
                                      TimerCompoment::OnFinish end)
{
    SetLangUageText(m_manifest.gameInfo, key, color);
    ShowFor(m_manifest.gameinfoTimer, seconds, std::move(end));
}

// The timers stood still while the game was in the background.
void NewCombatPanel::RefreshTime()
{
    // Only the current phase's clock is set anew: with 90 seconds left and 20 spent in the
    // background, it goes on from 70.
    m_totalTime = SecondsLeft();
    const CloneState state{m_scene->GetPropInt("CloneState")};
    if (state == clone_state_camp || state == clone_state_hiding)
        m_manifest.stateTimer->RefreshTotalTime(m_totalTime);
    else if (state == clone_state_gaming)
        m_manifest.cloneTimer->RefreshTotalTime(m_totalTime);
}

} // namespace client
