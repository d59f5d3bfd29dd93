/*
 * Drives the tutorial panel's life cycle, its buttons and the scene events that the steps raise.
 * Init caches the tweens, player, chair and outline material, and Register then listens to those
 * tweens, so Init has to come first. The click handlers and OnUpdate mostly just set flags such as
 * m_islock and m_ishit, which the condition tests in NewGuidePanelScript.cpp poll. Game events go
 * the other way: they swap the player's role, run the countdown, and create and move the police
 * officer kept in m_entity.
 */
#include "client/ui/guide/NewGuidePanel.h"

#include "client/assets/AssetLoadManager.h"
#include "client/core/GameItemUtil.h"
#include "client/fx/EffectManager.h"
#include "client/ui/framework/UIFollowTarget.h"
#include "client/ui/guide/GuideManager.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment_Two.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/HiderCompoment.h"
#include "client/world/movement/EntityMoveCompoment.h"
#include "engine/host/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace client {
namespace {

constexpr std::string_view OutlineBundle = "material/hightlight.mat";
constexpr std::string_view OutlineName = "hightlight";
constexpr std::int64_t PoliceObjectID = 9999;

} // namespace

// A null transform or an object without children gives null, so callers can pass an unbound widget
// or a failed lookup straight in.
Handle<Object> NewGuidePanel::ChildZero(const Handle<Transform>& transform)
{
    if (!transform || transform->Owner().ChildCount() == 0)
        return nullptr;
    return &transform->Owner().Child(0);
}

void NewGuidePanel::Describe(TypeBuilder<NewGuidePanel>& type)
{
    HIDESEEK_HANDLERS(type, BtnClick, NextStepClick, LockClick, ChangeThridCamera, SkipGuideClick,
                      CancelClick, SureClick);
}

void NewGuidePanel::Init()
{
    m_smallTween = Target(m_manifest.smllhint).Get<SimpleTween>();
    m_alphaTween = Target(m_manifest.bighint).Get<SimpleTween>();
    // The big hint uses two tweens: the alpha tween on the widget itself and this one on its first
    // child. Only this one's finish is listened to, and it hides the whole widget.
    m_bigTween = Target(ChildZero(m_manifest.bighint)).Get<SimpleTween>();
    m_simg = Target(m_manifest.smllhint).Get<SImage>();
    m_player = EntityManager::MainPlayer();
    if (m_player)
        m_inputCompoment = m_player->GetCompoment<PlayerInputCompoment>();
    m_hide = FindSceneObject(HideName);
    m_outlineMat = AssetLoadManager::LoadAsset<Material>(std::string(OutlineBundle), OutlineName);
    m_outlineLoaded = true;
    if (m_outlineMat)
        m_outlineMat->SetFloat("_OutlineFactor", 0.01f);
}

void NewGuidePanel::Destroy()
{
    // Exchanging the flag lets the bundle be released once per load: a second call, or a call
    // without Init, unloads nothing.
    if (std::exchange(m_outlineLoaded, false))
        AssetLoadManager::UnLoadAssetBundle(std::string(OutlineBundle));
}

void NewGuidePanel::OnStart()
{
    const NewGuidePanelManifest& w = m_manifest;
    // These begin hidden because the steps bring up what they need: IsLock shows locktra,
    // CameraClick shows camera, and SkipGuideClick shows steptra.
    for (const Target hidden :
         {Target(w.smllhint), Target(w.bighint), Target(w.hptra), Target(w.tip), Target(w.locktra),
          Target(w.camera), Target(w.left), Target(w.right), Target(w.catchhint), Target(w.steptra)})
        SetActive(hidden, false);
    EnableCaptorCompoment();
}

