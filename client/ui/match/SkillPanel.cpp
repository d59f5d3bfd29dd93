/*
 * Runs the action buttons of a match. The Skills table ties a button to its skill id, its cooldown
 * category and the input flag it raises, and the loops that show, hide and cool down the buttons
 * go over that table. OnStart picks the hider's or the seeker's layout from the player's
 * components, and CompomentCreatCallBack does so when such a component is made later. Callbacks on
 * the player's properties, the skill record and the tool box view then keep the purse, the buttons
 * and the grenade count in step. Init has to come first, as it fetches the player and the net
 * object that the rest relies on.
 */
#include "client/ui/match/SkillPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/MatchTables.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AdvertGate.h"
#include "client/ui/framework/TimerCompoment.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/match/Cooldowns.h"
#include "client/world/EntityManager.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/HiderCompoment.h"

namespace client {
namespace {

constexpr int NotReadySound = 310140;
constexpr int SpeedSound = 310085;
constexpr int CameraSound = 310035;
// Tells the settings panel that it is opened from a match.
constexpr int SettingsInMatch = 1;

constexpr std::string_view SkillRec = "SkillRec";
constexpr int SkillIdColumn = 0;
// A 0 in this column withdraws the skill of that row; other values leave its button alone.
constexpr int AvailableColumn = 2;

} // namespace

// The values are the skill id, the cooldown category, the button and the input flag. The id is
// used for SkillMainCfg and SkillRec, the category for the cooldowns of the player's net object,
// so the two are not interchangeable.
const SkillPanel::Skill SkillPanel::ChangeModel{5001, 201, &SkillPanelManifest::change,
                                                &PlayerInputCompoment::isChangeModel};
const SkillPanel::Skill SkillPanel::AddSpeed{5002, 202, &SkillPanelManifest::speed,
                                             &PlayerInputCompoment::isAddSpeed};
const SkillPanel::Skill SkillPanel::Rubber{5004, 204, &SkillPanelManifest::pegg,
                                           &PlayerInputCompoment::isUseRubber};
const SkillPanel::Skill SkillPanel::Whistle{5005, 205, &SkillPanelManifest::whistle,
                                            &PlayerInputCompoment::isWhistle};
// The header fixes the length at 4, so another skill needs both places changed.
const SkillPanel::Skill* const SkillPanel::Skills[] = {&ChangeModel, &AddSpeed, &Rubber, &Whistle};

void SkillPanel::Describe(TypeBuilder<SkillPanel>& type)
{
    type.Field("centerPoint", &SkillPanel::m_centerPoint);
    HIDESEEK_HANDLERS(type, ChangeModelClick, AddSpeeClick, PlayEggClick, PlayWhistleClick, PlayBombClick,
                      ChangeThridCamera, LookOtherClick, OpenSettingClick, OpenGameInfoClick);
}

void SkillPanel::Init()
{
    m_player = EntityManager::MainPlayer();
    m_playerNetobj = m_player->Netobject();
    m_NetView = KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box);
    ShowPurse();
    InitInfo();
}

void SkillPanel::OnStart()
{
    m_inputCompoment = m_player->GetCompoment<PlayerInputCompoment>();
    // A dead player keeps the bare layout that Init has set up through InitInfo.
    if (m_player->IsDead())
        return;
    if (m_player->GetCompoment<HiderCompoment>()) {
        InitHiderSkill();
        // Has to follow InitHiderSkill, which switches on all the skill buttons, because it takes
        // two of them away again.
        SetCloneInfo();
    } else if (m_player->Captors()) {
        InitSeekerSkill();
    }
}

void SkillPanel::Register()
{
    ListenToProperties(m_playerNetobj, {this, &SkillPanel::PropCallBack});
    Listen(GameEventTypes::CompomentCreat, {this, &SkillPanel::CompomentCreatCallBack});
    Listen(GameEventTypes::LockHider, {this, &SkillPanel::LockHiderCallBack});
    Listen(GameEventTypes::UnLockHider, {this, &SkillPanel::UnLockHiderCallBack});
    ListenToRecord(m_playerNetobj, SkillRec, {this, &SkillPanel::SkillRecCallBack});
    ListenToView(m_NetView, {this, &SkillPanel::NetViewCallBack});
    // NetViewCallBack listens to grenades as they are added; this line is for a stack that m_bombs
    // already holds when the panel registers.
    ListenToProperties(m_bombs, {this, &SkillPanel::NetViewPropCallBack});
}

