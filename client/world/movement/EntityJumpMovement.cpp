/*
 * Carries an entity through the air while it may also walk toward a point, and switches to Run
 * once it has landed or died. OnEnter sets the vertical speed, the animation and a subscription to
 * property changes; OnExit ends the walk and the subscription. Between them Update applies the
 * fall and the walk as two separate moves. OnSerialize and OnDeserialize agree on one order of
 * values: place, heading, walking flag.
 */
#include "client/world/movement/EntityJumpMovement.h"

#include "client/net/KzNetObject.h"
#include "client/world/PlayerEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/movement/EntityMovementController.h"
#include "engine/base/Time.h"

#include <cmath>

namespace client {

float EntityJumpMovement::GetMoveSpeed() const
{
    return Owner().MoveSpeed();
}

float EntityJumpMovement::GetJumpSpeed() const
{
    return Owner().JumpSpeed();
}

void EntityJumpMovement::OnEnter()
{
    BaseEntity& owner = Owner();
    m_isJump = true;
    m_jumpSpeed = GetJumpSpeed();
    m_moveDirection = owner.Rotation() * m_moveDirection;
    m_moveDirection.y = m_jumpSpeed;
    // Looked up once and kept for later jumps. An owner that is no PlayerEntity gets none here,
    // and Update then moves its transform directly.
    if (!m_cc)
        if (auto* player = dynamic_cast<PlayerEntity*>(&owner))
            m_cc = player->Controller();
    if (!m_pic)
        m_pic = owner.GetCompoment<PlayerInputCompoment>();
    const std::shared_ptr<KzNetObject>& object = owner.Netobject();
    owner_lock_status = object ? object->GetPropInt("LockStatus") : 0;
    m_jumpFlags = {};
    owner.CrossFade("jump");
    // Keeps owner_lock_status current after the first read above. OnExit has to name the same
    // object and method, or the net object would go on calling a mode that is no longer current.
    if (object)
        object->RegisterPropertyChange({this, &EntityJumpMovement::PropCallBack});
}

void EntityJumpMovement::OnExit()
{
    StopMove();
    if (const std::shared_ptr<KzNetObject>& object = Owner().Netobject())
        object->UnregisterPropertyChange({this, &EntityJumpMovement::PropCallBack});
}

void EntityJumpMovement::PropCallBack(KzNetObject& object, std::string_view name, const Param& /*oldValue*/,
                                      const Param& /*newValue*/)
{
    if (name == "LockStatus")
        owner_lock_status = object.GetPropInt("LockStatus");
}

void EntityJumpMovement::MoveTo(const Vec3& dest)
{
    m_isMove = true;
    m_moveSpeed = GetMoveSpeed();
    m_targetDir = dest;
    m_moveFlags = {};
}

void EntityJumpMovement::StopMove()
{
    Owner().CrossFade("idle");
    m_isMove = false;
}

bool EntityJumpMovement::IsFrozen() const
{
    // Where there is an input component it alone decides; the net object's LockStatus counts only
    // without one, and only the value 1 freezes.
    return m_pic ? m_pic->isLock : owner_lock_status == 1;
}

void EntityJumpMovement::Update()
{
    // Leaves before gravity is applied, so the vertical speed is kept and the jump goes on from it
    // when the lock ends.
    if (IsFrozen())
        return;
    BaseEntity& owner = Owner();
    const float delta = Time::Delta();
    const auto move = [&](const Vec3& motion) {
        if (m_cc)
            return m_cc->Move(motion);
        owner.GetTransform().SetPosition(owner.Position() + motion);
        return CollisionFlags{};
    };
    if (m_isJump) {
        // The speed changes first and the move uses the new one: from 5 with gravity 9.8 and a
        // frame of 0.02 s it becomes 4.804, a rise of about 0.096.
        m_moveDirection.y -= gravity * delta;
        m_jumpFlags = move(m_moveDirection * delta);
        if (m_jumpFlags.below)
            m_isJump = false;
    }
    if (m_isMove) {
        const Vec3 step = FlatStep(owner.Position(), m_targetDir, GetMoveSpeed() * delta);
        FaceWalk(step);
        m_moveFlags = move(step);
        // The flat step can touch ground too, and that ends the jump just as the fall does.
        if (m_moveFlags.below)
            m_isJump = false;
    }
    if (owner.IsDead())
        m_isJump = false;
    // Comes last because SetMode calls OnExit on this very object, which stops the walk and drops
    // the subscription.
    if (!m_isJump)
        m_controller->SetMode(MovementMode::Run);
}

bool EntityJumpMovement::OnSerialize(CustomParam& data)
{
    const float orient = Owner().Orient();
    // In the air or walking, every call reports. At rest only the heading counts: 1.005 after a
    // sent 1.0 is within 0.01 and adds nothing.
    if (!m_isJump && !m_isMove && std::abs(orient - m_lastOrient) <= Precision)
        return false;
    const Vec3 position = Owner().Position();
    data.AddFloat(position.x);
    data.AddFloat(position.y);
    data.AddFloat(position.z);
    data.AddFloat(orient);
    data.AddBool(m_isMove);
    m_lastOrient = orient;
    return true;
}

void EntityJumpMovement::OnDeserialize(CustomParam& data)
{
    // Braces evaluate from left to right, which guarantees that the three reads come out as x, y
    // and z.
    const Vec3 at{data.ReadNextFloat(), data.ReadNextFloat(), data.ReadNextFloat()};
    Owner().SetOrient(data.ReadNextFloat(), false);
    const Vec3 gap = at - Owner().Position();
    // Both sides are squares: a gap of 2 gives 4, below 9, and the owner stays where it is; a gap
    // of 4 gives 16 and places it at once.
    if (glm::dot(gap, gap) > RELOCATE_THRESHOLD * RELOCATE_THRESHOLD)
        Owner().SetPosition(at);
    if (data.ReadNextBool())
        MoveTo(at);
}

} // namespace client
