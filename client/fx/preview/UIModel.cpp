/*
 * Shows an entity or a prop from a ClientModel in a raw image. The Change methods record a source
 * and request a model; LoadedAsset takes over its pieces, and OnFrame starts ShowTexture once the
 * model is done. The setters store their values as well as applying them, so those set before the
 * pieces exist are applied when they arrive. Drags and the automatic spin both end in Turn.
 */
#include "client/fx/preview/UIModel.h"

#include "client/world/BaseEntity.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace client {
namespace {

// The drag that spinning amounts to, in pixels a second.
constexpr float SpinSpeed = 500;

} // namespace

void UIModel::Describe(TypeBuilder<UIModel>& type)
{
    type.Field("bundleName", &UIModel::m_bundleName).Field("assetName", &UIModel::m_assetName);
    type.Field("rotationspeed", &UIModel::m_rotationspeed).Field("speed", &UIModel::m_speed);
    type.Field("rotateEntity", &UIModel::m_rotateEntity).Field("rotateObj", &UIModel::m_rotateObj);
    type.Field("IsSwitch", &UIModel::m_isSwitch);
}

void UIModel::DestroyAllRenderTextures()
{
    // This gives up the widgets' shares, those of inactive ones included. A texture lives on while
    // something else holds a share in it.
    for (const Object* root : Scene::Get().Roots())
        for (const Handle<UIModel>& model : root->GetComponentsInChildren<UIModel>(Inactive::Include))
            model->m_renderTexture = nullptr;
}

void UIModel::OnCreated()
{
    constexpr int DepthBits = 16;
    constexpr int Samples = 2;
    // The image stays off until ShowTexture has a drawn texture to put in it.
    GetComponent<RawImage>()->SetEnabled(false);
    // A rectangle's size delta can be zero or negative, which no texture can have, so each side is
    // at least 1: (300, 0) gives 300 by 1.
    const IVec2 size = glm::max(IVec2(GetComponent<RectTransform>()->SizeDelta()), 1);
    m_renderTexture = std::make_shared<RenderTexture>(size, DepthBits, Samples);
}

void UIModel::OnFrame()
{
    // m_isDone lets ShowTexture start once for each request, as RequestModel resets it. OnEnabled
    // comes through here too, so a model that was finished while the widget was off is picked up
    // at once.
    if (!m_isDone && m_clientModel && m_clientModel->IsDone()) {
        m_isDone = true;
        StartRoutine(ShowTexture());
    }
}

void UIModel::OnLateFrame()
{
    // Scaled by the frame time, so the rate does not hang on the frame rate. With the default
    // speeds, 500 pixels a second turn the entity by 5 radians and the prop by 250 degrees a
    // second.
    if (m_isSwitch)
        Turn(Time::Delta() * SpinSpeed);
}

void UIModel::ChangeNetObjModel(KzNetObject& obj, bool reload)
{
    // When the source changes, the animation waits for LoadedAsset to start it on the new entity;
    // here it restarts on the one that stays.
    if (!ChangeSource(obj, {}, reload))
        RestartAnim();
}

void UIModel::ChangeNetObjShowSkillModel(KzNetObject& obj, const RecordRow& skillList, bool reload)
{
    ChangeSource(obj, skillList, reload);
}

void UIModel::ChangeObjectModel(std::string assetName, std::string bundlePath)
{
    m_normalAssetBundleinfo = {std::move(assetName), std::move(bundlePath)};
    RequestModel(false);
}

bool UIModel::ChangeSource(KzNetObject& obj, const RecordRow& skillList, bool reload)
{
    // An empty m_netObject counts as a change, so it is filled by the time the lines below use it.
    const bool changes = reload || !m_netObject || m_netObject->Get()->ConfigID() != obj.ConfigID();
    if (changes) {
        StopPlayAnim();
        m_netObject.emplace(obj);
    }
    // The record is cleared first, so that it holds this one row, and it is filled before
    // RequestModel hands the object on. An empty list leaves the record as it was.
    if (!skillList.empty()) {
        m_netObject->Get()->ClearRecord("ShortcutRec");
        m_netObject->Get()->AddRecordRow("ShortcutRec", 0, skillList);
    }
    if (changes)
        RequestModel(reload);
    return changes;
}

void UIModel::RequestModel(bool reload)
{
    m_isDone = false;
    // The bundle's name is lowered for the path, but the asset's is not. The defaults give
    // "ui/prefab/zhanshi_003.bundle".
    m_clientModel = ClientModelManager::GetClientModel(
        GetTransform(), {m_assetName, fmt::format("ui/prefab/{0}.bundle", ToLower(m_bundleName))},
        m_netObject ? m_netObject->Get() : nullptr, m_normalAssetBundleinfo, reload);
}

