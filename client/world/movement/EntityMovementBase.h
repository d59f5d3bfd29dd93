#pragma once

#include "client/core/CustomParam.h"
#include "client/net/wire/MatchCommands.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <memory>

namespace client {

class BaseEntity;
class EntityMovementController;

// One way of moving, such as walking or jumping. Only one is current for an entity at a time.
class EntityMovementBase {
public:
    virtual ~EntityMovementBase() = default;

    virtual void Init(EntityMovementController& controller);
    virtual void MoveTo(const Vec3& dest) = 0;
    virtual void StopMove() = 0;
    virtual void Update() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // Each appends its values and answers true, or appends nothing and answers false.
    virtual bool OnSerialize(CustomParam& data) = 0;
    // From the list as it stands after the mode.
    virtual void OnDeserialize(CustomParam& data) = 0;
    virtual void OnnDeserializeRelocate(CustomParam& data) = 0;
    virtual void OnDeserializeRotate(CustomParam& data) = 0;

    bool enabled = false;
    // Kept for whoever asks for it; no mode calls it.
    Delegate<void()> Action;

protected:
    BaseEntity& Owner() const;

    EntityMovementController* m_controller = nullptr;
};

// The object of a mode that has one: Run and Jump. Null for the others.
std::unique_ptr<EntityMovementBase> MakeMovementMode(MovementMode mode);

} // namespace client
