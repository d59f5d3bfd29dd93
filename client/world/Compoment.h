#pragma once

#include "client/core/Client.h"
#include "client/net/Subscriber.h"
#include "engine/base/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class Object;
}

namespace client {

class BaseEntity;

namespace logic {
class ObjectPool;
}

// Marks the object that stands for a logic component below its entity.
class CompomentView final : public Component {};

// A piece of gameplay that belongs to one entity. Overrides call the base's hook first. What a component
// added with Listen is removed when it is destroyed.
class Compoment : public Tracked, public Subscriber, public std::enable_shared_from_this<Compoment> {
public:
    Compoment();

    // Null once the component is destroyed.
    BaseEntity* Entity() const { return m_entity.Get(); }
    std::int64_t InstanceID() const { return m_instanceID; }
    bool IsDispose() const { return m_instanceID == 0; }
    bool IsFromPool() const { return m_isFromPool; }

    bool IsEnable() const { return m_isEnable; }
    void Enable();
    void DisEnable();

    virtual void OnCreate(BaseEntity& entity);
    // Once a frame while enabled.
    virtual void OnUpdate() {}
    virtual void Destory();

private:
    friend class ComponentQueue;
    friend class logic::ObjectPool;

    void DestroyMarker();

    std::int64_t m_instanceID;
    bool m_isFromPool = false;
    Handle<BaseEntity> m_entity;
    bool m_isEnable = false;
    Handle<Object> m_marker;
};

} // namespace client
