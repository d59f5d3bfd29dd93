// An entity's model: loading and showing it, its renderers, layers and lighting, and its animation.
#include "client/assets/AssetLoadManager.h"
#include "client/core/TransformUtil.h"
#include "client/fx/InstantiateLoaded.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "client/world/PlayerEntity.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinRenderer.h"

namespace client {
namespace {

constexpr float CrossFadeSeconds = 0.1f;

template <class T>
Handle<T> FindDepthFirst(const Transform& transform)
{
    // Counts inactive children too, so a part that is switched off in the template is still found.
    return transform.Owner().GetComponentInChildren<T>(Inactive::Include);
}

} // namespace

// Puts the model below the avatar root and rebuilds the renderer list that lighting, layers and
// ApplyOnRenderers walk. The layer is not applied here, so a caller whose entity needs one must
// set it again afterwards.
void BaseEntity::SetAvatar(Object& model)
{
    m_avatarModel = &model.GetTransform();
    model.SetParent(&m_avatarRoot->Owner());
    TransformUtil::ResetPRS(model.GetTransform());
    // The search starts at the avatar root, so it finds the new model's renderers only once
    // SetParent has run. Lighting follows because it walks this list.
    m_renderers = m_avatarRoot->Owner().GetComponentsInChildren<Renderer>(Inactive::Include);
    if (m_perObjectLightingEnabled)
        ApplyPerObjectLighting();
}

// Returns false before anything is touched when no model could be made, so the current one and its
// renderers stay in use. The comparison with the old transform keeps a model that is already on
// show from being destroyed just before SetAvatar uses it.
bool BaseEntity::ShowModel(const AssetBundleLoadAssetOperation& loaded)
{
    const Handle<Object> model = InstantiateLoaded(loaded, nullptr);
    if (!model)
        return false;
    // Gone first, so that Renderers holds the new model's alone.
    if (const Handle<Transform> old = m_avatarModel; old && old != &model->GetTransform())
        old->Owner().DestroyNow();
    SetAvatar(*model);
    return true;
}

std::shared_ptr<const Operation> BaseEntity::Awaited(const AssetOperation& operation)
{
    return operation;
}

// Only starts the load; the caller must await the operation before passing it to ShowModel. The
// bundle name is lowered but the asset name is not: Role with "Knight" asks for "Knight" in
// "models/role_knight.bundle".
BaseEntity::AssetOperation BaseEntity::LoadModel(ModelKind kind, const std::string& name)
{
    const std::string bundle = kind == ModelKind::Role ? fmt::format("models/role_{}.bundle", ToLower(name))
                                                       : fmt::format("models/mdl_{}.bundle", ToLower(name));
    AssetOperation operation = AssetLoadManager::LoadAssetAsync<Template>(bundle, name);
    AutoUnloadAsset(operation);
    return operation;
}

// Takes the name by value so that the coroutine's frame owns it, whatever becomes of the caller's
// string.
Routine BaseEntity::LoadController(std::string name)
{
    if (name.empty())
        co_return;
    const AssetOperation operation = AssetLoadManager::LoadAssetAsync<AnimationController>(
        fmt::format("controllers/{}.bundle", ToLower(name)), name);
    AutoUnloadAsset(operation);
    co_await Awaited(operation);
    // A controller that fails to load leaves the present one in place.
    if (auto controller = operation->GetAsset<AnimationController>())
        SetAnimatorController(std::move(controller));
}

// The predicate returns true to go on and false to end the walk early. Empty handles are passed
// over without a call.
void BaseEntity::ApplyOnRenderers(const std::function<bool(Renderer&)>& predicate)
{
    for (const Handle<Renderer>& renderer : m_renderers)
        if (renderer && !predicate(*renderer))
            return;
}

void BaseEntity::EnablePerObjectLighting(const Vec3& dir, const Color& color)
{
    // Kept in members, not just written to the materials, so that SetAvatar can light the next
    // model the same way.
    m_lightDir = dir;
    m_lightColor = color;
    m_perObjectLightingEnabled = true;
    ApplyPerObjectLighting();
}

void BaseEntity::ApplyPerObjectLighting()
{
    ApplyOnRenderers([&](Renderer& renderer) {
        for (const std::shared_ptr<Material>& material : renderer.OwnMaterials()) {
            material->SetVector("_CharacterLightDir2", Vec4(m_lightDir, 0));
            material->SetColor("_CharacterLightColor2", m_lightColor);
            material->EnableKeyword("PER_OBJECT_LIGHTING");
        }
        return true;
    });
}

Handle<SkinRenderer> BaseEntity::GetSkinMeshRender(const Transform& transform)
{
    return FindDepthFirst<SkinRenderer>(transform);
}

Handle<MeshRenderer> BaseEntity::GetMeshRender(const Transform& transform)
{
    return FindDepthFirst<MeshRenderer>(transform);
}

// Tests the transform itself, then each child's whole subtree in turn, so the first match in
// depth-first order wins: an "X" below the first child is returned before a second child named
// "X". Null means that no name matched.
Handle<Transform> BaseEntity::FindTransform(const Transform& transform, std::string_view name)
{
    if (transform.Owner().Name() == name)
        return &transform.Owner().GetTransform();
    for (const Object* child : transform.Owner().Children())
        if (Handle<Transform> found = FindTransform(child->GetTransform(), name))
            return found;
    return nullptr;
}

Handle<PlayerEntity> BaseEntity::FindHitEntity(const Transform& transform)
{
    return transform.Owner().Root().GetComponent<PlayerEntity>();
}

// The layer is remembered even while the entity is hidden. ApplyLayer then keeps it on the hide
// layer, and the new one takes effect when it is shown.
void BaseEntity::SetLayer(int layer)
{
    m_entityLayer = layer;
    m_hideLayer = EntityManager::HideLayer();
    ApplyLayer();
}

void BaseEntity::ApplyLayer()
{
    const int layer = m_isVisible ? m_entityLayer : m_hideLayer;
    Owner().SetLayer(layer);
    for (const Handle<Renderer>& renderer : m_renderers)
        if (renderer)
            renderer->Owner().SetLayer(layer);
}

// Hiding only moves the objects to another layer. They stay active, and the renderer list stays as
// it is.
void BaseEntity::SetVisible(bool visible)
{
    if (m_isVisible == visible || !m_avatarModel)
        return;
    m_isVisible = visible;
    ApplyLayer();
}

// Hide and Show nest through a count, so callers must pair them. From 0, two calls of Hide give 2;
// the first Show gives 1 and changes nothing, the second gives 0 and makes the entity visible.
void BaseEntity::Hide()
{
    if (++m_hideCount > 0)
        SetVisible(false);
}

void BaseEntity::Show()
{
    if (--m_hideCount <= 0)
        SetVisible(true);
}

// Call this once a model is on show, because SetAvatar does not pass a stored controller on to the
// model's animator.
void BaseEntity::SetAnimatorController(std::shared_ptr<const AnimationController> controller)
{
    if (!m_overrideController)
        m_overrideController = std::make_shared<OverrideController>();
    // Only the base is replaced; the override object, with whatever else it holds, is used again.
    m_overrideController->base = std::move(controller);
    if (!m_animator && m_avatarModel)
        m_animator = m_avatarModel->Owner().GetComponent<Animator>();
    if (m_animator)
        m_animator->SetOverride(m_overrideController);
}

void BaseEntity::DestroyAnimatorController()
{
    m_overrideController.reset();
}

void BaseEntity::CrossFade(std::string_view name)
{
    if (m_animator)
        m_animator->CrossFade(name, CrossFadeSeconds, 0);
}

void BaseEntity::SetAnimationBool(std::string_view name, bool value)
{
    if (m_animator)
        m_animator->SetBool(name, value);
}

bool BaseEntity::IsRun(std::string_view name) const
{
    return m_animator && m_animator->CurrentState(0).name == name;
}

// Also true when another state is current, since the named one is then no longer playing. With
// time 0.9, the named state gives false at 0.5 and true at 0.95. Without an animator both this and
// IsRun are false, so a wait for the end must not count on one being there.
bool BaseEntity::IsEnd(std::string_view name, float time) const
{
    if (!m_animator)
        return false;
    const StateInfo state = m_animator->CurrentState(0);
    return state.name != name || state.normalizedTime >= time;
}

} // namespace client
