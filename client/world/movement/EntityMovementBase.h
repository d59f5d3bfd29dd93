#pragma once

#include "client/core/CustomParam.h"
#include "client/net/wire/MatchCommands.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <memory>

namespace engine {
struct RayHit;
}

namespace client {

class BaseEntity;
class EntityMovementController;

// One way of moving, such as walking or jumping. Only one is current for an entity at a time.
class EntityMovementBase : public Tracked {
public:
    ~EntityMovementBase() override = default;

    virtual void Init(EntityMovementController& controller);
    // False when the owner is within half a unit of the point; after more than five of those in a row the
    // move stops.
    virtual bool CheckStepDistance(const Vec3& hitPositione);
    virtual void MoveTo(const Vec3& dest) = 0;
    virtual void StopMove() = 0;
    virtual void Update() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // What the character controller ran into. No mode acts on it, and the controller reports nothing.
    virtual void OnCharacterControllerHit(const RayHit& /*hit*/) {}
    // Each appends its values and answers true, or appends nothing and answers false.
    virtual bool OnSerialize(CustomParam& data) = 0;
    // From the list as it stands after the mode.
    virtual void OnDeserialize(CustomParam& data) = 0;
    virtual void OnnDeserializeRelocate(CustomParam& data) = 0;
    virtual void OnDeserializeRotate(CustomParam& data) = 0;

    // The owner's own height: the ground is the controller's business.
    float GetTerrainHeight(float x, float z) const;
    // A speed sent in tenths.
    static float GetMoveSpeed(CustomParam& data) { return static_cast<float>(data.ReadNextInt32()) / 10; }

    bool enabled = false;
    // Kept for whoever asks for it; no mode calls it.
    Delegate<void()> Action;

protected:
    static constexpr float RELOCATE_THRESHOLD = 3;
    static constexpr float Precision = 0.01f;

    BaseEntity& Owner() const;
    // A step toward the destination, flat: x and z toward it, no longer than the distance.
    static Vec3 FlatStep(const Vec3& from, const Vec3& to, float maxLength);
    // Turns a seeker toward where it walks; hiders keep their heading.
    void FaceWalk(const Vec3& step) const;
    // The relocation and rotation that every mode reads alike.
    void Relocate(CustomParam& data);
    void Rotate(CustomParam& data);

    EntityMovementController* m_controller = nullptr;
    int m_stepErrorIndex = 0;
};

// The object of a mode that has one: Run and Jump. Null for the others.
std::unique_ptr<EntityMovementBase> MakeMovementMode(MovementMode mode);

} // namespace client
