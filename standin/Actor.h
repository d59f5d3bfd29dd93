#pragma once

#include "engine/base/Math.h"
#include "standin/Replica.h"

namespace standin {

class Stage;

// Something that stands in a stage, which clients show as an entity.
class Actor : public Replica {
public:
    // The id comes from Server::NewId.
    Actor(const Schema& schema, std::int64_t id, EntityType type)
        : Replica(schema, ObjectIDTypes::SceneObject, id), m_type(type)
    {}

    std::int64_t Id() const { return m_id; }

    // Clients are told these when they first see the actor; later moves are custom messages.
    Vec3 position{};
    // In radians: the actor faces (cos, 0, sin).
    float orient = 0;

protected:
    void Publish(const NetSender& message, bool isPrivate) const override;

    // The stage whose clients have been told of the actor.
    Stage* m_shownIn = nullptr;

private:
    friend class Stage;

    // The add-object message and the records.
    void Introduce(Peer& peer, bool isOwner) const;

    EntityType m_type;
};

} // namespace standin