void NewGuidePanel::Register()
{
    Listen(GameEventTypes::ShowGuideModel, {this, &NewGuidePanel::ShowGuideModel});
    Listen(GameEventTypes::ChangeGuideModel, {this, &NewGuidePanel::ChangeGuideModel});
    Listen(GameEventTypes::ShowGuideTime, {this, &NewGuidePanel::StartTime});
    Listen(GameEventTypes::GuideModelCatched, {this, &NewGuidePanel::BeCatched});
    Listen(GameEventTypes::CreateGuidePolice, {this, &NewGuidePanel::CreatPolice});
    Listen(GameEventTypes::GuidePoliceMove, {this, &NewGuidePanel::PoliceMove});
    Listen(GameEventTypes::GuideRotateComplete, {this, &NewGuidePanel::RotateComplete});
    // Without the small tween neither handler ever runs, and m_isFinish keeps its initial true, so
    // CanNextGuide is not held up by an animation that cannot play.
    if (m_smallTween) {
        Listen(m_smallTween->onFinish, {this, &NewGuidePanel::TweenFinish});
        Listen(m_smallTween->OnBegin, {this, &NewGuidePanel::TweenBegin});
    }
    if (m_bigTween)
        Listen(m_bigTween->onFinish, {this, &NewGuidePanel::BigTweenFinish});
}

void NewGuidePanel::UnRegister() {}

// A hint that has shrunk away is put out of the pointer's way too.
void NewGuidePanel::TweenFinish()
{
    // Set after a run in either direction, since CanNextGuide only asks whether the hint is still
    // moving. The hint is deactivated only when the run that ended was a reverse one.
    m_isFinish = true;
    if (std::exchange(m_smallHiding, false))
        SetActive(m_manifest.smllhint, false);
}

void NewGuidePanel::BigTweenFinish()
{
    if (std::exchange(m_bigHiding, false))
        SetActive(m_manifest.bighint, false);
}

void NewGuidePanel::PlaySmallTween(bool forward)
{
    // Leaving before m_smallHiding is touched matters: if a refused reverse request set it, the
    // forward run in progress would end by hiding the hint it had just shown.
    if (!m_smallTween || m_smallTween->IsRun())
        return;
    m_smallHiding = !forward;
    if (forward)
        m_smallTween->Play();
    else
        m_smallTween->ReversePlay();
}

// Puts the player in the seeker's role with which the tutorial opens; ChangeGuideModel later swaps
// these components for the hider's.
void NewGuidePanel::EnableCaptorCompoment()
{
    if (!m_player)
        return;
    m_player->EnableCompoment<EntityMoveCompoment>();
    m_player->EnableCompoment<CaptorsCompoment>();
    m_player->SetCurCameraCompoment(CameraCompomentType::Captors);
}

void NewGuidePanel::SetText(Target target, std::string_view text)
{
    WidgetHelpers::SetText(target, GameItemUtil::Translate(text));
}

Handle<Transform> NewGuidePanel::FindSceneObject(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    const Handle<Object> found = Scene::Find(name);
    return found ? &found->GetTransform() : nullptr;
}

// Infinity makes each "closer than" test of the conditions fail when there is no player, so they
// need no check of their own.
float NewGuidePanel::HorizontalDistance(const Vec3& to) const
{
    return m_player ? HorizontalDistance(m_player->Position(), to) : std::numeric_limits<float>::infinity();
}

float NewGuidePanel::HorizontalDistance(const Vec3& from, const Vec3& to)
{
    // The target takes the height of the start, so only x and z count. From (0,0,0) to (3,5,4) the
    // result is 5, not about 7.07.
    return glm::distance(from, Vec3(to.x, from.y, to.z));
}

void NewGuidePanel::SetLayerShown(std::string_view layer, bool shown)
{
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!camera || layer.empty())
        return;
    const int index = Layers::Index(layer);
    // The new mask is built from the camera's current one, so the other layers stay as they are.
    camera->SetCullingMask(shown ? camera->CullingMask().With(index) : camera->CullingMask().Without(index));
}

// --- Controls

