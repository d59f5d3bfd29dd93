#pragma once

#include "client/fx/preview/ClientModel.h"
#include "client/fx/preview/NetObjectCopy.h"
#include "client/fx/preview/UIModelAnimator.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {

using UIModelComplete = Delegate<void()>;

// The forerunner of RenderRotation. ClientModelManager never gives it a model, so its raw image stays off.
class UIModel final : public UIModelAnimator, public DragHandler {
public:
    static void Describe(TypeBuilder<UIModel>& type);
    static void DestroyAllRenderTextures();

    // Another object of the same config id keeps the model, unless it is to be reloaded.
    void ChangeNetObjModel(KzNetObject& obj, bool reload);
    void ChangeNetObjShowSkillModel(KzNetObject& obj, const RecordRow& skillList, bool reload);
    void ChangeObjectModel(std::string assetName, std::string bundlePath);
    // Takes the client model's pieces and poses them.
    void LoadedAsset();
    void Reset();
    void OnDrag(const PointerEventData& eventData) override { Turn(eventData.delta.x); }

    Handle<BaseEntity> ModelEntity() const { return m_entity; }
    Handle<Object> GetObj() const { return m_obj; }
    void SetCameraOrthographicSize(float size);
    void SetCameraPos(const Vec3& position);
    void SetObjScale(const Vec3& scale);
    void SetObjPos(const Vec3& position);
    void SetCameraRotation(const Vec3& degrees);
    void SetOrientVector3(const Vec3& direction);
    void SetLightDir(const Vec3& direction) { Illuminate(direction, m_color); }
    void SetLightColor(const Color& color) { Illuminate(m_dir, color); }

    UIModelComplete onFinish;

private:
    void OnCreated() override;
    void OnEnabled() override { OnFrame(); }
    void OnFrame() override;
    void OnLateFrame() override;

    // False when the model that is there will do.
    bool ChangeSource(KzNetObject& obj, const RecordRow& skillList, bool reload);
    void RequestModel(bool reload);
    void RestartAnim();
    Routine ShowTexture();
    void Illuminate(const Vec3& direction, const Color& color);
    void Turn(float amount);

    // The camera rig.
    std::string m_bundleName = "zhanshi_003";
    std::string m_assetName = "zhanshi_003";
    // For each pixel: degrees for the prop, radians for the entity.
    float m_rotationspeed = 0.5f;
    float m_speed = 0.01f;
    bool m_isSwitch = false;
    bool m_rotateEntity = true;
    bool m_rotateObj = true;
    float m_orthographicSize = 1.3f;
    Vec3 m_cameraPos{0};
    Vec3 m_orientVector3 = -Axis::Forward;
    Vec3 m_dir = -Axis::Up;
    Color m_color = Color::Red;
    PropPlacement m_placement;

    ClientModelAssetBundleInfo m_normalAssetBundleinfo;
    std::optional<NetObjectCopy> m_netObject;
    Handle<ClientModel> m_clientModel;
    Handle<Object> m_back;
    Handle<Object> m_obj;
    Handle<BaseEntity> m_entity;
    Vec3 m_entityposition{0};
    Handle<Camera> m_camera;
    std::shared_ptr<RenderTexture> m_renderTexture;
    bool m_isDone = false;
};

} // namespace client
