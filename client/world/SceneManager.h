#pragma once

#include "client/core/ManagerTemplate.h"
#include "engine/base/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace client {

class BaseEntity;
class ImageEffect;
struct SceneListCfg;

// What the top-level states do when a world scene is in place, or cannot be had.
struct SceneStateLinks {
    Delegate<void()> enterWorld;
    // Without it, the login scene is loaded again.
    Delegate<void()> returnToLogin;
};

// Loads the login scene and the world's scenes. A change raises ExitScene at once and EnterScene, with the
// scene's config id or 0 for the login scene, when it is complete. It cancels any change still under way.
class SceneManager final : public ManagerTemplate<SceneManager> {
public:
    static constexpr int LOGIN_SCENE_BGM = 310127;
    static constexpr const char* loginSceneName = "MainSence";

    static void ChangeLoginScene();
    // A scene that is unknown or does not load is logged, and leads back to the login.
    static void ChangeScene(int sceneCfgID);
    static bool VerifySceneResExists(int sceneCfgID);
    // From 0 to 1.
    static float progress() { return Self().m_progress; }

    static Handle<Camera> mainCamera();
    static void SetMainCamera(Handle<Camera> camera);
    // Of the camera that was last set, which mainCamera may since have replaced.
    static Handle<Transform> mainCameraTransform() { return Self().m_mainCameraTransform; }

    // Until the top-level states are there to take these over.
    static void SetStateLinks(SceneStateLinks links) { Self().m_stateLinks = std::move(links); }

    static void SetupMainPlayer(BaseEntity& entity);
    // 0 plays nothing.
    static void PlayBGM(int audioID);

    // The blur behind panels: that of the effect given, else of the main camera, which gets one when needed.
    static void SetEffectValue(float value);
    static void SetImageEffect(Handle<ImageEffect> effect) { Self().m_imageEffect = effect; }

    // A model of each role, for the login scene.
    void PreLoadLoginEntitys();
    bool PreLoadisDone();
    Routine WaitPreLoading();
    static Handle<BaseEntity> GetPreLoadEntity(int id);
    static void ClearPreLoadLoginEntity();

private:
    void InitManager() override;

    void LeaveScene();
    void Advance(float perSecond, float limit);
    Routine ChangeLoginInternal();
    Routine ReadyChangeScene(int sceneCfgID);
    Routine ChangeSceneInternal(int sceneCfgID);
    Routine WaitForMainPlayerLoading();
    void Abandon(std::string_view why, int sceneCfgID);
    void EnterWorld(int sceneCfgID);

    std::string m_lastSceneBundleName;
    RoutineHandle m_change;
    float m_progress = 0;
    Handle<Camera> m_mainCamera;
    Handle<Transform> m_mainCameraTransform;
    Handle<ImageEffect> m_imageEffect;
    std::vector<Handle<BaseEntity>> m_loginEntitys;
    SceneStateLinks m_stateLinks;
};

} // namespace client
