/*
 * Drives the match's touch buttons for jumping, crouching, locking and height. The layout follows
 * the player's role, which is read at opening and again when a role component is created later.
 * Presses write flags into the shared input component, and the lock is also sent to the server.
 * Property changes and camera events come back through the callbacks, which redraw the buttons.
 */
#include "client/ui/match/DualTouchPanel.h"

#include "client/core/GameParamManager.h"
#include "client/fx/AudioManager.h"
#include "client/world/EntityManager.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/HiderCompoment.h"
#include "engine/ui/AlphaGroup.h"

namespace client {
namespace {

constexpr int JumpSound = 310107;
constexpr int CrouchSound = 310014;
constexpr int UnlockSound = 310017;
constexpr int LockSound = 310071;
// Tells the settings panel that it is opened from a match.
constexpr int SettingsInMatch = 1;

void SendLockStatus(bool locked)
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OPERATION, OPR_CUSTOMMSG_SET_LOCK_STATUS, locked ? 1 : 0);
}

} // namespace

void DualTouchPanel::Describe(TypeBuilder<DualTouchPanel>& type)
{
    type.Field("jumptra", &DualTouchPanel::m_jumptra)
        .Field("locktra", &DualTouchPanel::m_locktra)
        .Field("heighttra", &DualTouchPanel::m_heighttra)
        .Field("downtra", &DualTouchPanel::m_downtra);
    HIDESEEK_HANDLERS(type, JumpClick, DownClick, LockClick, RiseDown, RiseUp, LowerDown, LowerUp,
                      OpenSettingPanel, OpenVistor);
}

void DualTouchPanel::Init()
{
    // The main player has to exist before this panel is made, as its network object and input
    // component are taken from it here and used throughout.
    m_player = EntityManager::MainPlayer();
    m_playerNetobj = m_player->Netobject();
    m_inputCompoment = m_player->GetCompoment<PlayerInputCompoment>();
}

void DualTouchPanel::OnStart()
{
    InitInfo();
    // A dead player keeps the bare layout from InitInfo.
    if (m_player->IsDead())
        return;
    if (m_player->GetCompoment<HiderCompoment>()) {
        ShowHiderButtons();
        // Takes up a lock that the server already holds. LockClick flips isLock, so without this
        // the first press would lock again instead of unlocking.
        if (m_playerNetobj->GetPropInt("LockStatus") == 1)
            m_inputCompoment->isLock = true;
    } else if (m_player->Captors()) {
        ShowSeekerButtons();
    }
}

void DualTouchPanel::Register()
{
    ListenToProperties(m_playerNetobj, {this, &DualTouchPanel::PropCallBack});
    // Covers a role component that is created after the panel has opened, when OnStart found none.
    Listen(GameEventTypes::CompomentCreat, {this, &DualTouchPanel::CompomentCreatCallBack});
    Listen(GameEventTypes::ChangeCamera, {this, &DualTouchPanel::ChangeCameraCallBack});
    Listen(GameEventTypes::HiderChangeModelComplete, {this, &DualTouchPanel::HiderChangeCompleteCallBack});
}

void DualTouchPanel::InitInfo()
{
    // The starting layout, used again at death: only the height buttons remain.
    for (const Handle<Transform>& button : {m_jumptra, m_locktra, m_downtra})
        SetActive(button, false);
    SetActive(m_heighttra, true);
}

void DualTouchPanel::ShowHiderButtons()
{
    SetActive(m_jumptra, true);
    SetActive(m_locktra, true);
    ShowLock(m_playerNetobj->GetPropInt("LockStatus") != 0);
}

void DualTouchPanel::ShowSeekerButtons()
{
    // A seeker gets the crouch button in place of the height buttons.
    SetActive(m_jumptra, true);
    SetActive(m_downtra, true);
    SetActive(m_heighttra, false);
}

void DualTouchPanel::SwitchThrid(bool isthrid)
{
    SetActive(m_downtra, isthrid);
    SetActive(m_heighttra, !isthrid);
}

void DualTouchPanel::ShowLock(bool locked)
{
    // The knob keeps its plate; the picture on it says which way the lock stands.
    SetSimage({m_locktra, "picture"}, locked ? "skill_locked" : "skill_unlock");
    // A locked hider cannot jump: the button stays, faded.
    constexpr float Faded = 0.45f;
    // The group is optional; without one the button keeps its look, and JumpClick still refuses
    // while isLock is set.
    if (const Handle<AlphaGroup> jump = Target(m_jumptra).Get<AlphaGroup>())
        jump->SetAlpha(locked ? Faded : 1);
}

