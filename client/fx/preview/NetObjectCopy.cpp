/*
 * Makes a client object with the same config as a replicated one, copies its properties and
 * records once, and then forwards property changes for as long as both live. Records are taken
 * over only at construction.
 */
#include "client/fx/preview/NetObjectCopy.h"

#include "client/net/KzNetObjectManager.h"
#include "client/world/BaseEntity.h"

namespace client {

NetObjectCopy::NetObjectCopy(KzNetObject& source)
    : m_source(&source), m_copy(KzNetObjectManager::CreateClientObject(source.ConfigID()))
{
    source.RegisterPropertyChange({this, &NetObjectCopy::OnSourceChanged});
    KzNetObject::CopyProperties(*m_copy, source);
    KzNetObject::CopyRecords(*m_copy, source);
    // These resets have to follow the copying, which would otherwise overwrite them.
    m_copy->ClearRecord("buffer_rec");
    m_copy->SetPropInt("MountFacadeState", 0);
    m_copy->SetPropInt("CutePet", 0);
    m_copy->SetPropBool("PetMovement", false);
    m_copy->SetPropByte("Dead", 0);
}

NetObjectCopy::~NetObjectCopy()
{
    // The source may be gone first, which leaves the handle unbound.
    if (m_source)
        m_source->UnregisterPropertyChange({this, &NetObjectCopy::OnSourceChanged});
}

void NetObjectCopy::OnSourceChanged(std::string_view name, const Param&, const Param& value)
{
    if (name == "Dead" || (entity && !entity->Owner().IsActiveInHierarchy()))
        return;
    m_copy->SetProperty(name, value);
    // The new value was just forwarded, so it is overridden again here.
    if (name == "MountFacadeState")
        m_copy->SetPropInt(name, 0);
    else if (name == "PetMovement")
        m_copy->SetPropBool(name, false);
}

} // namespace client
