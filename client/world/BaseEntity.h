#pragma once

#include "client/core/LogInfo.h"
#include "client/net/KzNetObject.h"
#include "client/net/wire/MatchCommands.h"
#include "client/world/ComponentFactory.h"
#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class AnimationController;
class Animator;
class MeshRenderer;
class Renderer;
class SkinRenderer;
struct OverrideController;
} // namespace engine

namespace client {

class AssetBundleLoadAssetOperation;
class AssetLoadOperation;
class EntityMovementController;
class PlayerEntity;

enum class CameraCompomentType { Hider, Captors, Free, Die };

// What shows one replicated object in the world. It loads over a few frames, becomes Ready, and one frame
// later raises EntityCreated with itself as the argument.
class BaseEntity : public Component {
public:
    BaseEntity();
    ~BaseEntity() override;

    void InitEntity(std::shared_ptr<KzNetObject> netObject);
    // With force the entity is destroyed, without it released. A second removal does nothing.
    void Remove(bool force);
    // The same, once the model has sunk into the ground.
    Routine RemoveInternal(bool force);
    // Unbinds and hides the entity, and keeps its object.
    virtual void Release();

    std::int64_t ID() const { return m_id; }
    int ConfigID() const { return m_configID; }
    const std::string& Script() const { return m_script; }
    // Null after a release.
    const std::shared_ptr<KzNetObject>& Netobject() const { return m_netObject; }
    bool Ready() const { return m_ready; }
    bool AvatarReady() const { return m_avatarReady; }

    bool IsDead() const;
    int MaxHP() const;
    virtual float MoveSpeed() const { return m_moveSpeed; }
    virtual float JumpSpeed() const { return m_jumpSpeed; }
    virtual bool CanInputMove() const;

    // Pose. A heading is in radians, and faces (cos, 0, sin).
    Transform& TransCache() const { return GetTransform(); }
    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    Vec3 Forward() const { return GetTransform().Forward(); }
    // Where the entity faces once its turn has ended: the heading it was last given, which every client that
    // was told of it agrees on, while the turn itself runs at each client's own frame rate.
    Vec3 FinalForward() const { return m_targetRotation ? *m_targetRotation * Axis::Forward : Forward(); }
    Vec3 Vector2Forward() const;
    float Orient() const;
    void SetOrient(const Vec3& dir, bool immediate);
    void SetOrient(float orient, bool immediate);
    Vec3 EntitySize() const;
    virtual Vec3 CameraAimPosition() const;

    // The model, which is unbound until one has loaded.
    Handle<Transform> AvatarRoot() const { return m_avatarRoot; }
    Handle<Transform> AvatarModel() const { return m_avatarModel; }
    void SetAvatar(Object& model);
    const std::vector<Handle<Renderer>>& Renderers() const { return m_renderers; }
    // Until the predicate answers false.
    virtual void ApplyOnRenderers(const std::function<bool(Renderer&)>& predicate);
    // A light of the entity's own, which a model that takes the place of the current one keeps.
    void EnablePerObjectLighting(const Vec3& dir, const Color& color);

    // Depth first, starting with the transform itself.
    static Handle<SkinRenderer> GetSkinMeshRender(const Transform& transform);
    static Handle<MeshRenderer> GetMeshRender(const Transform& transform);
    static Handle<Transform> FindTransform(const Transform& transform, std::string_view name);
    // The player at the root of the transform's tree.
    static Handle<PlayerEntity> FindHitEntity(const Transform& transform);

    // A hidden entity lives on, in a layer that the main camera leaves out. Hide and Show are counted.
    void SetLayer(int layer);
    bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool visible);
    void ShowInternal() { SetVisible(true); }
    void HideInternal() { SetVisible(false); }
    void Hide();
    void Show();
    void RefreshVisibility() { SetVisible(m_hideCount <= 0); }

    // Without an animator these do nothing, or answer false.
    void SetAnimatorController(std::shared_ptr<const AnimationController> controller);
    void DestroyAnimatorController();
    void CrossFade(std::string_view name);
    void SetAnimationBool(std::string_view name, bool value);
    bool IsRun(std::string_view name) const;
    bool IsEnd(std::string_view name, float time) const;
    void PlayDeadAnimation() { CrossFade("dead"); }

    // Without a movement mode these do nothing, but for SetPosition.
    void EnableMovementMode(MovementMode mode);
    void DisableMovementMode(MovementMode mode);
    void SetMovementMode(MovementMode mode);
    void ResetToDefaultMode();
    MovementMode CurMovementMode() const;
    void SetPosition(const Vec3& position);
    // The controller's step of the frame.
    void UpdateMovement();
    void MoveTo(const Vec3& destination);
    void MoveToInternal(const Vec3& destination) { MoveTo(destination); }
    void StopMove();
    void StopMoveInternal() { StopMove(); }
    bool SerializeMovement(CustomParam& data);
    void DeserializeMovement(CustomParam& data, Delegate<void()> callback = {});
    void DeserializeRelocate(CustomParam& data);
    void DeserializeRotate(CustomParam& data);