// The common base of the layouts: it leaves only the player list on. The hider's, the seeker's and
// the dead player's layouts switch their own widgets on afterwards, so it has to be the first step
// in them.
void SkillPanel::InitInfo()
{
    for (const Skill* skill : Skills)
        SetActive(m_manifest.*skill->button, false);
    for (const Handle<Transform>& widget :
         {m_manifest.cameratra, m_manifest.bomb, m_centerPoint, m_manifest.looktra})
        SetActive(widget, false);
    SetActive(m_manifest.playerlist, true);
}

void SkillPanel::InitHiderSkill()
{
    InitInfo();
    InitCoolSkillTime();
    for (const Skill* skill : Skills)
        SetActive(m_manifest.*skill->button, true);
    // HideIfWithdrawn can only hide, so these rows are checked after the loop that shows the
    // buttons; the other way round, withdrawn skills would come back.
    for (int row = 0; row < m_playerNetobj->GetRecordRowNum(SkillRec); ++row)
        HideIfWithdrawn(row);
}

// A seeker starts in third person.
void SkillPanel::InitSeekerSkill()
{
    InitInfo();
    SetActive(m_manifest.cameratra, true);
    // InitThridCamera flips the view instead of setting it, so calling it in third person would
    // lead to first person.
    if (!m_inputCompoment->isThirdCam)
        InitThridCamera();
}

// Takes up the cooldowns that are still running. With the server time at 9500 and an end at 12000,
// the button gets the remaining 2500 milliseconds; an end equal to the server time counts as over.
void SkillPanel::InitCoolSkillTime()
{
    const std::int64_t now = ServerTimeManager::GetServerTime();
    for (const Cooldown& cooldown : CooldownsOf(*m_playerNetobj))
        for (const Skill* skill : Skills)
            if (skill->cooldownCategory == cooldown.category && now < cooldown.end)
                SetSkillCoolTime(*skill, cooldown.end - now);
}

void SkillPanel::InitThridCamera()
{
    GameParamManager::CancelHook();
    m_inputCompoment->isThirdCam = !m_inputCompoment->isThirdCam;
    // The aiming mark goes with first person, and for a seeker whose grenade button is on.
    // Otherwise it is left as it is.
    if (m_player->Captors() && m_manifest.bomb->Owner().IsActiveSelf())
        SetActive(m_centerPoint, !m_inputCompoment->isThirdCam);
    // Raised after the flag has flipped, so that a listener reading isThirdCam finds the new view.
    GameEventManager::RaiseEvent(GameEventTypes::ChangeCamera);
}

void SkillPanel::SetCloneInfo()
{
    if (KzNetObjectManager::GetCurCloneState() != clone_state_gaming)
        return;
    SetActive(m_manifest.change, false);
    SetActive(m_manifest.speed, false);
}

void SkillPanel::ShowPurse()
{
    SetText(m_manifest.goldcoin, m_playerNetobj->GetPropLong("GoldCoin"));
    SetText(m_manifest.diamond, m_playerNetobj->GetPropLong("Diamonds"));
}

void SkillPanel::HideIfWithdrawn(int row)
{
    if (m_playerNetobj->GetRecordValue(SkillRec, row, AvailableColumn).GetInt32() != 0)
        return;
    // The id is compared as text: a record value that reads "5004" matches Rubber and hides its
    // button. An id outside the table hides nothing.
    const std::string id = m_playerNetobj->GetRecordValue(SkillRec, row, SkillIdColumn).ToString();
    for (const Skill* skill : Skills)
        if (id == std::to_string(skill->id))
            SetActive(m_manifest.*skill->button, false);
}

// Takes milliseconds and gives the timer seconds, worked out as the span from 0 to that value. A
// button without a timer shows no cooldown.
void SkillPanel::SetSkillCoolTime(const Skill& skill, std::int64_t milliseconds)
{
    if (const Handle<TimerCompoment> timer = Target(m_manifest.*skill.button).Get<TimerCompoment>()) {
        timer->SetTotalTime(static_cast<float>(SecondsBetween(0, milliseconds)));
        timer->Play();
    }
}

// Starts the cooldown on the button, then raises the input flag. A skill without a table row only
// goes without its cooldown; the flag is raised all the same.
void SkillPanel::Use(const Skill& skill)
{
    if (const SkillMainCfg* row = ConfigManager::Get<SkillMainCfgLoader>()->GetValue(skill.id))
        SetSkillCoolTime(skill, row->CDTime);
    (*m_inputCompoment).*skill.request = true;
}

// The timer on the button is the gate: while it plays, a press gives the not-ready sound and
// raises no flag. A button without a timer cannot be used this way at all. The result tells
// AddSpeeClick whether to play its own sound.
bool SkillPanel::UseIfReady(const Skill& skill)
{
    GameParamManager::CancelHook();
    const Handle<TimerCompoment> timer = Target(m_manifest.*skill.button).Get<TimerCompoment>();
    if (!timer)
        return false;
    if (timer->IsPlay()) {
        PlayUISound(NotReadySound);
        return false;
    }
    Use(skill);
    return true;
}

