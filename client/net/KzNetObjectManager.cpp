/*
 * Keeps scene objects and views in maps by id and answers lookups through the one instance behind
 * Self(). InitManager has to run before the scene queries, because they read through Scene()
 * without a null check. The main player is found by its id among the scene objects and then
 * cached, and leaving the scene drops both the objects and that cache. A finished virtual record
 * is written row by row into the main player's client record.
 */
#include "client/net/KzNetObjectManager.h"

#include "client/config/ConfigManager.h"
#include "client/config/SceneTables.h"
#include "client/config/SceneTypes.h"
#include "client/core/GameEventManager.h"
#include "client/net/NetworkManager.h"
#include "engine/base/Bytes.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {
namespace {

constexpr std::int64_t ClientObjectBits = ~std::int64_t{0x7FFF'FFFF};
constexpr std::int64_t ClientObjectMark = 0x8000'0000;

// Returns a copy of the pointer, so the caller's object stays alive even if its entry is erased
// later.
template <class Map>
typename Map::mapped_type FindOrNull(const Map& objects, std::int64_t id)
{
    const auto found = objects.find(id);
    return found != objects.end() ? found->second : nullptr;
}

// The fallback is static because a reference to it is returned. It serves when the loader or the
// scene's row is missing.
const SceneListCfg& SceneRow()
{
    static const SceneListCfg none;
    const auto scenes = ConfigManager::Get<SceneListCfgLoader>();
    const SceneListCfg* row = scenes ? scenes->GetConfig(KzNetObjectManager::Scene()->ConfigID()) : nullptr;
    return row ? *row : none;
}

} // namespace

void KzNetObjectManager::InitManager()
{
    m_client = std::make_shared<KzNetObject>();
    m_scene = std::make_shared<KzNetObject>();
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &KzNetObjectManager::OnExitScene});
    GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer,
                                    {this, &KzNetObjectManager::OnConnectedToServer});
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_VIRTUAL_RECORD_FINISH,
                                         {this, &KzNetObjectManager::OnVirtualRecordFinish});
}

// Setting the id to 0 also empties the cache, which would otherwise keep the old player alive and
// still return it.
void KzNetObjectManager::OnExitScene()
{
    m_scene = std::make_shared<KzNetObject>();
    m_sceneObjects.clear();
    SetMainPlayerID(0);
}

// Rebuilds a client record from some row on: [id, name, first row, column count, cells...].
void KzNetObjectManager::OnVirtualRecordFinish(CustomParam& args)
{
    constexpr int FirstCell = 4;
    const std::string& name = args.GetString(1);
    const int firstRow = args.GetInt(2);
    const int columns = args.GetInt(3);
    const auto player = MainPlayer();
    if (!player)
        throw DataError(fmt::format("record {} came before the main player", name));
    // A short list reads no columns, so it sends no rows and empties the record from its first row. A row
    // before the first cannot be rebuilt, so a negative one fails like a negative count.
    if (firstRow < 0 || columns < 0)
        throw DataError(fmt::format("record {} cannot have {} columns from row {}", name, columns, firstRow));

    const int existing = player->GetRecordRowNum(name);
    // Cells that do not fill a whole row are dropped. With 10 arguments and 3 columns, (10 - 4) /
    // 3 sends 2 rows.
    const int sent = columns > 0 ? std::max(args.Count() - FirstCell, 0) / columns : 0;
    for (int i = 0; i < sent; ++i) {
        if (i < existing - firstRow)
            player->SetRecordRow(name, firstRow + i, args, FirstCell + i * columns, columns);
        else
            player->AddRecordRow(name, args, FirstCell + i * columns, columns);
    }
    // Each removal moves the later rows up, so the index stays the same. With 5 rows, first row 2
    // and 2 rows sent, rows 2 and 3 are overwritten and row 4 is removed.
    for (int i = sent; i < existing - firstRow; ++i)
        player->RemoveRecordRow(name, firstRow + sent);
    // Comes last, so that a listener for the refresh reads the finished record.
    player->OnClientRecordRefreshed(name);
}

