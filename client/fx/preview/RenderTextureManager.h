#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/fx/preview/RenderRootObject.h"
#include "engine/base/Color.h"

namespace client {

// Renders models into textures, which RenderRotation shows in panels. Two fixed cameras show one model each;
// the "multi" operations give every model a camera of its own. Everything goes when the scene is left.
class RenderTextureManager final : public ManagerTemplate<RenderTextureManager> {
public:
    using Preview = std::shared_ptr<RenderObject>;

    // On the npc camera. The preview of a template is a PrefabRenderObject, which explains the arguments.
    static Preview RenderPrefab(const std::string& assetBundlePath, const std::string& assetName,
                                const Vec3& offsetPos = Vec3(0), const Vec3& rotation = Vec3(0),
                                int angle = 15, bool isOffset = true, bool cfgRotation = false);
    static Preview RenderPlayerEntity(KzNetObject& obj, const Vec3& offsetPos = Vec3(0),
                                      const Vec3& rotation = Vec3(0), bool isOffset = true);
    static Preview RenderNpcEntity(KzNetObject& obj, const Vec3& offsetPos, const Vec3& rotation,
                                   bool isOffset);
    // A reset forgets the camera's current object without hiding it.
    static Preview RenderNpcEntity(KzNetObject& obj, bool isreset);

    // A new camera joins the group `uiName`, unless that is empty, and is pitched by `xAngle`.
    static Preview RenderMultiPrefab(const std::string& assetBundlePath, const std::string& assetName,
                                     const Vec3& offsetPos, const Vec3& rotation, const std::string& uiName,
                                     bool iswarehouse, int angle, bool isOffset = true,
                                     bool cfgRotation = false, bool highTex = false, float xAngle = 0);
    static Preview RenderMultiEntity(KzNetObject& obj, const Vec3& offsetPos, const Vec3& rotation,
                                     const std::string& uiName, bool isOffset, bool highTex, float xAngle);
    // The empty name stands for all of them.
    static void ClearMultiRender(const std::string& uiName = {});
    static void HideMultiRender();
    // These three look among the extra cameras. The first switches that camera on again.
    static bool ShowRender(std::string_view assetname);
    static Preview FindRender(std::string_view assetname);
    static bool Contains(std::string_view assetname) { return Self().FindRig(assetname) != nullptr; }

    static Handle<Object> RenderRoot() { return Self().m_renderRoot; }
    // The light for avatars: its colour, and the direction towards it.
    static Color RenderColor() { return Self().m_renderColor; }
    static Vec3 LightForward() { return Self().m_lightForward; }

private:
    static constexpr Vec3 RenderRootPosition{30, 30, 1000};

    void InitManager() override;
    void OnDestroyInstance() override { Clear(); }
    void OnFrame() override;
    void Clear();

    Preview RenderEntity(RenderSlot& slot, KzNetObject& obj, const RenderPose& pose);
    RenderRootObject* FindRig(std::string_view key) const;
    RenderRootObject& AddRig(const std::string& uiName, bool renderOneTime, bool highTex, float xAngle);

    Handle<Object> m_renderRoot;
    Handle<Object> m_tempRenderRoot;
    RenderSlot m_npcRender;
    RenderSlot m_playerRender;
    Color m_renderColor{1, 0, 0};
    Vec3 m_lightForward = -Axis::Up;
    RenderObjectMap m_renderDic;
    std::vector<std::unique_ptr<RenderRootObject>> m_renderRoots;
    std::map<std::string, std::vector<Handle<RenderRootObject>>> m_renderRootsDic;
    Vec3 m_multiRenderLastPos = RenderRootPosition;
};

} // namespace client