// Whether it is too soon for another shape is the server's to say.
void SkillPanel::ChangeModelClick()
{
    GameParamManager::CancelHook();
    // Goes straight to Use, so a timer that is still playing does not hold the press back.
    Use(ChangeModel);
}

void SkillPanel::AddSpeeClick()
{
    if (UseIfReady(AddSpeed))
        PlayUISound(SpeedSound);
}

void SkillPanel::PlayBombClick()
{
    GameParamManager::CancelHook();
    m_inputCompoment->isUseBomb = true;
}

void SkillPanel::ChangeThridCamera()
{
    PlayUISound(CameraSound);
    InitThridCamera();
}

void SkillPanel::LookOtherClick()
{
    GameParamManager::CancelHook();
    m_inputCompoment->isLookOther = true;
}

void SkillPanel::OpenSettingClick()
{
    GameParamManager::CancelHook();
    PanelManager::OpenPanel("SettingPanel", UILAYER::NORMAL, SettingsInMatch);
}

void SkillPanel::OpenGameInfoClick()
{
    ShowInterstitialIfDue(m_playerNetobj.get(), Interstitial::IAd);
    GameParamManager::CancelHook();
    PanelManager::OpenPanel("GameInfoPanel");
}

void SkillPanel::PropCallBack(KzNetObject& player, std::string_view name, const Param&, const Param&)
{
    if (name == "GoldCoin" || name == "Diamonds") {
        ShowPurse();
    } else if (name == "Dead" && player.GetPropByte(name) != 0) {
        // InitInfo hides the look button along with the others, so it has to run before that
        // button is shown.
        InitInfo();
        SetActive(m_manifest.looktra, true);
        ShowInterstitialIfDue(m_playerNetobj.get(), Interstitial::IAd);
    }
}

void SkillPanel::CompomentCreatCallBack(CustomParam& args)
{
    if (ComponentFactory::Made<HiderCompoment>(args))
        InitHiderSkill();
    else if (ComponentFactory::Made<CaptorsCompoment>(args))
        InitSeekerSkill();
}

void SkillPanel::SkillRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                                  std::span<const Param>)
{
    if (change == KzNetobjectRecordChangeTypes::SetValue && column == AvailableColumn)
        HideIfWithdrawn(row);
}

void SkillPanel::NetViewCallBack(KzNetViewChangeTypes change, int, int, KzNetObject* object)
{
    if (!object || object->ConfigID() != CaptorsCompoment::BombItem)
        return;
    // Remove has to name the same object and method that Add registered, so one callback serves
    // both branches.
    const WqObjectPropChangeCallback onChange{this, &SkillPanel::NetViewPropCallBack};
    if (change == KzNetViewChangeTypes::Add) {
        // The view passes a raw pointer; shared_from_this gives the panel a share in the object,
        // which has to be owned by a shared_ptr already.
        m_bombs = object->shared_from_this();
        ListenToProperties(m_bombs, onChange);
        SetBombNum(object->GetPropInt("Amount"));
    } else if (change == KzNetViewChangeTypes::Remove) {
        object->UnregisterPropertyChange(onChange);
        m_bombs = nullptr;
        SetBombNum(0);
    }
}

void SkillPanel::NetViewPropCallBack(KzNetObject& bombs, std::string_view name, const Param&, const Param&)
{
    if (name == "Amount")
        SetBombNum(bombs.GetPropInt(name));
}

// An amount of 0 hides the button. The aiming mark follows the amount only for a seeker in first
// person; in third person it is left to InitThridCamera, which looks at the button when the view
// changes.
void SkillPanel::SetBombNum(int amount)
{
    SetActive(m_manifest.bomb, amount > 0);
    if (!m_inputCompoment->isThirdCam && m_player->Captors())
        SetActive(m_centerPoint, amount > 0);
    SetText({m_manifest.bomb, "num"}, amount);
}

void SkillPanel::InitBombInfo(int flag)
{
    const int amount = m_NetView ? m_NetView->CountViewObjectConfigID(CaptorsCompoment::BombItem) : 0;
    // Flag 1 with no grenades changes neither the button nor the mark, and the same holds for
    // flags other than 0 and 1; the number is written in every case.
    if (flag == 0 || (flag == 1 && amount > 0)) {
        SetActive(m_manifest.bomb, flag == 1);
        SetActive(m_centerPoint, flag == 1);
    }
    SetText({m_manifest.bomb, "num"}, amount);
}

} // namespace client
