/*
 * Tells clients about an actor: Introduce gives one peer its whole state, and Publish passes later
 * public changes to the stage.
 */
#include "standin/Actor.h"

#include "standin/Peer.h"
#include "standin/Stage.h"

namespace standin {

void Actor::Publish(const NetSender& message, bool isPrivate) const
{
    // Private messages end here; Player's override sends them to the owner.
    if (m_shownIn && !isPrivate)
        m_shownIn->Broadcast(message);
}

void Actor::Introduce(Peer& peer, bool isOwner) const
{
    NetSender message(Opcodes::StocAddSceneObject);
    message.WriteInt64(m_id);
    message.WriteInt32(static_cast<int>(m_type));
    for (const float value : {position.x, position.y, position.z, orient})
        message.WriteFloat(value);
    message.WriteBytes(std::string(RvNetDefine::UNUSED_OBJECT_BYTES, '\0'));
    WriteProperties(message, isOwner);
    peer.Send(message);
    // Record messages refer to the object by id, so they follow the one that adds it.
    SendRecords(peer, isOwner);
}

} // namespace standin
