#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/SimpleTween.h"
#include "client/world/PlayerEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "engine/scene/Routine.h"

#include <optional>

namespace engine {
class Material;
}

namespace client {

class SImage;

struct NewGuidePanelManifest : Manifest {
    HIDESEEK_WIDGET(RectTransform, smllhint);
    HIDESEEK_WIDGET(Text, smallmsg);
    HIDESEEK_WIDGET(RectTransform, bighint);
    HIDESEEK_WIDGET(Text, bigmsg);
    HIDESEEK_WIDGET(Transform, leftdrag);
    HIDESEEK_WIDGET(Transform, rightdrag);
    HIDESEEK_WIDGET(Transform, hptra);
    HIDESEEK_WIDGET(Transform, tip);
    HIDESEEK_WIDGET(Transform, locktra);
    HIDESEEK_WIDGET(RectTransform, leftjoy);
    HIDESEEK_WIDGET(RectTransform, leftpoint);
    HIDESEEK_WIDGET(Text, timer);
    HIDESEEK_WIDGET(Transform, camera);
    HIDESEEK_WIDGET(Transform, left);
    HIDESEEK_WIDGET(Transform, right);
    HIDESEEK_WIDGET(Transform, catchhint);
    HIDESEEK_WIDGET(Transform, surebtn);
    HIDESEEK_WIDGET(Transform, steptra);
};

// The screen of the new player's tutorial. It shows the script's hints, watches the player's input and place,
// and stages the scene: the chair to find and to hide by, and a police officer who comes looking.
class NewGuidePanel final : public Panel<NewGuidePanelManifest> {
public:
    static constexpr std::string_view HideName = "Office_ChairBlue";
    static constexpr std::string_view GuideModelLayer = "GuideModel";
    static constexpr int CatchEffect = 5000003;

    static void Describe(TypeBuilder<NewGuidePanel>& type);

    // Hints, for the script's actions.
    void ShowSmallHint(std::string_view arg);
    void ShowSmallHintAndHp(std::string_view arg);
    void ShowSmallHintByEntity(std::string_view arg);
    void OpenInteractionHint(int showmask);
    void CloseInteractionHint();
    void ShowBigHint(std::string_view text);
    void HideBigHInt();
    void ShowBigHintAndTips(std::string_view arg);
    void HideBigHintAndTips();
    void ShowTips(std::string_view text);
    void HideTips();
    void ResetSwith();

    // Tests, for the script's conditions. Most also show the control that they wait for.
    bool IsMove();
    bool IsRotate();
    bool RightRotate();
    bool LeftRotate();
    bool IsClick() const { return m_isclick; }
    bool IsNextStep() const { return m_isnextstep; }
    bool IsLock();
    bool CameraClick();
    bool CanEnterYiZiRange(std::string_view name);
    bool CanEnterHiderRange(std::string_view name);
    bool CanEnterHidePoint(std::string_view arg);
    bool MovePoint(std::string_view arg);
    bool IsHitHider();
    bool PoliceAttack(std::string_view name);
    // Also false while the police officer is still loading, who cannot walk until then.
    bool CanNextGuide() const;

    // The chair's outline, added once.
    void AddOutLine(const Handle<Transform>& target);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    void UnRegister() override;
    void OnUpdate() override;
    void Destroy() override;

    // The controls that the asset binds.
    void BtnClick() { m_isclick = true; }
    void NextStepClick() { m_isnextstep = true; }
    void LockClick();
    void ChangeThridCamera();
    void SkipGuideClick();
    void CancelClick();
    void SureClick();

    // The steps' events.
    void ShowGuideModel(CustomParam& args);
    void ChangeGuideModel();
    void StartTime();
    void BeCatched();
    void CreatPolice(CustomParam& args);
    void PoliceMove(CustomParam& args);
    void RotateComplete();
    void TweenBegin() { m_isFinish = false; }
    void TweenFinish();
    void BigTweenFinish();
    // A tween that is running ignores the request, as SimpleTween does.
    void PlaySmallTween(bool forward);

    void EnableCaptorCompoment();
    void SetLayerShown(std::string_view layer, bool shown);
    void ShowHintPicture(std::string_view sprite);
    Routine ShowSmallHintAnim(float seconds);
    Routine CountDown();
    // Turns the view onto what the player is to tap, so that it stands ahead, clear of the sticks, in either
    // view.
    Routine TurnTowards(Handle<Transform> target);
    // Each condition shows the drag hints of what it asks for, and no other: walking, or turning that way.
    void ShowDragHints(bool walk, bool turn, float side = 1);
    // From the player; infinite without one.
    float HorizontalDistance(const Vec3& to) const;
    static float HorizontalDistance(const Vec3& from, const Vec3& to);
    static Handle<Object> ChildZero(const Handle<Transform>& transform);
    Handle<Transform> FindSceneObject(std::string_view name) const;
    void SetText(Target target, std::string_view text);

    bool m_isclick = false;
    bool m_isnextstep = false;
    bool m_islock = false;
    bool m_iscameraclick = false;
    bool m_ishit = false;
    bool m_startCheck = false;
    bool m_isFinish = true;
    bool m_smallHiding = false;
    bool m_bigHiding = false;
    int m_totalTime = 10;

    Handle<SimpleTween> m_smallTween;
    Handle<SimpleTween> m_alphaTween;
    Handle<SimpleTween> m_bigTween;
    Handle<SImage> m_simg;
    Handle<PlayerEntity> m_player;
    Handle<PlayerInputCompoment> m_inputCompoment;
    Handle<Transform> m_hide;
    Handle<Transform> m_YiZi;
    Handle<Transform> m_hidePoint;
    std::shared_ptr<Material> m_outlineMat;
    // The load took a reference on the material's bundle, found or not, which destruction gives back.
    bool m_outlineLoaded = false;
    Handle<BaseEntity> m_entity;
    Handle<Object> m_effect3;
    Handle<Object> m_go;
    RoutineHandle m_countDown;

    static constexpr float yiziRange = 6;
    static constexpr float hiderRange = 1;
};

} // namespace client