    // Logic components: one of each exact type, run in the order they were added. A new one is disabled.
    template <class T>
    Handle<T> AddCompoment()
    {
        if (GetCompoment<T>()) {
            LogInfo::LogError("entity has this compoment!");
            return nullptr;
        }
        std::shared_ptr<T> component = ComponentFactory::Create<T>(*this, true);
        m_compomentDic.push_back({typeid(T), component});
        return component.get();
    }
    template <class T>
    Handle<T> GetCompoment() const
    {
        return static_cast<T*>(FindCompoment(typeid(T)));
    }
    // Adds it if need be.
    template <class T>
    void EnableCompoment()
    {
        const Handle<T> component = GetCompoment<T>();
        (component ? component : AddCompoment<T>())->Enable();
    }
    template <class T>
    void DisableCompoment()
    {
        if (Compoment* component = FindCompoment(typeid(T)))
            component->DisEnable();
    }
    template <class T>
    void RemoveCompoment()
    {
        RemoveCompoment(typeid(T));
    }
    void UpdateCompoment();
    void ClearAllCompoment();

    CameraCompomentType CurCameraCompoment() const { return m_cameraCompomentType; }
    // Leaves that camera enabled, and no other.
    void SetCurCameraCompoment(CameraCompomentType type);
    void DisAbleAllCamera();

    void RegisterNetPropListener();
    void UnregisterListener();
    // The operation is unloaded with the entity.
    void AutoUnloadAsset(std::shared_ptr<AssetLoadOperation> operation);
    // For a load that was not an operation: the bundle's reference is given back with the entity.
    void AutoUnloadBundle(std::string bundleName) { m_loadedBundles.push_back(std::move(bundleName)); }

    // The entity is drawn into a texture.
    bool isRender = false;
    float rotateLerpSpeed = 10;

protected:
    using AssetOperation = std::shared_ptr<AssetBundleLoadAssetOperation>;
    enum class ModelKind { Role, Item };

    virtual void OnSetupLayer() = 0;
    virtual Routine OnSetupAvatar() = 0;
    // Only for a model that has an animator.
    virtual Routine OnSetupController() = 0;
    virtual void OnSetupMovementMode() = 0;
    virtual void OnReady();
    virtual void OnRemove();
    virtual void OnUpdate() {}
    virtual void OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& oldVal,
                                  const Param& newVal);
    virtual void RefreshDeadState(int /*dead*/) {}

    AssetOperation LoadModel(ModelKind kind, const std::string& name);
    static std::shared_ptr<const Operation> Awaited(const AssetOperation& operation);
    // Puts what was loaded in the place of the current model. False, and no change, when there is nothing.
    bool ShowModel(const AssetBundleLoadAssetOperation& loaded);
    // Nothing for the empty name.
    Routine LoadController(std::string name);
    // By the name of its class, for code that must not depend on the class itself.
    bool HasCompomentNamed(std::string_view typeName) const;

    std::shared_ptr<KzNetObject> m_netObject;

private:
    struct CompomentEntry {
        std::type_index type;
        std::shared_ptr<Compoment> component;
    };

    void OnFrame() final;
    // An entity that goes with its scene is never removed, and still has to let go of what it holds.
    void OnDestroyed() final { LetGo(); }

    Routine Load();
    void LetGo();
    void ApplyLayer();
    void ApplyPerObjectLighting();
    void RefreshSpeeds();
    void OnDied();
    EntityMovementController& Movement();
    Compoment* FindCompoment(std::type_index type) const;
    void RemoveCompoment(std::type_index type);

    std::int64_t m_id = 0;
    int m_configID = 0;
    std::string m_script;
    bool m_ready = false;
    bool m_avatarReady = false;
    bool m_isRemoved = false;
    RoutineHandle m_loading;
    std::vector<std::shared_ptr<AssetLoadOperation>> m_loadOps;
    std::vector<std::string> m_loadedBundles;

    Handle<Transform> m_avatarRoot;
    Handle<Transform> m_avatarModel;
    std::vector<Handle<Renderer>> m_renderers;
    Handle<Animator> m_animator;
    std::shared_ptr<OverrideController> m_overrideController;

    bool m_isVisible = true;
    int m_hideCount = 0;
    int m_entityLayer = 0;
    int m_hideLayer = 0;

    float m_moveSpeed = 5;
    float m_jumpSpeed = 5;
    Vec3 m_lightDir{0};
    Color m_lightColor;
    bool m_perObjectLightingEnabled = false;
    std::optional<Quat> m_targetRotation;
    std::unique_ptr<EntityMovementController> m_movementController;

    std::vector<CompomentEntry> m_compomentDic;
    CameraCompomentType m_cameraCompomentType = CameraCompomentType::Free;
};

} // namespace client
