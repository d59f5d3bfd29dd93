#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <variant>

namespace engine {

class Mesh;

// A collider's form in its object's space.
struct ColliderShape {
    struct Box {
        Vec3 size;
    };

    // Upright. No taller than it is wide, it is a sphere.
    struct Capsule {
        float radius;
        float height;
    };

    Vec3 center;
    std::variant<Box, Capsule, std::shared_ptr<const Mesh>> form;
};

// Something solid, which rays hit and which stops characters and bodies. It follows its object's pose.
class Collider : public Component {
public:
    virtual ColliderShape Shape() const = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Call when Shape() would now answer differently.
    void InvalidateShape();

private:
    void OnMoved();
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const Vec3& center, const Vec3& size) : m_center(center), m_size(size) {}

    static void Describe(TypeBuilder<BoxCollider>& type);
    ColliderShape Shape() const override { return {m_center, ColliderShape::Box{m_size}}; }

private:
    Vec3 m_center{0};
    Vec3 m_size{1};
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : m_radius(radius) {}

    static void Describe(TypeBuilder<SphereCollider>& type);
    ColliderShape Shape() const override { return {m_center, ColliderShape::Capsule{m_radius, 0}}; }

private:
    Vec3 m_center{0};
    float m_radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    ColliderShape Shape() const override { return {m_center, ColliderShape::Capsule{m_radius, m_height}}; }

    const Vec3& Center() const { return m_center; }
    float Radius() const { return m_radius; }
    float Height() const { return m_height; }
    // Either size may be 0.
    void SetCapsule(const Vec3& center, float radius, float height);

private:
    Vec3 m_center{0};
    float m_radius = 0.5f;
    float m_height = 2;
};

// The triangles of a mesh; without one of its own, those of the object's mesh renderer.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : m_mesh(std::move(mesh)) {}

    static void Describe(TypeBuilder<MeshCollider>& type);
    ColliderShape Shape() const override;

private:
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace engine
