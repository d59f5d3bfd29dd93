#pragma once

#include "engine/base/CallbackList.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An object's pose. Plain names are in world space, Local ones relative to the parent.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    virtual Vec3 LocalPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& scale);
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    // Exact unless a rotated object sits below an unevenly scaled one.
    Vec3 Scale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }
    // About the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(m_localRotation * FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    // Gives 0 along an axis whose scale is 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Null at a root.
    Transform* Parent() const;
    // Differs from the last answer whenever the world pose may have changed since.
    std::uint32_t Version() const;
    // The watcher hears of the first change after each reading of the world pose. It must only take note.
    void WatchPose(Delegate<void()> watcher) { m_watchers.Add(std::move(watcher)); }

protected:
    // Call when LocalPosition() of this or of a descendant would now answer differently.
    void Invalidate();

    // These three only take note: the tree may be half way through a change.
    virtual void OnParentChanged() {}
    // A child came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}
    // Not called for the descendants that move along.
    virtual void OnMoved() {}

private:
    friend class Object;

    void MarkStale();

    void SetWorldPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    CallbackList<> m_watchers;

    mutable Mat4 m_localToWorld{1};
    mutable std::uint32_t m_version = 0;
    mutable bool m_stale = true;
};

} // namespace engine
