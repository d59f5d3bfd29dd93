#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/net/KzNetView.h"
#include "client/net/wire/MatchCommands.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace client {

// Where the replicated objects are found. A lookup that finds nothing gives null.
class KzNetObjectManager final : public ManagerTemplate<KzNetObjectManager> {
public:
    // Never null. Leaving a scene replaces it, and callbacks stay behind with the old one.
    static std::shared_ptr<KzNetObject> Scene() { return Self().m_scene; }
    // For local state; lasts the whole run.
    static std::shared_ptr<KzNetObject> Client() { return Self().m_client; }

    static void AddSceneObject(std::shared_ptr<KzNetObject> object);
    static void RemoveSceneObject(const KzNetObject& object) { RemoveSceneObject(object.ID()); }
    static void RemoveSceneObject(std::int64_t id);
    static std::shared_ptr<KzNetObject> GetSceneObject(std::int64_t id);
    static int SceneObjectCount() { return static_cast<int>(Self().m_sceneObjects.size()); }

    // Views outlast scenes, and are dropped by a new connection.
    static void AddView(std::shared_ptr<KzNetView> view);
    static void RemoveView(const KzNetView& view) { RemoveView(view.ID()); }
    static void RemoveView(std::int64_t viewID);
    static std::shared_ptr<KzNetView> GetView(std::int64_t viewID);
    static std::shared_ptr<KzNetView> GetView(E_VIEW_ID_DEF view);

    static std::shared_ptr<KzNetObject> GetNetObject(ObjectIDTypes kind, std::int64_t id);
    static std::shared_ptr<KzNetObject> GetNetObject(E_VIEW_ID_DEF view, int slot);

    static std::int64_t MainPlayerID() { return Self().m_mainPlayerID; }
    static void SetMainPlayerID(std::int64_t id);
    // Once found it stays the answer until the id is set again, even if the object is removed.
    static std::shared_ptr<KzNetObject> MainPlayer();
    static bool IsMainPlayer(const KzNetObject* object);
    static bool IsMainPlayer(const std::shared_ptr<KzNetObject>& object)
    {
        return IsMainPlayer(object.get());
    }

    // With a negative id of its own, and not registered.
    static std::shared_ptr<KzNetObject> CreateClientObject(int configID = 0);
    static bool IsClientObject(std::int64_t id);

    // From the current scene's row of the scene list; false, 0 or empty without one.
    static bool IsCombatScene();
    static bool IsGuideScene();
    static float GetMinH();
    static float GetMaxH();
    static std::string GetSceneName();
    static CloneState GetCurCloneState();

private:
    // The schema is KzNetObject's to use, and is kept here so that it ends with the run.
    friend class KzNetObject;

    void InitManager() override;
    void OnExitScene();
    void OnConnectedToServer() { m_netViews.clear(); }
    void OnVirtualRecordFinish(CustomParam& args);

    std::shared_ptr<KzNetObject> m_scene;
    std::shared_ptr<KzNetObject> m_client;
    std::unordered_map<std::int64_t, std::shared_ptr<KzNetObject>> m_sceneObjects;
    std::unordered_map<std::int64_t, std::shared_ptr<KzNetView>> m_netViews;
    std::int64_t m_mainPlayerID = 0;
    std::shared_ptr<KzNetObject> m_mainPlayerCache;
    std::int32_t m_clientObjectInstanceID = 0;

    std::vector<RvPropertyEntry> m_propIndexingTable;
    std::vector<RvRecordTableEntry> m_recordTable;
};

} // namespace client
