/*
 * Turns replicated objects into entities, files them by id and passes the server's movement
 * messages on to them. The config id decides the class; client and shop entities go into maps of
 * their own, apart from the one that GetEntity and the searches use. Leaving the scene empties the
 * pool and the first two maps, while the shop's waits for ClearShopEntity.
 */
#include "client/world/EntityManager.h"

#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/ClientEntity.h"
#include "client/world/ItemEntity.h"
#include "client/world/NpcEntity.h"

#include <stdexcept>

namespace client {
namespace {

template <class T>
BaseEntity& Make()
{
    return Object::Create("entity").AddComponent<T>();
}

} // namespace

Handle<BaseEntity> EntityManager::CreateEntityFromNetObject(std::shared_ptr<KzNetObject> netObj)
{
    if (!netObj)
        return nullptr;
    const std::optional<EntityType> type =
        EntityDefaultPropManager::GetEntityTypeByConfigID(netObj->ConfigID());
    if (!type)
        return nullptr;
    BaseEntity* entity = nullptr;
    switch (*type) {
    case EntityType::PlayerEntity: entity = &Make<PlayerEntity>(); break;
    case EntityType::NpcEntity: entity = &Make<NpcEntity>(); break;
    case EntityType::ItemEntity: entity = &Make<ItemEntity>(); break;
    case EntityType::ClientEntity: entity = &Make<ClientEntity>(); break;
    }
    // Hands the object over last, because netObj is empty after the move.
    entity->InitEntity(std::move(netObj));
    return entity;
}

// An object without an entity leaves no entry behind, which the scene's exit would trip over.
Handle<BaseEntity> EntityManager::CreateClientEntityFromNetObject(std::shared_ptr<KzNetObject> netObj)
{
    // Read before the move empties netObj. The 0 for a null object is never used as a key, since
    // no entity is made then.
    const std::int64_t id = netObj ? netObj->ID() : 0;
    const Handle<BaseEntity> entity = CreateEntityFromNetObject(std::move(netObj));
    if (entity)
        Self().m_clientEntityMap.Set(id, *entity);
    return entity;
}

Handle<BaseEntity> EntityManager::CreatShopClientEntity(std::shared_ptr<KzNetObject> netObj)
{
    const Handle<BaseEntity> entity = CreateEntityFromNetObject(std::move(netObj));
    if (entity)
        Self().m_clientShopEntityDic.Set(entity->ID(), *entity);
    return entity;
}

void EntityManager::ClearShopEntity()
{
    // Destroyed only at the end of the frame, they would be drawn in it once more.
    for (const Handle<BaseEntity>& entity : Self().m_clientShopEntityDic.Entities())
        entity->Owner().SetActive(false);
    Self().m_clientShopEntityDic.RemoveAll();
}

void EntityManager::AddEntity(BaseEntity& entity)
{
    // Tested before Set, so when this throws, the entity already filed keeps its place.
    if (Self().m_entityMap.Find(entity.ID()))
        throw std::invalid_argument(fmt::format("an entity of the object {} is there already", entity.ID()));
    Self().m_entityMap.Set(entity.ID(), entity);
}

Handle<PlayerEntity> EntityManager::MainPlayer()
{
    return GetEntity<PlayerEntity>(KzNetObjectManager::MainPlayerID());
}

bool EntityManager::IsMainPlayer(const Handle<BaseEntity>& entity)
{
    // The test for 0 keeps an entity without an id from matching a main player id that is 0 as
    // well. An id filed among the client entities does not count as the main player's.
    return entity && entity->ID() != 0 && entity->ID() == KzNetObjectManager::MainPlayerID() &&
           !clientEntityMap().Find(entity->ID());
}

void EntityManager::InitManager()
{
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &EntityManager::OnExitScene});
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_MOVE, {this, &EntityManager::HandleMove});
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_RELOCATE, {this, &EntityManager::HandleRelocate});
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_ROTATE, {this, &EntityManager::HandleRotate});
    // BaseEntity::SetLayer copies this value into the entity, so it must be known before the first
    // entity sets its layer; until then HideLayer gives 0.
    m_hideLayer = Layers::Index("HideLayer");
}

void EntityManager::OnExitScene()
{
    // The pool remains usable after Clear: Recycle makes a new queue for a type that has none, so
    // components given up by the entities removed next can still go in.
    m_objectPool.Clear();
    m_entityMap.RemoveAll();
    m_clientEntityMap.RemoveAll();
}

namespace {

// The entity that the message names, with the list's cursor after its id.
Handle<BaseEntity> Addressee(CustomParam& args)
{
    // The value is not needed, but it must be read to bring the cursor to the id.
    args.ReadNextInt32();
    return EntityManager::GetEntity(args.ReadNextInt64());
}

} // namespace

// As in the two handlers below, Addressee must read first, so that the entity finds the cursor at
// its own data. A message for an entity that is not in the main map is ignored.
void EntityManager::HandleMove(CustomParam& args)
{
    if (const Handle<BaseEntity> entity = Addressee(args))
        entity->DeserializeMovement(args);
}

void EntityManager::HandleRelocate(CustomParam& args)
{
    if (const Handle<BaseEntity> entity = Addressee(args))
        entity->DeserializeRelocate(args);
}

void EntityManager::HandleRotate(CustomParam& args)
{
    if (const Handle<BaseEntity> entity = Addressee(args))
        entity->DeserializeRotate(args);
}

} // namespace client
