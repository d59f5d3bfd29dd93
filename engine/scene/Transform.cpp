/*
 * Keeps a local pose and derives the world matrix from it on demand. Setters that change something
 * mark this transform and those below it stale, and LocalToWorld rebuilds the matrix, parents
 * first, at the next reading. World-space setters convert to local values through the parent.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

Vec3 DivideOrZero(const Vec3& value, const Vec3& by)
{
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Field("position", &Transform::m_localPosition)
        .Field("rotation", &Transform::m_localRotation)
        .Field("scale", &Transform::m_localScale);
}

void Transform::SetLocalPosition(const Vec3& position)
{
    if (std::exchange(m_localPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation)
{
    if (m_localRotation == rotation)
        return;
    // SetRotation and InverseTransformPoint use the conjugate as the inverse, which is right only
    // for unit quaternions.
    m_localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(m_localScale, scale) != scale)
        Invalidate();
}

void Transform::SetPosition(const Vec3& position)
{
    // Below an unrotated root at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local (2, 0, 0).
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const
{
    return Parent() ? Parent()->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quat& rotation)
{
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::Scale() const
{
    return Parent() ? Parent()->Scale() * m_localScale : m_localScale;
}

const Mat4& Transform::LocalToWorld() const
{
    if (m_stale) {
        const Mat4 local = Compose(LocalPosition(), m_localRotation, m_localScale);
        m_localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        m_stale = false;
        ++m_version;
    }
    return m_localToWorld;
}

// Works from the root down, undoing position, rotation and scale at each level. No matrix is
// inverted, so a zero scale does no harm.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const
{
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - LocalPosition()), m_localScale);
}

Transform* Transform::Parent() const
{
    const Object* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Reading the matrix first counts a pending change. Several changes between two readings count as
// one.
std::uint32_t Transform::Version() const
{
    LocalToWorld();
    return m_version;
}

void Transform::Invalidate()
{
    MarkStale();
    OnMoved();
}

// A fresh matrix implies fresh parents, because LocalToWorld reads those first; that is what lets
// the walk stop early.
void Transform::MarkStale()
{
    // Below a stale transform everything is stale already.
    if (std::exchange(m_stale, true))
        return;
    m_watchers();
    for (const Object* child : Owner().Children())
        child->GetTransform().MarkStale();
}

void Transform::SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 below a parent scale of 2 is stored as 3.
    SetLocalScale(Parent() ? DivideOrZero(scale, Parent()->Scale()) : scale);
}

} // namespace engine
