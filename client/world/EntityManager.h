#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/world/EntityMap.h"
#include "client/world/PlayerEntity.h"

#include <memory>
#include <string_view>
#include <vector>

namespace client {

// Makes the entities of replicated objects, and keeps them until their scene is left.
class EntityManager final : public ManagerTemplate<EntityManager> {
public:
    // Unbound for a config id without a class of entity. The first registers nothing.
    static Handle<BaseEntity> CreateEntityFromNetObject(std::shared_ptr<KzNetObject> netObj);
    static Handle<BaseEntity> CreateClientEntityFromNetObject(std::shared_ptr<KzNetObject> netObj);
    static Handle<BaseEntity> CreatShopClientEntity(std::shared_ptr<KzNetObject> netObj);
    // The shop's entities are not removed with their scene's. These go out of sight at once.
    static void ClearShopEntity();

    // Throws std::invalid_argument when the id is taken.
    static void AddEntity(BaseEntity& entity);
    static void RemoveEntity(std::int64_t objID) { Self().m_entityMap.Remove(objID); }

    static const EntityMap& entityMap() { return Self().m_entityMap; }
    static const EntityMap& clientEntityMap() { return Self().m_clientEntityMap; }
    static const EntityMap& ClientShopEntityDic() { return Self().m_clientShopEntityDic; }

    template <class T = BaseEntity>
    static Handle<T> GetEntity(std::int64_t objID)
    {
        return entityMap().Find(objID).As<T>();
    }
    static Handle<BaseEntity> GetClientEntity(std::int64_t id) { return clientEntityMap().Find(id); }

    static Handle<PlayerEntity> MainPlayer();
    static Handle<PlayerEntity> GetMainPlayerEntity() { return MainPlayer(); }
    static bool IsMainPlayer(const Handle<BaseEntity>& entity);

    // The searches walk entityMap. A predicate takes a T&.
    template <class T = BaseEntity, class Predicate>
    static Handle<T> FindEntity(Predicate predicate)
    {
        std::vector<Handle<T>> found;
        return FindEntities<T>(found, predicate, 1) ? found.front() : nullptr;
    }
    template <class T = BaseEntity>
    static Handle<T> FindEntityByConfigID(int configID)
    {
        return FindEntity<T>(HasConfigID{configID});
    }
    template <class T = BaseEntity>
    static Handle<T> FindEntityByProp(std::string_view prop, std::int64_t value)
    {
        return FindEntity<T>(
            [&](T& entity) { return entity.Netobject() && entity.Netobject()->GetPropLong(prop) == value; });
    }
    template <class T = BaseEntity>
    static Handle<T> FindEntityByRguid(std::int64_t rguid)
    {
        return FindEntityByProp<T>("RGuid", rguid);
    }

    // Appends the matches. They are counted only when maxCount limits them; otherwise the answer is 0.
    template <class T, class Predicate>
    static int FindEntities(std::vector<Handle<T>>& list, Predicate predicate, int maxCount = 0)
    {
        int count = 0;
        for (const Handle<BaseEntity>& entity : entityMap().Entities()) {
            const Handle<T> match = entity.As<T>();
            if (!match || !predicate(*match))
                continue;
            list.push_back(match);
            if (maxCount > 0 && ++count == maxCount)
                break;
        }
        return count;
    }
    template <class T>
    static int FindEntitiesByConfigID(std::vector<Handle<T>>& list, int configID, int maxCount = 0)
    {
        return FindEntities<T>(list, HasConfigID{configID}, maxCount);
    }

    static int HideLayer() { return Self().m_hideLayer; }
    static logic::ObjectPool& ObjectPool() { return Self().m_objectPool; }

private:
    struct HasConfigID {
        int configID;
        bool operator()(const BaseEntity& entity) const
        {
            return entity.Netobject() && entity.Netobject()->ConfigID() == configID;
        }
    };

    void InitManager() override;
    void OnExitScene();
    void HandleMove(CustomParam& args);
    void HandleRelocate(CustomParam& args);
    void HandleRotate(CustomParam& args);

    EntityMap m_entityMap;
    EntityMap m_clientEntityMap;
    EntityMap m_clientShopEntityDic;
    logic::ObjectPool m_objectPool;
    int m_hideLayer = 0;
};

} // namespace client
