#pragma once

#include "client/config/TableLoader.h"

namespace client {

// AssetPath names the level and, in lower case, its bundle. MinH and MaxH limit the height of objects.
struct SceneListCfg {
    int sceneID = 0;
    std::string Name, AssetPath;
    int BGM = 0, SceneType = 0, ReliveType = 0, ReliveCount = 0, Portal = 0;
    std::string Map, ZhuScene;
    int MapLine = 0, MainScene = 0, LockTask = 0;
    std::string MapLock;
    int LevelTask = 0, NextLockTask = 0, ProtectLevel = 0;
    std::string ShowPicture;
    std::vector<Vec3> worldPostionlist, mapPostionlist, targetposlist;
    std::vector<std::string> showLanguage;
    int IsSendLocation = 0, IsCalled = 0;
    float TargetRange = 0, DropHeight = 0, MaxH = 0, MinH = 0;
    HIDESEEK_FIELDS(sceneID, Name, AssetPath, BGM, SceneType, ReliveType, ReliveCount, Portal, Map, ZhuScene,
                    MapLine, MainScene, LockTask, MapLock, LevelTask, NextLockTask, ProtectLevel, ShowPicture,
                    worldPostionlist, mapPostionlist, targetposlist, showLanguage, IsSendLocation, IsCalled,
                    TargetRange, DropHeight, MaxH, MinH)

    // Not in the rows, which carry what Init makes of them.
    std::string ID, WorldPostion, MapPostion, TargetLocation, ShowLanguage;

    void Init();
};

class SceneListCfgLoader final : public TableLoader<SceneListCfg, "scene_list_cfg", &SceneListCfg::sceneID> {
public:
    const SceneListCfg* GetConfig(int configID) const { return m_data.Find(configID); }
    const std::vector<int>& GetKeys() const { return m_data.Keys(); }
    std::vector<std::string> GetPortalScene() const;
    // These throw std::out_of_range for an unknown scene.
    const std::vector<Vec3>& GetWorldPosition(int configID) const { return m_positions.at(configID).world; }
    const std::vector<Vec3>& GetMapPosition(int configID) const { return m_positions.at(configID).map; }

    // A repeated scene replaces the earlier row, though not its positions, and ends the parse.
    void OnReadRow(SceneListCfg row) override;

private:
    struct Positions {
        std::vector<Vec3> world, map;
    };

    void OnUnload() override;

    std::unordered_map<int, Positions> m_positions;
};

// The size of a model in a scene; bounds is "x,y,z". The players' models are in the scene "Role".
struct SceneInfo {
    std::string Scene, name;
    float height = 0;
    std::string bounds;
    HIDESEEK_FIELDS(Scene, name, height, bounds)
};

class SceneInfoLoader final : public ConfigLoaderBase {
public:
    const std::vector<SceneInfo>* GetRoleList() const;
    // (1, 1, 1) for an unknown model.
    Vec3 GetModelBounds(const std::string& modelname, const std::string& scenename) const;
    float GetModelHeight(const std::string& modelname, const std::string& scenename) const;

private:
    void OnLoad() override;
    void OnUnload() override { m_data.clear(); }
    const SceneInfo* Find(const std::string& scene, std::string_view model) const;

    std::unordered_map<std::string, std::vector<SceneInfo>> m_data;
};

} // namespace client