// The object must not be null. One with the same id is replaced in the map, but a main player that
// is already cached stays the old object.
void KzNetObjectManager::AddSceneObject(std::shared_ptr<KzNetObject> object)
{
    const std::int64_t id = object->ID();
    Self().m_sceneObjects[id] = std::move(object);
}

void KzNetObjectManager::RemoveSceneObject(std::int64_t id)
{
    Self().m_sceneObjects.erase(id);
}

std::shared_ptr<KzNetObject> KzNetObjectManager::GetSceneObject(std::int64_t id)
{
    return FindOrNull(Self().m_sceneObjects, id);
}

void KzNetObjectManager::AddView(std::shared_ptr<KzNetView> view)
{
    const std::int64_t id = view->ID();
    Self().m_netViews[id] = std::move(view);
}

void KzNetObjectManager::RemoveView(std::int64_t viewID)
{
    Self().m_netViews.erase(viewID);
}

std::shared_ptr<KzNetView> KzNetObjectManager::GetView(std::int64_t viewID)
{
    return FindOrNull(Self().m_netViews, viewID);
}

std::shared_ptr<KzNetView> KzNetObjectManager::GetView(E_VIEW_ID_DEF view)
{
    return GetView(static_cast<std::int64_t>(view));
}

std::shared_ptr<KzNetObject> KzNetObjectManager::GetNetObject(ObjectIDTypes kind, std::int64_t id)
{
    switch (kind) {
    case ObjectIDTypes::SceneObject: return GetSceneObject(id);
    case ObjectIDTypes::ViewObject:
        // The id packs two numbers: the low 32 bits are the view and the high 32 bits the slot.
        // 0x3'0000'0007 means slot 3 of view 7.
        return GetNetObject(static_cast<E_VIEW_ID_DEF>(static_cast<std::int32_t>(id)),
                            static_cast<int>(id >> 32));
    case ObjectIDTypes::Scene: return Scene();
    case ObjectIDTypes::View: return GetView(id);
    }
    return nullptr;
}

std::shared_ptr<KzNetObject> KzNetObjectManager::GetNetObject(E_VIEW_ID_DEF view, int slot)
{
    const auto found = GetView(view);
    return found ? found->GetViewObject(slot) : nullptr;
}

void KzNetObjectManager::SetMainPlayerID(std::int64_t id)
{
    Self().m_mainPlayerID = id;
    Self().m_mainPlayerCache.reset();
}

// A failed lookup leaves the cache null and is tried again on the next call, so the id may be set
// before the object arrives.
std::shared_ptr<KzNetObject> KzNetObjectManager::MainPlayer()
{
    std::shared_ptr<KzNetObject>& cache = Self().m_mainPlayerCache;
    if (!cache)
        cache = GetSceneObject(MainPlayerID());
    return cache;
}

bool KzNetObjectManager::IsMainPlayer(const KzNetObject* object)
{
    // Id 0 means that there is no main player. Without this check, an object with id 0, such as
    // the scene, would pass as the player.
    return object && object->ID() != 0 && object->ID() == MainPlayerID();
}

std::shared_ptr<KzNetObject> KzNetObjectManager::CreateClientObject(int configID)
{
    // The bits set everything from bit 31 up, which makes the id negative: the first counter
    // value, 1, becomes -2147483647. IsClientObject needs only bit 31 to recognise it.
    return std::make_shared<KzNetObject>(++Self().m_clientObjectInstanceID | ClientObjectBits, configID);
}

bool KzNetObjectManager::IsClientObject(std::int64_t id)
{
    return (id & ClientObjectMark) != 0;
}

bool KzNetObjectManager::IsCombatScene()
{
    return SceneRow().SceneType == SceneTypes::Combat;
}

bool KzNetObjectManager::IsGuideScene()
{
    return SceneRow().SceneType == SceneTypes::Guide;
}

float KzNetObjectManager::GetMinH()
{
    return SceneRow().MinH;
}

float KzNetObjectManager::GetMaxH()
{
    return SceneRow().MaxH;
}

std::string KzNetObjectManager::GetSceneName()
{
    return SceneRow().AssetPath;
}

CloneState KzNetObjectManager::GetCurCloneState()
{
    return static_cast<CloneState>(Scene()->GetPropInt("CloneState"));
}

} // namespace client
