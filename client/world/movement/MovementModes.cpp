/*
 * Builds the mode objects and holds what they have in common: access to the owner, the flat step,
 * facing, and the reading of relocations and rotations. The modes call these helpers from their
 * own Update and network methods, and each helper reaches the entity through the controller given
 * to Init.
 */
#include "client/world/BaseEntity.h"
#include "client/world/PathFindingManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/movement/EntityJumpMovement.h"
#include "client/world/movement/EntityMovementController.h"
#include "client/world/movement/EntityRunMovement.h"

namespace client {

std::unique_ptr<EntityMovementBase> MakeMovementMode(MovementMode mode)
{
    switch (mode) {
    case MovementMode::Run: return std::make_unique<EntityRunMovement>();
    case MovementMode::Jump: return std::make_unique<EntityJumpMovement>();
    default: return nullptr;
    }
}

void EntityMovementBase::Init(EntityMovementController& controller)
{
    m_controller = &controller;
}

BaseEntity& EntityMovementBase::Owner() const
{
    // Valid only after Init, which EnableMode calls as soon as the mode is built.
    return m_controller->Owner();
}

bool EntityMovementBase::CheckStepDistance(const Vec3& hitPositione)
{
    if (glm::distance(Owner().Position(), hitPositione) < 0.5f) {
        // The sixth near point in a row is the first to stop the move; one point at half a unit or
        // more starts the count again.
        if (++m_stepErrorIndex > 5)
            StopMove();
        return false;
    }
    m_stepErrorIndex = 0;
    return true;
}

float EntityMovementBase::GetTerrainHeight(float /*x*/, float /*z*/) const
{
    return Owner().Position().y;
}

Vec3 EntityMovementBase::FlatStep(const Vec3& from, const Vec3& to, float maxLength)
{
    const Vec3 flat{to.x - from.x, 0, to.z - from.z};
    const float distance = glm::length(flat);
    // From the origin to (3, 7, 4) the flat distance is 5: a limit of 0.1 gives (0.06, 0, 0.08),
    // and a limit of 10 gives (3, 0, 4), which ends on the point without passing it.
    return Normalized(flat) * std::min(maxLength, distance);
}

void EntityMovementBase::FaceWalk(const Vec3& step) const
{
    const auto* player = dynamic_cast<const PlayerEntity*>(&Owner());
    if (player && player->IsSeeker())
        Owner().SetOrient(step, false);
}

void EntityMovementBase::Relocate(CustomParam& data)
{
    // Stops first, or the walk under way would carry the owner off from its new place.
    StopMove();
    // The flags say which values follow, so each is read only if its bit is set. With the heading
    // alone, the next number is the heading and not an x.
    const std::uint8_t flags = data.ReadNextUInt8();
    if (flags & RelocateFlags::Position) {
        const Vec3 at{data.ReadNextFloat(), data.ReadNextFloat(), data.ReadNextFloat()};
        Owner().SetPosition(PathFindingManager::GetTerrianHeight(at));
    }
    if (flags & RelocateFlags::Orient)
        Owner().SetOrient(data.ReadNextFloat(), true);
}

void EntityMovementBase::Rotate(CustomParam& data)
{
    // Read into locals one by one, because the order in which C++ evaluates function arguments is
    // not fixed.
    const float from = data.ReadNextFloat();
    const float to = data.ReadNextFloat();
    const float speed = data.ReadNextFloat();
    m_controller->Rotate(from, to, speed);
}

} // namespace client
