/*
 * Lets the local seeker take an item by standing on it. Each update checks the player, the
 * position and the item's properties, then plays a sound, hides the item and tells the server. The
 * m_isPick flag keeps the message from being sent again until OnReady clears it.
 */
#include "client/world/ItemEntity.h"

#include "client/fx/AudioManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/EntityManager.h"

#include <cmath>

namespace client {
namespace {

constexpr int PickSound = 310058;
constexpr float Reach = 0.5f;
constexpr float Height = 0.1f;

} // namespace

bool ItemEntity::IsUnder(const BaseEntity& player) const
{
    const Vec3 feet = player.Position();
    const Vec3 here = Position();
    // Height is tested apart from the level distance. Feet 0.3 away and 0.05 higher are on the
    // item; 0.2 higher is too much.
    return std::abs(feet.y - here.y) < Height && glm::distance(Vec3(feet.x, here.y, feet.z), here) < Reach;
}

// A health pack is of no use at full health; an item with a flag, or without a number, is not to be taken.
bool ItemEntity::IsOfUseTo(const BaseEntity& player) const
{
    // Needs a net object, which OnUpdate checks for before it calls this.
    KzNetObject& item = *m_netObject;
    if (item.HasProperty("SubType") && item.GetPropString("SubType") == "Blood" && player.Netobject() &&
        player.Netobject()->GetPropInt("HP") >= player.MaxHP())
        return false;
    return item.HasProperty("Unique") && !item.HasProperty("ItemFlag");
}

void ItemEntity::OnUpdate()
{
    const Handle<PlayerEntity> player = EntityManager::MainPlayer();
    if (!player || !player->Captors() || m_isPick || !m_netObject || !IsUnder(*player) || !IsOfUseTo(*player))
        return;
    AudioManager::PlayAudio(PickSound, player->GetTransform());
    Owner().SetActive(false);
    m_isPick = true;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_PICKUP_CLIENT_ITEM),
                               m_netObject->GetPropLong("Unique"));
}

} // namespace client