void NewGuidePanel::LockClick()
{
    // Set before the guard, so the step that waits in IsLock can go on even when there is no
    // player or input component.
    m_islock = true;
    if (!m_inputCompoment || !m_player)
        return;
    m_inputCompoment->isLock = true;
    m_player->RemoveCompoment<EntityMoveCompoment>();
    m_player->SetCurCameraCompoment(CameraCompomentType::Free);
    const Handle<CameraCompoment_Two> freeCamera = m_player->GetCompoment<CameraCompoment_Two>();
    // The free camera starts from the main camera's present position and rotation, so the view
    // carries on from where it was.
    if (const Handle<Camera> camera = SceneManager::mainCamera(); camera && freeCamera)
        freeCamera->InitCam(camera->GetTransform().Position(), camera->GetTransform().Rotation());
    m_player->RemoveOutLine();
    SetPhoto({m_manifest.locktra, "picture"}, "skill_locked");
}

void NewGuidePanel::ChangeThridCamera()
{
    // As with the lock, the click counts for CameraClick even if there is no input component to
    // switch. CloseInteractionHint clears it again.
    m_iscameraclick = true;
    if (!m_inputCompoment)
        return;
    // The view is toggled before the event is raised, so listeners that read isThirdCam find the
    // new value.
    m_inputCompoment->isThirdCam = !m_inputCompoment->isThirdCam;
    // As the match's camera button does, so that the camera takes the pitch of its new view.
    GameEventManager::RaiseEvent(GameEventTypes::ChangeCamera);
}

void NewGuidePanel::SkipGuideClick()
{
    SetActive(m_manifest.steptra, true);
}

void NewGuidePanel::CancelClick()
{
    SetActive(m_manifest.steptra, false);
}

void NewGuidePanel::SureClick()
{
    GuideManager::StopGuide();
}

// --- The steps' events

void NewGuidePanel::ShowGuideModel(CustomParam& args)
{
    SetLayerShown(args.GetString(0), true);
}

void NewGuidePanel::ChangeGuideModel()
{
    if (!m_inputCompoment || !m_player)
        return;
    // Third person is forced whatever the player had chosen, and the button that could switch it
    // back is hidden.
    m_inputCompoment->isThirdCam = true;
    SetActive(m_manifest.camera, false);
    // The captor's controls come off before the hider's go on, so the player does not hold both at
    // once.
    m_player->RemoveCompoment<CaptorsCompoment>();
    m_player->SetCurCameraCompoment(CameraCompomentType::Hider);
    m_player->EnableCompoment<HiderCompoment>();
    SetLayerShown(GuideModelLayer, true);
    AddOutLine(m_hide);
}

// Looks for a renderer on the object itself, then among its children, inactive ones included.
// Without a target, a renderer or the material nothing changes.
void NewGuidePanel::AddOutLine(const Handle<Transform>& target)
{
    if (!m_outlineMat)
        return Log::Info("outlinematerial is null");
    if (!target)
        return;
    Handle<MeshRenderer> renderer = target->Owner().GetComponent<MeshRenderer>();
    if (!renderer)
        renderer = target->Owner().GetComponentInChildren<MeshRenderer>(Inactive::Include);
    if (!renderer)
        return Log::Info("render is null");
    MaterialList materials = renderer->Materials();
    // The test looks for the name as a substring, so a material called "hightlight (Instance)"
    // also counts as the outline and no second one is added.
    if (std::ranges::any_of(materials, [](const std::shared_ptr<Material>& material) {
            return material && material->Name().find(OutlineName) != std::string::npos;
        }))
        return;
    materials.push_back(m_outlineMat);
    renderer->SetMaterials(std::move(materials));
}

void NewGuidePanel::StartTime()
{
    if (const Handle<SimpleTween> tween = Target(m_manifest.timer).Get<SimpleTween>())
        tween->Play();
    // The handle is kept so that BeCatched can stop the count before it runs out.
    m_countDown = StartRoutine(CountDown());
}

