/*
 * Carries a gameplay component through its life: an id at construction, an entity and a marker
 * object in OnCreate, enabling and disabling, then the pool or the end. Id 0 marks a destroyed
 * component, and the steps are announced as events.
 */
#include "client/world/Compoment.h"

#include "client/core/GameEventManager.h"
#include "client/core/IdGenerater.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"

namespace client {

Compoment::Compoment() : m_instanceID(IdGenerater::GenerateInstanceId()) {}

void Compoment::OnCreate(BaseEntity& entity)
{
    m_entity = &entity;
    // A component from the pool may still have its marker and needs no second one.
    if (m_marker)
        return;
    Object& marker = Object::Create("_" + Managers::NameOf(typeid(*this)), &entity.Owner());
    marker.AddComponent<CompomentView>();
    m_marker = &marker;
}

void Compoment::Enable()
{
    if (m_isEnable)
        return;
    m_isEnable = true;
    GameEventManager::RaiseEvent(GameEventTypes::CompomentEnable);
}

void Compoment::DisEnable()
{
    if (!m_isEnable)
        return;
    m_isEnable = false;
    GameEventManager::RaiseEvent(GameEventTypes::CompomentDisbale);
}

void Compoment::Destory()
{
    // A second call stops here, so a component cannot enter the pool twice.
    if (IsDispose())
        return;
    // Raised before the fields are cleared, while the id is still the real one.
    GameEventManager::RaiseEvent(GameEventTypes::CompomentDestory, m_instanceID);
    const bool fromPool = m_isFromPool;
    m_instanceID = 0;
    m_isEnable = false;
    m_entity = nullptr;
    StopListening();
    // At the end of the run the pool may be gone before the last entities.
    if (fromPool && EntityManager::HasInstance())
        EntityManager::ObjectPool().Recycle(*this);
    else
        DestroyMarker();
}

void Compoment::DestroyMarker()
{
    if (m_marker)
        m_marker->Destroy();
    m_marker = nullptr;
}

} // namespace client
