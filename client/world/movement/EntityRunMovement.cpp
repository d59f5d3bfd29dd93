/*
 * Walks an entity over the ground to one destination at a time. MoveTo sets the destination and
 * clears m_reachDest, Update takes a step each frame, and arriving or StopMove sets the flag
 * again, after which Update does nothing. Reports go out only when place, heading or that flag
 * differ from the last one sent.
 */
#include "client/world/movement/EntityRunMovement.h"

#include "client/world/PlayerEntity.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"

#include <cmath>

namespace client {

float EntityRunMovement::GetMoveSpeed() const
{
    return Owner().MoveSpeed();
}

void EntityRunMovement::OnEnter()
{
    // Entering means standing: a destination left from an earlier run is not taken up again until
    // MoveTo is called.
    m_reachDest = true;
    if (!m_cc)
        if (auto* player = dynamic_cast<PlayerEntity*>(&Owner()))
            m_cc = player->Controller();
    Owner().SetAnimationBool("run", false);
}

void EntityRunMovement::MoveTo(const Vec3& dest)
{
    Owner().SetAnimationBool("run", true);
    m_reachDest = false;
    m_destination = dest;
}

void EntityRunMovement::StopMove()
{
    // Already standing, so the animation is left alone; OnExit can therefore call this at any
    // time.
    if (m_reachDest)
        return;
    Owner().SetAnimationBool("run", false);
    m_reachDest = true;
}

void EntityRunMovement::Update()
{
    if (m_reachDest)
        return;
    BaseEntity& owner = Owner();
    const float delta = Time::Delta();
    const Vec3 position = owner.Position();
    const Vec3 step = FlatStep(position, m_destination, GetMoveSpeed() * delta);
    FaceWalk(step);
    Vec3 motion = step;
    // FlatStep leaves y at 0, so the height is settled here. For the dead it closes the gap at
    // walking speed: with 2 units to climb, speed 4 and 0.02 s, it rises 0.08.
    if (owner.IsDead()) {
        // Nothing holds the dead to the ground: they go up or down to where the server has them.
        motion.y = MoveTowards(0.0f, m_destination.y - position.y, GetMoveSpeed() * delta);
    } else {
        // A steady 5 units per second, 0.1 in a frame of 0.02 s, with no build-up of speed as in a
        // jump.
        motion.y = -SMALL_FALL_SPEED * delta;
    }
    if (m_cc)
        m_cc->Move(motion);
    else
        owner.GetTransform().SetPosition(position + motion);
    // The position is read again because the controller may have been held up by an obstacle.
    // Height counts as well: the owner must be within 0.1 of the point in all three axes together.
    const Vec3 gap = m_destination - owner.Position();
    if (glm::dot(gap, gap) < REACH_TRHESHOLD * REACH_TRHESHOLD)
        OnReachTarget();
}

bool EntityRunMovement::OnSerialize(CustomParam& data)
{
    const Vec3 position = Owner().Position();
    const float orient = Owner().Orient();
    const Vec3 moved = position - m_lastPos;
    // The distance is squared, so the limit of 0.01 means 0.1 units: a shift of 0.05 gives 0.0025
    // and is left out, 0.2 gives 0.04 and is sent. The comparison is with the last report, not the
    // last frame, so slow movement adds up until it is sent.
    if (glm::dot(moved, moved) <= Precision && std::abs(orient - m_lastOrient) <= Precision &&
        m_reachDest == m_lastReachDest)
        return false;
    data.AddFloat(position.x);
    data.AddFloat(position.y);
    data.AddFloat(position.z);
    data.AddFloat(orient);
    data.AddBool(m_reachDest);
    m_lastPos = position;
    m_lastOrient = orient;
    m_lastReachDest = m_reachDest;
    return true;
}

void EntityRunMovement::OnDeserialize(CustomParam& data)
{
    const Vec3 at{data.ReadNextFloat(), data.ReadNextFloat(), data.ReadNextFloat()};
    Owner().SetOrient(data.ReadNextFloat(), false);
    const Vec3 gap = at - Owner().Position();
    // Beyond 3 units the owner is placed there at once; a smaller gap is walked by the MoveTo
    // below.
    if (glm::dot(gap, gap) > RELOCATE_THRESHOLD * RELOCATE_THRESHOLD)
        Owner().SetPosition(at);
    // Read to move the cursor past it. The value isn't used, since Update finds out for itself
    // when the point is reached.
    data.ReadNextBool();
    MoveTo(at);
}

} // namespace client