Routine NewGuidePanel::CountDown()
{
    // The count is not reset, so a second start shows nothing.
    while (m_totalTime >= 0) {
        // From the initial 10 the text runs 10, 9 and so on down to 0, each for one second. That
        // makes eleven waits, and m_totalTime ends at -1, which ends the loop.
        WidgetHelpers::SetText(m_manifest.timer, m_totalTime);
        co_await Seconds(1);
        --m_totalTime;
        // At 0 the pulse stops and the scale returns to 1, so the last figure is shown at its
        // normal size instead of wherever the tween had left it.
        if (m_totalTime == 0 && m_manifest.timer) {
            if (const Handle<SimpleTween> tween = Target(m_manifest.timer).Get<SimpleTween>())
                tween->Pause();
            m_manifest.timer->GetTransform().SetLocalScale(Vec3(1));
        }
    }
    // The count is over: nothing of it stays on the screen.
    SetActive(m_manifest.timer, false);
}

void NewGuidePanel::BeCatched()
{
    // Found: the hiding is over, and so is its clock.
    StopRoutine(m_countDown);
    // CountDown hides the timer only when it reaches its own end, which a stopped routine does
    // not, so it has to be hidden here.
    SetActive(m_manifest.timer, false);
    // The chair may be missing from the scene; then nothing marks the catch but the hint.
    if (m_hide)
        EffectManager::Play(CatchEffect, nullptr, m_hide->Position() + Vec3(0, 1, 0), Quat(),
                            EffectRuntimeQuality::High);
    SetLayerShown(GuideModelLayer, false);
    SetActive(m_manifest.catchhint, true);
    if (!m_hide)
        return;
    // The catch hint then stays with the chair on the screen, 50 up from it.
    if (const Handle<UIFollowTarget> follow = Target(m_manifest.catchhint).Get<UIFollowTarget>()) {
        follow->offsetPosition = Vec2(0, 50);
        follow->FollowTransform(m_hide);
    }
}

void NewGuidePanel::CreatPolice(CustomParam& args)
{
    const Handle<Transform> spawn = FindSceneObject(args.GetString(0));
    // Without a spawn point no officer is created, and PoliceAttack keeps returning false for as
    // long as m_entity is empty.
    if (!spawn)
        return LogInfo::LogError("创建警察错误");
    // The officer is built from a net object made here, with no server message behind it. Its
    // properties must be set before the call below, because the pointer is moved into it.
    auto police = std::make_shared<KzNetObject>(PoliceObjectID, 0);
    police->SetPropString("ModelName", "Role_PoliceMan");
    police->SetPropString("Controller", "PoliceMan");
    police->SetPropFloat("MoveSpeed", 5);
    m_entity = EntityManager::CreateEntityFromNetObject(std::move(police));
    if (m_entity)
        m_entity->SetPosition(spawn->Position());
}

void NewGuidePanel::PoliceMove(CustomParam& args)
{
    const Handle<Transform> target = FindSceneObject(args.GetString(0));
    if (m_entity && target)
        m_entity->MoveTo(target->Position());
}

// Takes away the arrows that LeftRotate and RightRotate switched on; those tests never hide them
// themselves.
void NewGuidePanel::RotateComplete()
{
    SetActive(m_manifest.left, false);
    SetActive(m_manifest.right, false);
}

void NewGuidePanel::OnUpdate()
{
    const std::span<const Touch> touches = Input::Touches();
    // Taps count only once IsHitHider has set m_startCheck, and only in the frame in which the
    // first touch begins, so a finger held down is not tested again.
    if (!m_startCheck || touches.empty() || !touches[0].began)
        return;
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!camera)
        return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(touches[0].position));
    // Transforms are compared by address, so the collider must sit on the chair object itself; one
    // on a child object does not count.
    if (!hit || !hit->collider || !m_hide || &hit->collider->GetTransform() != m_hide.Get())
        return;
    EffectManager::Play(CatchEffect, nullptr, m_hide->Position(), Quat(), EffectRuntimeQuality::High);
    SetLayerShown(GuideModelLayer, false);
    // IsHitHider reports this on its next poll. Both flags stay set until ShowTips clears them.
    m_ishit = true;
}

} // namespace client
