// An entity's movement, which its movement controller carries out.
#include "client/world/BaseEntity.h"
#include "client/world/movement/EntityMovementController.h"

namespace client {

// Makes the controller on first use. Only enabling or disabling a mode comes through here; the
// other methods test the pointer, so an entity that never moves goes without a controller.
EntityMovementController& BaseEntity::Movement()
{
    if (!m_movementController)
        m_movementController = std::make_unique<EntityMovementController>(*this);
    return *m_movementController;
}

void BaseEntity::EnableMovementMode(MovementMode mode)
{
    Movement().EnableMode(mode);
}

void BaseEntity::DisableMovementMode(MovementMode mode)
{
    Movement().DisableMode(mode);
}

// Without a controller the request is dropped, not kept for one made later.
void BaseEntity::SetMovementMode(MovementMode mode)
{
    if (m_movementController)
        m_movementController->SetMode(mode);
}

void BaseEntity::ResetToDefaultMode()
{
    if (m_movementController)
        m_movementController->ResetToDefaultMode();
}

// Invalid is the answer for an entity without a controller.
MovementMode BaseEntity::CurMovementMode() const
{
    return m_movementController ? m_movementController->CurrentMode() : MovementMode::Invalid;
}

void BaseEntity::SetPosition(const Vec3& position)
{
    // An existing controller must carry out the jump itself; the transform is written directly
    // only when there is none.
    if (m_movementController)
        m_movementController->Teleport(position);
    else
        GetTransform().SetPosition(position);
}

void BaseEntity::UpdateMovement()
{
    if (m_movementController)
        m_movementController->Update();
}

void BaseEntity::MoveTo(const Vec3& destination)
{
    if (m_movementController)
        m_movementController->MoveTo(destination);
}

void BaseEntity::StopMove()
{
    if (m_movementController)
        m_movementController->StopMove();
}

// False without a controller, and then nothing has been written to the data.
bool BaseEntity::SerializeMovement(CustomParam& data)
{
    return m_movementController && m_movementController->OnSerialize(data);
}

// The callback goes to the controller. Without one it is discarded uncalled, so no caller may
// depend on it to continue.
void BaseEntity::DeserializeMovement(CustomParam& data, Delegate<void()> callback)
{
    if (m_movementController)
        m_movementController->OnDeserializeMove(data, std::move(callback));
}

void BaseEntity::DeserializeRelocate(CustomParam& data)
{
    if (m_movementController)
        m_movementController->OnDeserializeRelocate(data);
}

void BaseEntity::DeserializeRotate(CustomParam& data)
{
    if (m_movementController)
        m_movementController->OnDeserializeRotate(data);
}

} // namespace client
