#pragma once

#include "client/world/BaseEntity.h"

#include <cstdint>
#include <vector>

namespace client {

// Entities by id, in the order they were added. One that has been destroyed counts as absent.
class EntityMap {
public:
    Handle<BaseEntity> Find(std::int64_t id) const;
    // A copy, so that the caller may add and remove on the way.
    std::vector<Handle<BaseEntity>> Entities() const;

    // An entity that was there under that id is forgotten, not removed.
    void Set(std::int64_t id, BaseEntity& entity);
    // These two also remove the entities from the world.
    void Remove(std::int64_t id);
    void RemoveAll();

private:
    struct Entry {
        std::int64_t id;
        Handle<BaseEntity> entity;
    };

    std::vector<Entry> m_entries;
};

} // namespace client