void DualTouchPanel::SetCrouching(bool crouching)
{
    // The picture and the flag change together, because DownClick reads the picture to learn
    // whether the player is crouching.
    SetActive({m_downtra, "select"}, crouching);
    m_inputCompoment->isDown = crouching;
}

void DualTouchPanel::JumpClick()
{
    GameParamManager::CancelHook();
    // A jump needs the Run mode, no lock and no attack in progress. The hook is cancelled even
    // when the jump is refused.
    if (m_player->CurMovementMode() != MovementMode::Run || m_inputCompoment->isLock ||
        m_player->IsRun("attack"))
        return;
    // Ends a crouch first, so that the button and isDown do not stay set through the jump.
    SetCrouching(false);
    AudioManager::PlayAudio(JumpSound, m_player->GetTransform());
    m_inputCompoment->isJump = true;
}

void DualTouchPanel::DownClick()
{
    GameParamManager::CancelHook();
    // No change of stance in mid-jump.
    if (m_player->CurMovementMode() == MovementMode::Jump)
        return;
    // The new stance is the opposite of what the picture shows now, so it is read before
    // SetCrouching switches it.
    const bool crouching = !Target(m_downtra, "select")->IsActiveSelf();
    m_player->CrossFade(crouching ? "down" : "idle");
    SetCrouching(crouching);
    AudioManager::PlayAudio(CrouchSound, m_player->GetTransform());
}

void DualTouchPanel::LockClick()
{
    GameParamManager::CancelHook();
    // The steps below all follow this one value, so the camera, event, picture, outline, sound and
    // message agree on the direction.
    const bool locking = !m_inputCompoment->isLock;
    m_player->SetCurCameraCompoment(locking ? CameraCompomentType::Free : CameraCompomentType::Hider);
    GameEventManager::RaiseEvent(locking ? GameEventTypes::LockHider : GameEventTypes::UnLockHider);
    ShowLock(locking);
    if (locking)
        m_player->RemoveOutLine();
    else
        m_player->AddOutLine();
    AudioManager::PlayAudio(locking ? LockSound : UnlockSound, m_player->GetTransform());
    SendLockStatus(locking);
    // Written last: until here the input component still holds the old state, also while the event
    // is being raised.
    m_inputCompoment->isLock = locking;
}

void DualTouchPanel::OpenSettingPanel()
{
    // The argument makes the settings panel show its camera, sensitivity and leave-match rows.
    PanelManager::OpenPanel("SettingPanel", UILAYER::HIGH, SettingsInMatch);
    GameParamManager::CancelHook();
}

void DualTouchPanel::OpenVistor()
{
    GameParamManager::CancelHook();
    PanelManager::OpenPanel("GameInfoPanel");
}

void DualTouchPanel::PropCallBack(KzNetObject& player, std::string_view name, const Param&, const Param&)
{
    // Only a value other than 0 strips the buttons; a return to 0 does not bring them back here.
    if (name == "Dead" && player.GetPropByte(name) != 0)
        InitInfo();
    else if (name == "LockStatus")
        ShowLock(player.GetPropInt(name) != 0);
}

void DualTouchPanel::CompomentCreatCallBack(CustomParam& args)
{
    if (ComponentFactory::Made<HiderCompoment>(args))
        ShowHiderButtons();
    else if (ComponentFactory::Made<CaptorsCompoment>(args))
        ShowSeekerButtons();
}

void DualTouchPanel::ChangeCameraCallBack()
{
    // Sets the seeker's layout first; in third person the lines below swap crouch for height
    // again.
    ShowSeekerButtons();
    if (!m_inputCompoment->isThirdCam)
        return;
    SetActive(m_heighttra, true);
    SetActive(m_downtra, false);
    // The crouch button has just been hidden, so a crouching player is stood up here.
    m_player->CrossFade("idle");
    SetCrouching(false);
}

void DualTouchPanel::HiderChangeCompleteCallBack(CustomParam& args)
{
    // The event names the hider who changed, and one about another player must not touch this
    // player's lock.
    if (args.GetLong(0) != m_playerNetobj->ID())
        return;
    ShowLock(false);
    SendLockStatus(false);
}

} // namespace client
