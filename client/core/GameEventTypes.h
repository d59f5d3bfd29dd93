/*
 * Builds the event enum and the table of its names from one list, expanded twice, so the two
 * cannot drift apart. An event's place in the list is its number, which is why GameEventNames can
 * be indexed by the enum value. The event bus sizes its handler array by the same table, so a new
 * name gets its handler list without further change.
 */
#pragma once

#include <string_view>

namespace client {

// Numbered from 0: three events of the socket, then one for each server message (the Engine ones), then,
// from ExitScene on, the client's own.
// clang-format off
#define HIDESEEK_GAME_EVENTS(X)                                                                             \
    X(Inavlid) X(ConnectedToServer) X(DisconnectedFromServer) X(ConnectServerFailed)                        \
    X(EngineLoginSuccess) X(EngineDeclarePropertyTable) X(EngineDeclareRecordTable) X(EngineEnterScene)     \
    X(EngineAddSceneObject) X(EngineRemoveSceneObject) X(EngineSetSceneProperty)                            \
    X(EngineSetObjectProperty) X(EngineCreateView) X(EngineDeleteView) X(EngineSetViewPropery)              \
    X(EngineViewAdd) X(EngineViewRemove) X(EngineViewChange) X(EngineRecordAddRow)                          \
    X(EngineRecordRemoveRow) X(EngineRecordSetValue) X(EngineRecordClear) X(EngineServerCustom)             \
    X(EngineRelocate) X(EngineMove) X(EngineMultiMove) X(EngineSetMultiObjectProp)                          \
    X(EngineAddMultiSceneObject) X(EngineRemoveMultiSceneObject) X(EngineServerErrorCode) X(EngineIdle)     \
    X(EngineLoginQueue) X(EngineCpAddSceneObject) X(EngineCpRecordAddRow) X(EngineCpViewAdd)                \
    X(EngineCpServerCustom) X(EngineCpMultiMove) X(EngineCpSetMultiObjectProp)                              \
    X(EngineCpAddMultiSceneObject) X(ExitScene) X(EnterScene) X(MainUIReady) X(BeginSkill) X(EndSkill)      \
    X(EntityCreated) X(EntityDestroy) X(StartSmart) X(StopSmart) X(CutsceneBegin) X(CutsceneEnd)            \
    X(NetViewAdd) X(TaskFinished) X(FakeRuleComplete) X(ChatDatasReady) X(ChatData) X(SystemMessage)        \
    X(ChatPlayerInfo) X(ChatClear) X(SkillDamage) X(SkillMiss) X(SkillDizz) X(PlayerAddHp) X(PlayerAddMp)   \
    X(PlayerAddExp) X(RedPointRefresh) X(OpenDrug) X(ClosePanelEvent) X(OpenPanelEvent)                     \
    X(DestroyPanelEvent) X(KillNpc) X(ClickWidget) X(ClientRuleEnd) X(VoiceRecordFinish)                    \
    X(VoiceRecognizeFinish) X(VoicePlayFinish) X(ReleaseSkill) X(ChangeLanguage)                            \
    X(HiderChangeModelComplete) X(ClientCustomSystemMessage) X(ClientCombatSceneHint) X(CheckHiderModel)    \
    X(LockHider) X(UnLockHider) X(CancelHook) X(ViewScroll) X(PlayShowAnim) X(ShowGuideModel)               \
    X(ChangeGuideModel) X(ShowGuideTime) X(GuideModelCatched) X(CreateGuidePolice) X(GuidePoliceMove)       \
    X(GuideRotateComplete) X(CompomentDestory) X(CompomentCreat) X(CompomentEnable) X(CompomentDisbale)     \
    X(ChangeCamera) X(AttackEnd) X(BeInjured) X(SetSensivity) X(RefreshTime)
// clang-format on

#define HIDESEEK_ENUMERATOR(name) name,
// No enumerator sets its own value, so a name put in the middle moves each later one up by one.
enum class GameEventTypes { HIDESEEK_GAME_EVENTS(HIDESEEK_ENUMERATOR) };
#undef HIDESEEK_ENUMERATOR

#define HIDESEEK_NAME(name) #name,
// Holds 102 names for the numbers 0 to 101. Each is the identifier as spelled in the list, so
// renaming an event also changes the text the bus logs.
inline constexpr std::string_view GameEventNames[] = {HIDESEEK_GAME_EVENTS(HIDESEEK_NAME)};
#undef HIDESEEK_NAME
#undef HIDESEEK_GAME_EVENTS

// Inavlid is 0, the socket events are 1 to 3 and the Engine ones 4 to 38. A name added or removed
// among them stops the build here; two that trade places do not.
static_assert(static_cast<int>(GameEventTypes::ExitScene) == 39);
// The client's own events are 39 to 101, 63 in all. A name inserted among them trips this check
// alone, and one appended after RefreshTime trips neither.
static_assert(static_cast<int>(GameEventTypes::RefreshTime) == 101);

} // namespace client
