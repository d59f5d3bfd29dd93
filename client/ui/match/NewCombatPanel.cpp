/*
 * Sets up the match display and keeps its simplest parts current: the room number, the two alive
 * counters, the camp marks, the reaction to the local player's death and the hint for an idle
 * player. Init fetches the scene and player objects that OnStart, Register and the callbacks use
 * unchecked, so it has to run before them. After that, changes of properties and messages drive
 * the callbacks, while OnUpdate advances the tips and the idle clock each frame.
 */
#include "client/ui/match/NewCombatPanel.h"

#include "client/core/InputManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/platform/AdvertGate.h"
#include "client/ui/match/HookHintPanel.h"
#include "client/world/EntityManager.h"
#include "client/world/controls/HiderCompoment.h"
#include "client/world/movement/EntityMoveCompoment.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace client {
namespace {

// Matches from the queues are numbered above this, and their numbers are of no use to a player.
constexpr std::int64_t LastRoomNumber = 100000;

} // namespace

void NewCombatPanel::Describe(TypeBuilder<NewCombatPanel>& type)
{
    type.Field("seekerMark", &NewCombatPanel::m_seekerMark).Field("hiderMark", &NewCombatPanel::m_hiderMark);
}

void NewCombatPanel::Init()
{
    m_scene = KzNetObjectManager::Scene();
    m_mainPlayer = EntityManager::MainPlayer();
    m_player = m_mainPlayer->Netobject();
    m_inputCompoment = m_mainPlayer->GetCompoment<PlayerInputCompoment>();

    // The door's animator is switched off from the start, so the door does not move until
    // something enables it. A scene without such a door leaves the handle empty, so check it
    // before use.
    m_doorAnimator = Target(Scene::Find("PoliceDoor")).Get<Animator>();
    if (m_doorAnimator)
        m_doorAnimator->SetEnabled(false);
}

void NewCombatPanel::OnStart()
{
    const std::int64_t room = m_scene->GetPropLong("RoomID");
    SetText(m_manifest.roomid, room);
    // The limit itself still counts as a room worth showing: 100000 is displayed, 100001 is
    // hidden.
    SetActive(m_manifest.roomid, room <= LastRoomNumber);
    RemoveDeductedProps();

    InitTips();
    SetActive(m_manifest.gamestateTimer, true);
    SetActive(m_manifest.countdownTimer, true);
    for (const Target widget : std::initializer_list<Target>{m_manifest.gameinfoTimer, m_manifest.stateTimer,
                                                             m_manifest.coolTimer, m_manifest.sceneinfoTimer,
                                                             m_manifest.injured, m_manifest.farattackTimer})
        SetActive(widget, false);
    // The callbacks redraw the counters and marks only when a property changes, so the values at
    // the start have to be drawn here.
    ShowCounters();
    ShowOwnCamp();

    m_mainPlayer->SetCurCameraCompoment(CameraCompomentType::Free);
    // True marks the state that the panel finds on opening; CloneStateCallBack passes false for
    // the changes that come later.
    SetCloneStateInfo(true);
}

void NewCombatPanel::OnUpdate()
{
    UpdateTips();
    UpdateHangTimer();
}

void NewCombatPanel::Register()
{
    // Scene and player are listened to separately: "CloneState" and the alive counts arrive from
    // the scene, "RoomCamp" and "Dead" from the player.
    ListenToProperties(m_scene, {this, &NewCombatPanel::CloneStateCallBack});
    ListenToProperties(m_player, {this, &NewCombatPanel::PropChangeCallBack});
    Listen(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST, {this, &NewCombatPanel::PickCallBack});
    Listen(SERVER_CUSTOMMSG_DEL_PICKUP_ITEM, {this, &NewCombatPanel::DelePickCallBack});
    Listen(SERVER_CUSTOMMSG_CLONE_SCENE_TIPS, {this, &NewCombatPanel::SceneTipsCallBack});
    Listen(SERVER_CUSTOMMSG_PICKUP_ITEM_SUCCESS, {this, &NewCombatPanel::PickSuccessCallBack});
    Listen(SERVER_CUSTOMMSG_HIDER_QUESTION_TIPS, {this, &NewCombatPanel::HiderTipCallBack});
    Listen(SERVER_CUSTOMMSG_HIDER_POSITION_TIPS, {this, &NewCombatPanel::HiderPosTipCallBack});
    Listen(SERVER_CUSTOMMSG_NO_INJURY_TIPS, {this, &NewCombatPanel::InvincibleCallBack});
    Listen(SERVER_CUSTOMMSG_HIDER_PLAY_WHISTLE, {this, &NewCombatPanel::PlayWhistleCallBack});
    Listen(SERVER_CUSTOMMSG_HIDER_PLAY_RUBBER, {this, &NewCombatPanel::PlayRubberCallBack});
    Listen(SERVER_CUSTOMMSG_THROW_GRENADE, {this, &NewCombatPanel::PlayBombCallBack});
    Listen(SERVER_CUSTOMMSG_PLAYER_HIT, {this, &NewCombatPanel::PlayHitCallBack});
    Listen(SERVER_CUSTOMMSG_GET_ITEM, {this, &NewCombatPanel::GetItemCallBack});
    Listen(GameEventTypes::ClientCombatSceneHint, {this, &NewCombatPanel::SceneHintCallBack});
    Listen(GameEventTypes::BeInjured, {this, &NewCombatPanel::BeInjuredCallBack});
    Listen(GameEventTypes::ClosePanelEvent, {this, &NewCombatPanel::CloseCallBack});
    Listen(GameEventTypes::RefreshTime, {this, &NewCombatPanel::RefreshTime});
    Listen(GameEventTypes::EntityCreated, {this, &NewCombatPanel::EntityCreated});
}

