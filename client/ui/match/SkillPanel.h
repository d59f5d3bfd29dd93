#pragma once

#include "client/ui/framework/Panel.h"
#include "client/world/PlayerEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"

namespace client {

struct SkillPanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, cameratra);
    HIDESEEK_WIDGET(Transform, change);
    HIDESEEK_WIDGET(Transform, speed);
    HIDESEEK_WIDGET(Transform, pegg);
    HIDESEEK_WIDGET(Transform, whistle);
    HIDESEEK_WIDGET(Transform, bomb);
    HIDESEEK_WIDGET(Text, goldcoin);
    HIDESEEK_WIDGET(Text, diamond);
    HIDESEEK_WIDGET(Text, changecost);
    HIDESEEK_WIDGET(Transform, looktra);
    HIDESEEK_WIDGET(Transform, playerlist);
};

// The action buttons of a match. They only set flags of the player's input component; the hider's and the
// seeker's components send the requests.
class SkillPanel final : public Panel<SkillPanelManifest> {
public:
    static void Describe(TypeBuilder<SkillPanel>& type);

    // 1 shows the grenade button and the aiming mark if there are grenades, 0 hides them.
    void InitBombInfo(int flag);
    void ShowBomb() { SetActive(m_manifest.bomb, true); }
    // Takes away the skills that are only for the hiding phase, once that is over.
    void SetCloneInfo();

private:
    struct Skill {
        int id;
        int cooldownCategory;
        Handle<Transform> SkillPanelManifest::*button;
        bool PlayerInputCompoment::*request;
    };

    static const Skill ChangeModel, AddSpeed, Rubber, Whistle;
    static const Skill* const Skills[4];

    void Init() override;
    void OnStart() override;
    void Register() override;

    void InitInfo();
    void InitDeadInfo();
    void InitHiderSkill();
    void InitSeekerSkill();
    void InitCoolSkillTime();
    void InitThridCamera();
    void ShowPurse();
    void HideIfWithdrawn(int row);
    void SetSkillCoolTime(const Skill& skill, std::int64_t milliseconds);
    void Use(const Skill& skill);
    bool UseIfReady(const Skill& skill);
    void SetBombNum(int amount);

    void ChangeModelClick();
    void AddSpeeClick();
    void PlayEggClick() { UseIfReady(Rubber); }
    void PlayWhistleClick() { UseIfReady(Whistle); }
    void PlayBombClick();
    void ChangeThridCamera();
    void LookOtherClick();
    void OpenSettingClick();
    void OpenGameInfoClick();

    void PropCallBack(KzNetObject& player, std::string_view name, const Param&, const Param&);
    void CompomentCreatCallBack(CustomParam& args);
    void LockHiderCallBack() { SetActive(m_manifest.looktra, true); }
    void UnLockHiderCallBack() { SetActive(m_manifest.looktra, false); }
    void SkillRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column, std::span<const Param>);
    void NetViewCallBack(KzNetViewChangeTypes change, int, int, KzNetObject* object);
    void NetViewPropCallBack(KzNetObject& bombs, std::string_view name, const Param&, const Param&);

    Handle<Transform> m_centerPoint;
    Handle<PlayerEntity> m_player;
    std::shared_ptr<KzNetObject> m_playerNetobj;
    std::shared_ptr<KzNetView> m_NetView;
    // The grenades in the tool box, which outlives the panel.
    std::shared_ptr<KzNetObject> m_bombs;
    Handle<PlayerInputCompoment> m_inputCompoment;
};

} // namespace client
