#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/SimpleTween.h"
#include "client/ui/framework/TimerCompoment.h"
#include "client/ui/framework/ToastSlots.h"
#include "client/world/PlayerEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"

#include <map>
#include <vector>

namespace client {

struct ItemMainCfg;

struct NewCombatPanelManifest : Manifest {
    // The clock before the hunt.
    HIDESEEK_WIDGET(TimerCompoment, stateTimer);
    // On the banner itself.
    HIDESEEK_WIDGET(TimerCompoment, gameinfoTimer);
    // Carries the cues of the hunt.
    HIDESEEK_WIDGET(TimerCompoment, gamestateTimer);
    HIDESEEK_WIDGET(Text, cloneStateHint);
    HIDESEEK_WIDGET(SimpleTween, hidertween);
    HIDESEEK_WIDGET(SimpleTween, seekertween);
    HIDESEEK_WIDGET(Text, seekernum);
    HIDESEEK_WIDGET(Text, hidernum);
    HIDESEEK_WIDGET(Text, gameInfo);
    HIDESEEK_WIDGET(Transform, tips);
    HIDESEEK_WIDGET(Transform, tip1);
    HIDESEEK_WIDGET(Transform, tip2);
    HIDESEEK_WIDGET(Transform, tip3);
    // The clock of the hunt.
    HIDESEEK_WIDGET(TimerCompoment, cloneTimer);
    HIDESEEK_WIDGET(TimerCompoment, sceneinfoTimer);
    HIDESEEK_WIDGET(TimerCompoment, coolTimer);
    HIDESEEK_WIDGET(Text, roomid);
    HIDESEEK_WIDGET(TimerCompoment, invincibleTimer);
    HIDESEEK_WIDGET(TimerCompoment, designTimer);
    HIDESEEK_WIDGET(TimerCompoment, farattackTimer);
    HIDESEEK_WIDGET(Transform, injured);
    // Beeps.
    HIDESEEK_WIDGET(TimerCompoment, countdownTimer);
};

// A pick-up that lies on the map.
struct PickItemInfo {
    std::int64_t unique = 0;
    std::string itemid;
    int item_num = 0;
    Vec3 position{0};
};

// The head-up display of a match. It turns the scene's "CloneState" into clocks, hints and the local player's
// controls, and shows the server's tips and the objects that exist only on the client.
class NewCombatPanel final : public Panel<NewCombatPanelManifest> {
public:
    // Seconds.
    static constexpr int CombatTotalTime = 200;
    static constexpr int GameInfoHintTime = 5;
    static constexpr int SceneInfoTime = 3;
    static constexpr int DesignTime = 5;
    static constexpr int HangTime = 80;
    // The object id of the client's own copy of a thrown egg.
    static constexpr std::int64_t rubberid = 66666666;

    static void Describe(TypeBuilder<NewCombatPanel>& type);

    // The egg or grenade that the local player threw last, for the few seconds in which it flies and lands.
    Handle<BaseEntity> OwnThrow() const;

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;

    void RemoveDeductedProps();
    void ShowCounters();
    void ShowOwnCamp();
    bool MayIdle() const;
    void UpdateHangTimer();
    void CloneStateCallBack(KzNetObject& scene, std::string_view name, const Param&, const Param&);
    void PropChangeCallBack(KzNetObject& player, std::string_view name, const Param&, const Param&);
    void CloseCallBack(CustomParam& args);

    // NewCombatPanelPhases.cpp
    void SetCloneStateInfo(bool isstart);
    void EnterHidingState(PlayerType camp);
    // False for a player who is out.
    bool StartHunt(PlayerType camp);
    void EnterGamingState();
    void UncoverClock();
    void StartFinalCountdown();
    void ShowTimeIsUp();
    void EnterPrizeState();
    void PrizeOnFinish();
    void EnableHiderControls();
    void EnableSeekerControls();
    // A seeker does not watch the hiders hide: they are out of sight until the hunt.
    void ConcealHiders();
    void Conceal(const Handle<PlayerEntity>& entity);
    void RevealHiders();
    void EntityCreated(CustomParam& args);
    void ShowCloneStateTIme();
    void EntertimeSecondHide(int seconds);
    void StartCountdown(int seconds, int sound);
    void SetGameInfoTimer(int seconds, std::string_view key, std::string_view color = "",
                          TimerCompoment::OnFinish end = {});
    void RefreshTime();
    int SecondsLeft() const;
    static void SetBaffleTransparent(Handle<PlayerEntity> entity);

    // NewCombatPanelTips.cpp
    void InitTips();
    void UpdateTips();
    void ShowSystemMessage(std::string_view message);
    void ShowSceneTips(std::string_view text);
    Routine Flash();
    void SceneTipsCallBack(CustomParam& args);
    void PickSuccessCallBack(CustomParam& args);
    void HiderTipCallBack(CustomParam& args);
    void InvincibleCallBack();
    void SceneHintCallBack(CustomParam& args);
    void BeInjuredCallBack() { StartRoutine(Flash()); }
    void GetItemCallBack(CustomParam& args);
    // Shows the timer's object for that long. An `end` is called in place of hiding it.
    static void ShowFor(Handle<TimerCompoment> timer, int seconds, TimerCompoment::OnFinish end = {});

    // NewCombatPanelObjects.cpp
    void CreatNpcItem();
    Handle<BaseEntity> GetGhost(const ItemMainCfg& item);
    void SetDesignPos(float scale);
    void PickCallBack(CustomParam& args);
    void DelePickCallBack(CustomParam& args);
    void HiderPosTipCallBack(CustomParam& args);
    void PlayWhistleCallBack(CustomParam& args);
    void PlayRubberCallBack(CustomParam& args);
    void PlayBombCallBack(CustomParam& args);
    void PlayHitCallBack(CustomParam& args);
    void KeepOwnThrow(Handle<BaseEntity> thrown);

    // Each marks a counter as that of the player's own camp.
    Handle<Transform> m_seekerMark;
    Handle<Transform> m_hiderMark;

    std::shared_ptr<KzNetObject> m_scene;
    std::shared_ptr<KzNetObject> m_player;
    Handle<PlayerEntity> m_mainPlayer;
    Handle<PlayerInputCompoment> m_inputCompoment;
    Handle<Animator> m_doorAnimator;

    std::string m_cloneStateHintMsg;
    int m_totalTime = 0;
    float m_hangTimer = 0;
    std::vector<Handle<PlayerEntity>> m_concealed;
    // The seconds that each toast has been shown.
    ToastSlots m_toasts;

    std::vector<PickItemInfo> m_pickItemList;
    // The models that point at a hider, by item, and the one in use with its target.
    std::map<int, Handle<BaseEntity>> m_ghosts;
    Handle<BaseEntity> m_designEntity;
    Vec3 m_designPos{0};
    std::int64_t m_bombid = 6666666;
    Handle<BaseEntity> m_ownThrow;
    double m_ownThrowTime = 0;
};

} // namespace client