void UIModel::RestartAnim()
{
    StopPlayAnim();
    // The source tells two cases apart for PlayAnim: nullopt when the entity is gone, which ends
    // the routine, and a null handle while its model is not there yet, which makes it wait. With
    // no entity or net object, the old animation is just stopped.
    if (m_entity && m_netObject)
        PlayAnimOf(*m_netObject->Get(), [entity = m_entity]() -> std::optional<Handle<Animator>> {
            if (!entity)
                return std::nullopt;
            const Handle<Transform> model = entity->AvatarModel();
            return model ? model->GetComponent<Animator>() : nullptr;
        });
}

void UIModel::LoadedAsset()
{
    if (!m_clientModel)
        return;
    // The pieces are taken before anything is posed, because Illuminate, SetOrientVector3 and
    // RestartAnim skip an entity that is not set.
    m_back = m_clientModel->Observer();
    m_obj = m_clientModel->NormalObject();
    m_entity = m_clientModel->Entity();
    if (m_obj)
        m_placement.ApplyTo(m_obj->GetTransform());
    if (m_entity && m_netObject) {
        m_netObject->entity = m_entity;
        // Kept for Reset, which puts the entity back here.
        m_entityposition = m_entity->Position();
        Illuminate(m_dir, m_color);
        SetOrientVector3(m_orientVector3);
        RestartAnim();
    }
}

void UIModel::Reset()
{
    if (m_entity)
        m_entity->SetPosition(m_entityposition);
    // Turn changes the entity's orientation but not m_orientVector3, so this undoes the drags and
    // the spin.
    SetOrientVector3(m_orientVector3);
    SetObjPos(m_placement.position);
}

Routine UIModel::ShowTexture()
{
    if (!m_back)
        co_return;
    // Replaces the stored light with the rig's own, if it has one; the direction is negated to
    // point towards the light.
    if (const Handle<Light> light = m_back->GetComponentInChildren<Light>())
        Illuminate(-light->GetTransform().Forward(), light->GetColor());
    // The observer must hold a camera, and that camera needs a parent, which SetCameraPos moves.
    // The two setters below apply what was stored before m_camera was known.
    m_camera = m_back->GetComponentInChildren<Camera>();
    m_camera->SetTarget(m_renderTexture);
    SetCameraOrthographicSize(m_orthographicSize);
    SetCameraPos(m_cameraPos);

    // Gives the camera a frame to draw into the texture; the image would otherwise come on with
    // nothing drawn yet.
    co_await NextFrame();
    GetComponent<RawImage>()->SetTexture(m_renderTexture);
    GetComponent<RawImage>()->SetEnabled(true);
    onFinish();
}

void UIModel::SetCameraOrthographicSize(float size)
{
    m_orthographicSize = size;
    if (m_camera)
        m_camera->SetOrthographicSize(size);
}

void UIModel::SetCameraPos(const Vec3& position)
{
    m_cameraPos = position;
    if (m_camera)
        m_camera->GetTransform().Parent()->SetLocalPosition(position);
}

void UIModel::SetObjScale(const Vec3& scale)
{
    m_placement.scale = scale;
    if (m_obj)
        m_obj->GetTransform().SetLocalScale(scale);
}

void UIModel::SetObjPos(const Vec3& position)
{
    m_placement.position = position;
    if (m_obj)
        m_obj->GetTransform().SetLocalPosition(position);
}

void UIModel::SetCameraRotation(const Vec3& degrees)
{
    m_placement.rotation = degrees;
    // It is m_obj that turns here; m_camera is left alone.
    if (m_obj)
        m_placement.ApplyTo(m_obj->GetTransform());
}

void UIModel::SetOrientVector3(const Vec3& direction)
{
    m_orientVector3 = direction;
    if (m_entity)
        m_entity->SetOrient(direction, true);
}

void UIModel::Illuminate(const Vec3& direction, const Color& color)
{
    m_dir = direction;
    m_color = color;
    if (m_entity)
        m_entity->EnablePerObjectLighting(direction, color);
}

void UIModel::Turn(float amount)
{
    // A drag of 50 pixels at the default speeds adds 0.5 radians to the entity and turns the prop
    // by 25 degrees.
    if (m_entity && m_rotateEntity)
        m_entity->SetOrient(m_entity->Orient() + amount * m_speed, false);
    if (m_obj && m_rotateObj) {
        Transform& prop = m_obj->GetTransform();
        // Multiplying from the left turns the prop about the world's up axis, however it is tilted
        // itself.
        prop.SetRotation(AngleAxis(amount * m_rotationspeed, Axis::Up) * prop.Rotation());
    }
}

} // namespace client
