/*
 * Describes the rows of the tables used in a match, and the loaders that search them. Each row
 * type lists its columns in HIDESEEK_FIELDS; its loader names the document and, where the key is
 * not ID, the key member. Lookups that return a pointer give null for a missing row, while those
 * that return a single column go through ValueOr and give a fallback instead.
 */
#pragma once

#include "client/config/TableLoader.h"

namespace client {

// CDTime is in milliseconds.
struct SkillMainCfg {
    int ID = 0;
    std::string Name, Script, SkillType;
    int CDTime = 0, CDCategory = 0, UseCost = 0;
    HIDESEEK_FIELDS(ID, Name, Script, SkillType, CDTime, CDCategory, UseCost)
};

class SkillMainCfgLoader final : public ValueLoader<SkillMainCfg, "skill_main_cfg"> {
public:
    // Searches the CDCategory column rather than the key. Several skills may share a category, and
    // then the first matching row answers.
    int GetId(int coolid) const { return ValueOr(m_data.First(&Record::CDCategory, coolid), &Record::ID); }
};

struct NpcMainCfg {
    int ID = 0;
    std::string Controller, ModelName;
    float MoveSpeed = 0;
    int NpcType = 0, FuncType = 0;
    std::string Script, Name;
    int DefenseType = 0;
    float SpringRange = 0, Damage = 0, DamageUpdate = 0, CollideRadius = 0, SlideHeight = 0,
          CollideHeight = 0;
    HIDESEEK_FIELDS(ID, Controller, ModelName, MoveSpeed, NpcType, FuncType, Script, Name, DefenseType,
                    SpringRange, Damage, DamageUpdate, CollideRadius, SlideHeight, CollideHeight)
};

class NpcMianCfgLoader final : public TableLoader<NpcMainCfg, "npc_main_cfg"> {
public:
    // Logs a missing row, which GetConfig does not.
    const NpcMainCfg* GetValue(int storeId) const;
    // Null for an unknown ID, as with GetValue, so callers of either have to test the result.
    const NpcMainCfg* GetConfig(int id) const { return m_data.Find(id); }
    const std::vector<int>& GetKeys() const { return m_data.Keys(); }
};

struct ChangeShapeCfg {
    int ID = 0;
    std::string Body, Controller;
    HIDESEEK_FIELDS(ID, Body, Controller)
};

class ChangeShapeCfgLoader final : public TableLoader<ChangeShapeCfg, "change_shape_cfg"> {
public:
    const ChangeShapeCfg* GetCfg(int id) const { return m_data.Find(id); }
};

// A map for custom rooms. ID is its place in their carousel, from 0.
struct MapTextureCfg {
    int ID = 0;
    std::string MapName;
    int SceneID = 0;
    HIDESEEK_FIELDS(ID, MapName, SceneID)
};

class MapTextureCfgLoader final : public TableLoader<MapTextureCfg, "map_texture_cfg"> {
public:
    int GetCount() const { return m_data.Count(); }
    std::string GetMapTextureName(int id) const { return ValueOr(m_data.Find(id), &Record::MapName); }
    // Leads from a place in the carousel to its scene, and GetMapIndex leads back: for a row with
    // ID 2 and SceneID 30, GetSceneId(2) gives 30 and GetMapIndex(30) gives 2.
    int GetSceneId(int id) const { return ValueOr(m_data.Find(id), &Record::SceneID); }
    // 0 when there are no maps.
    int GetRandomScenId() const;

    int GetMapIndex(int sceneid) const
    {
        // The fallback is -1 because 0 is the place of the first map.
        return ValueOr(m_data.First(&Record::SceneID, sceneid), &Record::ID, -1);
    }
};

struct SceneCameraCfg {
    int SceneID = 0;
    // The numbers are kept as text, so code that places a camera has to convert them first.
    std::string PosX, PosY, PosZ, EulerX, EulerY, EulerZ;
    HIDESEEK_FIELDS(SceneID, PosX, PosY, PosZ, EulerX, EulerY, EulerZ)
};

// Keyed by SceneID, so a camera is found by its scene and the rows need no ID of their own.
class SceneCameraCfgLoader final
    : public TableLoader<SceneCameraCfg, "scene_camera_cfg", &SceneCameraCfg::SceneID> {
public:
    const SceneCameraCfg* GetCfg(int sceneid) const { return m_data.Find(sceneid); }
};

struct SeekerAngleCfg {
    int ID = 0;
    float SeekerYAngle = 0;
    HIDESEEK_FIELDS(ID, SeekerYAngle)
};

class SeekerAngleCfgLoader final : public TableLoader<SeekerAngleCfg, "seeker_angle_cfg"> {
public:
    float GetYAngle(int id) const { return ValueOr(m_data.Find(id), &Record::SeekerYAngle); }
};

// How far a drag turns the camera.
struct SensitivityCfg {
    int ID = 0;
    std::string EType;
    int XLockDrag = 0, YLockDrag = 0, XNoLockDrag = 0, YNoLockDrag = 0, Multiple = 0;
    HIDESEEK_FIELDS(ID, EType, XLockDrag, YLockDrag, XNoLockDrag, YNoLockDrag, Multiple)
};

class SensitivityCfgLoader final : public ValueLoader<SensitivityCfg, "sensitivity_cfg"> {};

} // namespace client
