/*
 * Hands out previews of models, cached by key, from cameras that draw into textures. Single
 * previews share m_renderDic and a fixed camera's slot; a multi preview gets a rig cloned from
 * tempRender, with its own texture and map. InitManager must have run first, since it finds the
 * cameras and the object to clone. After that OnFrame updates the shared map and the rigs, and
 * leaving the scene clears both but keeps the fixed cameras.
 */
#include "client/fx/preview/RenderTextureManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/core/GameEventManager.h"
#include "client/fx/preview/PrefabRenderObject.h"
#include "client/fx/preview/UIModelCamera.h"
#include "engine/assets/Template.h"
#include "engine/base/Bytes.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace client {
namespace {

using Preview = RenderTextureManager::Preview;

// Further than a preview camera sees.
constexpr float RigSpacing = 30;

} // namespace

void RenderTextureManager::InitManager()
{
    // Clear also runs when the instance is destroyed; running it twice does no harm, as the second
    // finds the containers empty.
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &RenderTextureManager::Clear});
    const auto asset = AssetLoadManager::LoadAsset<Template>("rt/renderroot.bundle", "RenderRoot");
    if (!asset)
        throw DataError("the preview cameras are missing");

    m_renderRoot = &asset->Instantiate(&Owner());
    m_renderRoot->GetTransform().SetPosition(Vec3(0));
    m_renderRoot->SetName("RenderRoot");
    m_npcRender.camera = m_renderRoot->Find("npcRender")->GetComponent<UIModelCamera>();
    m_playerRender.camera = m_renderRoot->Find("playerRender")->GetComponent<UIModelCamera>();
    m_tempRenderRoot = m_renderRoot->Find("tempRender");
    // The light's forward is the way its rays go, so it is negated to point towards the light.
    // Without a light, the defaults in the header stay.
    if (const Handle<Light> light = m_renderRoot->GetComponentInChildren<Light>()) {
        m_renderColor = light->GetColor();
        m_lightForward = -light->GetTransform().Forward();
    }
}

Preview RenderTextureManager::RenderPrefab(const std::string& assetBundlePath, const std::string& assetName,
                                           const Vec3& offsetPos, const Vec3& rotation, int angle,
                                           bool isOffset, bool cfgRotation)
{
    RenderSlot& slot = Self().m_npcRender;
    const RenderPose pose{offsetPos, isOffset, rotation};
    // The key is assetName alone, without the bundle. When it is known the factory does not run,
    // so just offsetPos and isOffset take effect; rotation, angle and cfgRotation count when the
    // preview is made.
    return Self().m_renderDic.Show(slot, assetName, pose, [&] {
        return std::make_shared<PrefabRenderObject>(assetName, assetBundlePath, *slot.camera, pose,
                                                    cfgRotation, angle);
    });
}

Preview RenderTextureManager::RenderMultiPrefab(const std::string& assetBundlePath,
                                                const std::string& assetName, const Vec3& offsetPos,
                                                const Vec3& rotation, const std::string& uiName,
                                                bool iswarehouse, int angle, bool isOffset, bool cfgRotation,
                                                bool highTex, float xAngle)
{
    // A rig that already holds this asset is used again as it is: uiName, highTex and xAngle
    // matter just for a new one, so the rig stays in its first group.
    RenderRootObject* known = Self().FindRig(assetName);
    RenderRootObject& rig = known ? *known : Self().AddRig(uiName, true, highTex, xAngle);
    // HideMultiRender may have switched a known rig off.
    rig.Activate();
    UIModelCamera& camera = rig.ModelCamera();
    // In a warehouse the model is turned against the camera's view: for a camera that looks along
    // (0, 0, 1), the rotation passed on is (0, 0, -1).
    const RenderPose pose{offsetPos, isOffset, iswarehouse ? -camera.GetTransform().Forward() : rotation};
    return rig.Show(assetName, pose, [&] {
        // Narrowed to the framing angle, or a model framed at 15 degrees would fill a third of its cell.
        camera.ZoomTo(static_cast<float>(angle));
        return std::make_shared<PrefabRenderObject>(assetName, assetBundlePath, camera, pose, cfgRotation,
                                                    angle);
    });
}

void RenderTextureManager::ClearMultiRender(const std::string& uiName)
{
    RenderTextureManager& self = Self();
    if (uiName.empty()) {
        // With no rig left, positions can start again from RenderRootPosition without two rigs
        // meeting.
        self.m_renderRoots.clear();
        self.m_renderRootsDic.clear();
        self.m_multiRenderLastPos = RenderRootPosition;
    } else if (const auto group = self.m_renderRootsDic.extract(uiName)) {
        // Erasing the owner destroys the rig, and its destructor disposes of its previews. Rigs
        // made with an empty uiName are in no group, so a named clear passes them by.
        for (const Handle<RenderRootObject>& member : group.mapped())
            std::erase_if(self.m_renderRoots, [&](const auto& rig) { return rig.get() == member.Get(); });
    }
}

void RenderTextureManager::HideMultiRender()
{
    // The rigs keep their previews and textures, so FindRig still finds them by key.
    for (const std::unique_ptr<RenderRootObject>& rig : Self().m_renderRoots)
        rig->Hide();
}

bool RenderTextureManager::ShowRender(std::string_view assetname)
{
    RenderRootObject* rig = Self().FindRig(assetname);
    if (rig)
        rig->Activate();
    return rig != nullptr;
}

Preview RenderTextureManager::FindRender(std::string_view assetname)
{
    const RenderRootObject* rig = Self().FindRig(assetname);
    return rig ? rig->Current() : nullptr;
}

void RenderTextureManager::OnFrame()
{
    m_renderDic.Update();
    for (const std::unique_ptr<RenderRootObject>& rig : m_renderRoots)
        rig->Update();
}

void RenderTextureManager::Clear()
{
    m_renderDic.Clear();
    m_renderRoots.clear();
    m_renderRootsDic.clear();
}

RenderRootObject* RenderTextureManager::FindRig(std::string_view key) const
{
    // A rig matches as long as its map holds the key. Once its preview has expired it no longer
    // does, and the next RenderMultiPrefab for that asset adds a new rig.
    const auto found =
        std::ranges::find_if(m_renderRoots, [&](const auto& rig) { return rig->Contains(key); });
    return found == m_renderRoots.end() ? nullptr : found->get();
}

RenderRootObject& RenderTextureManager::AddRig(const std::string& uiName, bool renderOneTime, bool highTex,
                                               float xAngle)
{
    // Moved before use: from a y of 30, the first rig stands at 60 and the second at 90. Clearing
    // a named group does not move it back, so a new rig cannot land on one that remains.
    m_multiRenderLastPos.y += RigSpacing;
    // The vector holds pointers, so the references and handles to a rig stay valid when the vector
    // grows.
    RenderRootObject& rig = *m_renderRoots.emplace_back(std::make_unique<RenderRootObject>(
        *m_tempRenderRoot, m_multiRenderLastPos, renderOneTime, highTex, xAngle));
    if (!uiName.empty())
        m_renderRootsDic[uiName].emplace_back(&rig);
    return rig;
}

} // namespace client
