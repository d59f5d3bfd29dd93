/*
 * Turns the texts of a scene row into numbers, points and lists, and answers lookups over two
 * tables: the scenes, and the sizes of the models in them. SceneListCfgLoader keeps a scene's
 * positions in a map beside its rows; OnReadRow fills both and OnUnload empties both.
 * SceneInfoLoader groups its rows by scene name, and its bounds and height queries go through
 * Find, trying the players' scene before the one asked for.
 */
#include "client/config/SceneTables.h"

#include "client/config/ConfigParseUtil.h"
#include "client/core/GameConvert.h"
#include "client/core/LogInfo.h"
#include "engine/base/Bytes.h"

namespace client {

namespace {

constexpr const char* RoleScene = "Role";

// Points on the map have x and y only; a third number there counts for nothing.
std::vector<Vec3> ParsePoints(std::string_view text, bool flat = false)
{
    std::vector<Vec3> points;
    // With flat set, a point read as (3, 4, 5) is kept as (3, 4, 0).
    for (const std::string& point : GameConvert::StringSplit(text, ';'))
        points.push_back(ConfigParseUtil::ParseVec3(point) * Vec3(1, 1, flat ? 0 : 1));
    return points;
}

} // namespace

void SceneListCfg::Init()
{
    // "map_12" gives 12. Without an underscore find returns npos, npos + 1 wraps to 0, and the
    // whole ID is converted.
    sceneID = GameConvert::IntConvert(ID.substr(ID.find('_') + 1));
    worldPostionlist = ParsePoints(WorldPostion, true);
    mapPostionlist = ParsePoints(MapPostion, true);
    targetposlist = ParsePoints(TargetLocation);
    showLanguage = GameConvert::StringSplit(ShowLanguage, ',');
}

std::vector<std::string> SceneListCfgLoader::GetPortalScene() const
{
    std::vector<std::string> ids;
    for (const SceneListCfg* row : m_data.Where(&SceneListCfg::Portal, 1))
        ids.push_back(row->ID);
    return ids;
}

void SceneListCfgLoader::OnReadRow(SceneListCfg row)
{
    // The id and the positions are taken before the row is moved away; the error message still
    // needs the id.
    const int id = row.sceneID;
    const bool isNew =
        m_positions.try_emplace(id, Positions{row.worldPostionlist, row.mapPostionlist}).second;
    TableLoader::OnReadRow(std::move(row));
    if (!isNew)
        throw DataError(fmt::format("the scene {} is listed twice", id));
}

void SceneListCfgLoader::OnUnload()
{
    m_data.Clear();
    // Positions left behind would make a reload take its scenes for repeats and throw.
    m_positions.clear();
}

const std::vector<SceneInfo>* SceneInfoLoader::GetRoleList() const
{
    // The list belongs to m_data, so the pointer must not be kept past an unload.
    return m_data.contains(RoleScene) ? &m_data.at(RoleScene) : nullptr;
}

Vec3 SceneInfoLoader::GetModelBounds(const std::string& modelname, const std::string& scenename) const
{
    const SceneInfo* role = Find(RoleScene, modelname);
    const SceneInfo* info = role ? role : Find(scenename, modelname);
    return info ? GameConvert::Vector3Convert(info->bounds) : Vec3(1);
}

float SceneInfoLoader::GetModelHeight(const std::string& modelname, const std::string& scenename) const
{
    // Here "Fox" is sought as "Role_Fox", while GetModelBounds seeks the bare name in the same
    // scene.
    if (const SceneInfo* role = Find(RoleScene, "Role_" + modelname))
        return role->height;
    if (!m_data.contains(scenename))
        LogInfo::LogError("this " + modelname + " is not in " + scenename);
    return ValueOr(Find(scenename, modelname), &SceneInfo::height);
}

void SceneInfoLoader::OnLoad()
{
    ReadSceneInfoConfig("sceneInfo", RowSink::To<SceneInfo>(
                                         [this](const SceneInfo& row) { m_data[row.Scene].push_back(row); }));
}

const SceneInfo* SceneInfoLoader::Find(const std::string& scene, std::string_view model) const
{
    // Rows stay in the order they were read, so the first of two with the same name wins.
    if (const auto models = m_data.find(scene); models != m_data.end())
        for (const SceneInfo& info : models->second)
            if (info.name == model)
                return &info;
    return nullptr;
}

} // namespace client
