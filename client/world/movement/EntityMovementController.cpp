/*
 * Owns an entity's movement modes, one slot for each, and forwards moves, updates and network data
 * to the current one. SetMode is the only place where the current mode changes, and it pairs each
 * OnExit with the next OnEnter. Incoming data is checked for a known mode and finite numbers
 * before a mode reads it. Turning over time is kept here, outside the modes, so it goes on
 * whichever mode is current.
 */
#include "client/world/movement/EntityMovementController.h"

#include "client/world/BaseEntity.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <cmath>
#include <numbers>

namespace client {
namespace {

// Whether the count numbers after the cursor can be taken for places and headings.
bool AreFinite(const CustomParam& data, int count)
{
    // Reads by index, so the cursor stays put for the mode that reads the values next. A list that
    // ends early is checked only as far as it goes.
    for (int i = data.Position(); i < data.Position() + count && i < data.Count(); ++i)
        if (!std::isfinite(data.GetDouble(i)))
            return false;
    return true;
}

} // namespace

EntityMovementController::~EntityMovementController() = default;

EntityMovementBase* EntityMovementController::ModeObject(MovementMode mode) const
{
    const auto index = static_cast<std::size_t>(mode);
    // Invalid and Max have no slot, so both are turned away before the array is indexed.
    return mode > MovementMode::Invalid && index < ModeCount ? m_movementModes[index].get() : nullptr;
}

void EntityMovementController::EnableMode(MovementMode mode)
{
    if (mode <= MovementMode::Invalid || mode >= MovementMode::Max)
        return;
    std::unique_ptr<EntityMovementBase>& slot = m_movementModes[static_cast<std::size_t>(mode)];
    // A mode is built once and then reused, so its cached handles and last sent values outlive a
    // switch to another mode.
    if (slot)
        return;
    slot = MakeMovementMode(mode);
    if (!slot)
        return;
    // Init has to come before anything else is called on the mode, since Owner() goes through the
    // controller it stores.
    slot->Init(*this);
    slot->enabled = true;
}

void EntityMovementController::DisableMode(MovementMode mode)
{
    // Only the flag changes: the object stays in its slot, and if it is the current mode it goes
    // on running.
    if (EntityMovementBase* movement = ModeObject(mode))
        movement->enabled = false;
}

bool EntityMovementController::SetMode(MovementMode mode)
{
    // The second test refuses a switch asked for from within OnExit or OnEnter, which would
    // otherwise nest inside the one under way.
    if (mode == m_curMovemntModeIndex || m_inModeTransition)
        return false;
    const bool none = mode == MovementMode::Invalid || mode == MovementMode::Max;
    if (!none) {
        // Built before the old mode is left, so that a failure here changes nothing.
        EnableMode(mode);
        // A mode that has no way of moving, such as one the server names, leaves the current one running.
        if (!ModeObject(mode))
            return false;
    }
    m_inModeTransition = true;
    if (EntityMovementBase* current = entityMovement())
        current->OnExit();
    // Changes between the two calls, because entityMovement() looks the mode up by this index:
    // OnExit must reach the old one and OnEnter the new one.
    m_curMovemntModeIndex = none ? MovementMode::Invalid : mode;
    if (!none)
        entityMovement()->OnEnter();
    m_inModeTransition = false;
    return !none;
}

void EntityMovementController::ResetToDefaultMode()
{
    // Looks only at modes that are already built and enabled; it builds none itself.
    for (const MovementMode mode : {MovementMode::Mount, MovementMode::Run})
        if (const EntityMovementBase* movement = ModeObject(mode); movement && movement->enabled)
            SetMode(mode);
}

void EntityMovementController::SetModeAciton(MovementMode mode, Delegate<void()> action)
{
    if (EntityMovementBase* movement = ModeObject(mode))
        movement->Action = std::move(action);
}

void EntityMovementController::Teleport(const Vec3& position)
{
    m_owner.GetTransform().SetPosition(position);
}

void EntityMovementController::MoveTo(const Vec3& dest)
{
    if (EntityMovementBase* current = entityMovement())
        current->MoveTo(dest);
}

void EntityMovementController::StopMove()
{
    if (EntityMovementBase* current = entityMovement())
        current->StopMove();
}

bool EntityMovementController::OnSerialize(CustomParam& data)
{
    EntityMovementBase* current = entityMovement();
    if (!current)
        return false;
    // Remembers where this report starts. The mode number has to go in ahead of the mode's own
    // values, so it is taken out again if the mode has nothing to say, and the list ends as it
    // began.
    const int position = data.Count();
    data.AddInt(static_cast<int>(m_curMovemntModeIndex));
    if (current->OnSerialize(data))
        return true;
    data.Remove(position, data.Count() - position);
    return false;
}

void EntityMovementController::OnDeserializeMove(CustomParam& data, Delegate<void()> callback)
{
    // A new move carries its own heading, which a turn still running would overwrite in the next
    // frame.
    StopRotate();
    const int mode = data.ReadNextInt32();
    // The server's number becomes an enumerator only when it is one.
    if (mode < static_cast<int>(MovementMode::Invalid) || mode > static_cast<int>(MovementMode::Max)) {
        Log::Warning("a move of {} names the movement mode {}", m_owner.ID(), mode);
        return;
    }
    // The four are x, y, z and the heading, which both modes read first in OnDeserialize.
    if (!AreFinite(data, 4)) {
        Log::Warning("a move of {} goes to no place", m_owner.ID());
        return;
    }
    // The result is ignored on purpose: false also means that the mode was already current, and
    // the data still has to be read by whichever mode is current now.
    SetMode(static_cast<MovementMode>(mode));
    if (EntityMovementBase* current = entityMovement()) {
        if (callback)
            current->Action = std::move(callback);
        current->OnDeserialize(data);
    }
}

void EntityMovementController::OnDeserializeRelocate(CustomParam& data)
{
    // Steps over the flags byte to check what follows it, then back, since Relocate reads the
    // flags itself. Up to four numbers can follow: a place and a heading.
    data.SetPosition(data.Position() + 1);
    const bool finite = AreFinite(data, 4);
    data.SetPosition(data.Position() - 1);
    if (!finite)
        return Log::Warning("a relocation of {} goes to no place", m_owner.ID());
    if (EntityMovementBase* current = entityMovement())
        current->OnnDeserializeRelocate(data);
}

void EntityMovementController::OnDeserializeRotate(CustomParam& data)
{
    if (!AreFinite(data, 3))
        return Log::Warning("a rotation of {} has no angle", m_owner.ID());
    if (EntityMovementBase* current = entityMovement())
        current->OnDeserializeRotate(data);
}

void EntityMovementController::Rotate(float fromOrient, float toOrient, float rotateSpeed)
{
    // A turn that replaces a running one doesn't set the start heading here; the next
    // UpdateRotation takes over from the new values.
    if (!m_rotating)
        m_owner.SetOrient(fromOrient, false);
    m_srcOrient = fromOrient;
    m_dstOrient = toOrient;
    m_rotateBeginTime = Time::Now();
    m_rotateSpeed = rotateSpeed;
    m_rotating = true;
}

void EntityMovementController::UpdateRotation()
{
    if (!m_rotating)
        return;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    // Finds the shorter way round. From 6.0 to 0.5 the difference is -5.5, which becomes about
    // 0.78 after adding a turn; from 0.5 to 6.0 it is 5.5, more than half a turn, and becomes
    // about -0.78.
    float delta = std::fmod(m_dstOrient - m_srcOrient, Turn);
    if (delta < 0)
        delta += Turn;
    if (delta > std::numbers::pi_v<float>)
        delta -= Turn;
    // A turn of 0.78 at 1.56 radians per second takes half a second. With no speed or nothing to
    // turn, the duration is 0 and the final heading is set at once.
    const float duration = m_rotateSpeed > 0 ? std::abs(delta) / m_rotateSpeed : 0;
    const float t =
        duration > 0 ? std::clamp(static_cast<float>(Time::Now() - m_rotateBeginTime) / duration, 0.0f, 1.0f)
                     : 1.0f;
    if (t >= 1)
        m_rotating = false;
    m_owner.SetOrient(m_srcOrient + delta * t, false);
}

void EntityMovementController::Update()
{
    // Goes first, so a heading that the mode sets while walking wins for this frame.
    UpdateRotation();
    if (EntityMovementBase* current = entityMovement())
        current->Update();
}

} // namespace client
