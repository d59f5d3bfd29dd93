/*
 * Holds the movement buttons' handlers and the handles they act through. Jump, crouch and lock
 * answer a single click, while rise and lower are held buttons that write their state straight
 * into m_inputCompoment.
 */
#pragma once

#include "client/ui/framework/Panel.h"
#include "client/world/PlayerEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"

namespace client {

// The movement buttons of a match: jump, crouch, the hider's lock, and raising and lowering the camera.
class DualTouchPanel final : public UIBase {
public:
    static void Describe(TypeBuilder<DualTouchPanel>& type);

    void SwitchThrid(bool isthrid);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void InitInfo();
    void ShowHiderButtons();
    void ShowSeekerButtons();
    void ShowLock(bool locked);
    void SetCrouching(bool crouching);

    void JumpClick();
    void DownClick();
    void LockClick();
    // A press sets the flag and the release clears it, so it stays true for as long as the button
    // is held. m_inputCompoment must be bound before any of these four handlers runs, as they use
    // it untested.
    void RiseDown() { m_inputCompoment->isRise = true; }
    void RiseUp() { m_inputCompoment->isRise = false; }
    void LowerDown() { m_inputCompoment->isLower = true; }
    void LowerUp() { m_inputCompoment->isLower = false; }
    void OpenSettingPanel();
    void OpenVistor();

    void PropCallBack(KzNetObject& player, std::string_view name, const Param&, const Param&);
    void CompomentCreatCallBack(CustomParam& args);
    void ChangeCameraCallBack();
    void HiderChangeCompleteCallBack(CustomParam& args);

    Handle<Transform> m_jumptra;
    Handle<Transform> m_locktra;
    Handle<Transform> m_heighttra;
    Handle<Transform> m_downtra;

    Handle<PlayerEntity> m_player;
    std::shared_ptr<KzNetObject> m_playerNetobj;
    Handle<PlayerInputCompoment> m_inputCompoment;
};

} // namespace client