// The prop "Crate_3" stands in the group "Crate".
void NewCombatPanel::RemoveDeductedProps()
{
    constexpr std::string_view Record = "DeductPropRec";
    for (int row = 0; row < m_scene->GetRecordRowNum(Record); ++row) {
        const std::string name = m_scene->GetRecordValue(Record, row, 0).ToString();
        // The cut is at the last underscore, so "Big_Crate_3" is looked up as
        // "Big_Crate/Big_Crate_3". A name without an underscore has no group and is skipped.
        if (const std::size_t cut = name.rfind('_'); cut != std::string::npos)
            SetActive(Scene::Find(fmt::format("{}/{}", name.substr(0, cut), name)), false);
    }
}

void NewCombatPanel::ShowCounters()
{
    SetText(m_manifest.hidernum, m_scene->GetPropInt("AliveHiderNum"));
    SetText(m_manifest.seekernum, m_scene->GetPropInt("AliveSeekerNum"));
}

void NewCombatPanel::ShowOwnCamp()
{
    // The marks are tested independently, so a camp that is neither of the two turns both off.
    SetActive(m_seekerMark, CampOf(*m_player) == PlayerType::Seeker);
    SetActive(m_hiderMark, CampOf(*m_player) == PlayerType::Hider);
}

// Only moving counts as playing, and only one who may walk can idle: standing still is how a locked hider
// hides, a seeker waits in the cell until the door opens, and a ghost may just watch.
bool NewCombatPanel::MayIdle() const
{
    const Handle<EntityMoveCompoment> walking = m_mainPlayer->GetCompoment<EntityMoveCompoment>();
    // The lock can come from the player's property or from the local input component, and either
    // is enough. A player without an input component is judged by the property alone.
    const bool locked =
        m_player->GetPropInt("LockStatus") != 0 || (m_inputCompoment && m_inputCompoment->isLock);
    return walking && walking->IsEnable() && !m_mainPlayer->IsDead() && !locked &&
           KzNetObjectManager::GetCurCloneState() != clone_state_prize;
}

void NewCombatPanel::UpdateHangTimer()
{
    // The clock starts over rather than pausing: after 70 idle seconds, a single frame with input
    // or in a state where idling is allowed to nobody costs all 70.
    if (InputManager::HasInput() || !MayIdle()) {
        m_hangTimer = 0;
        return;
    }
    m_hangTimer += Time::Delta();
    // The clock keeps growing while the hint is up, so the check for an open panel keeps it from
    // being opened again every frame.
    if (m_hangTimer > HangTime && !PanelManager::IsOpen(HookHintPanel::Name))
        PanelManager::OpenPanel(HookHintPanel::Name, UILAYER::HIGH);
}

void NewCombatPanel::CloseCallBack(CustomParam& args)
{
    // Without this, a clock still above HangTime would reopen the hint on the next idle frame.
    // From zero, it takes another 80 seconds.
    if (args.GetString(0) == HookHintPanel::Name)
        m_hangTimer = 0;
}

void NewCombatPanel::CloneStateCallBack(KzNetObject&, std::string_view name, const Param&, const Param&)
{
    if (name == "CloneState") {
        SetCloneStateInfo(false);
    } else if (name == "AliveHiderNum") {
        // Both counters are redrawn, but only the one whose number changed plays its tween.
        ShowCounters();
        m_manifest.hidertween->Play();
    } else if (name == "AliveSeekerNum") {
        ShowCounters();
        m_manifest.seekertween->Play();
    }
}

void NewCombatPanel::PropChangeCallBack(KzNetObject& player, std::string_view name, const Param&,
                                        const Param&)
{
    if (name == "RoomCamp")
        ShowOwnCamp();
    // "Dead" going back to 0 ends here too, so what follows runs only when the player goes out.
    if (name != "Dead" || player.GetPropByte(name) == 0)
        return;
    // The player may have been standing locked or waiting with walking switched off. Running and
    // walking are restored so that one who is out can still move about, now under the death
    // camera.
    m_mainPlayer->SetMovementMode(MovementMode::Run);
    m_mainPlayer->EnableCompoment<EntityMoveCompoment>();
    m_mainPlayer->SetCurCameraCompoment(CameraCompomentType::Die);
    if (m_mainPlayer->GetCompoment<HiderCompoment>())
        SetLangUageText(m_manifest.cloneStateHint, "becatched");
    // One who is out is offered a video, or to be rid of adverts, while the match plays out; not one who is
    // rid of them already.
    if (!AdvertsSpared(player))
        PanelManager::OpenPanel("DeathAdvPanel");
}

} // namespace client
