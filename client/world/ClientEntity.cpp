/*
 * Shows a display model and dresses its sockets from its object's properties. A change of model
 * name restarts the ChageItem routine, which sets up the avatar again, then a character's
 * controller, then plays "show"; a change of a socket's property goes straight to Wear.
 * OnSetupAvatar leaves its outcome in m_modelShown, which ChageItem reads after awaiting it.
 */
#include "client/world/ClientEntity.h"

#include "client/world/Sockets.h"

namespace client {

void ClientEntity::OnSetupLayer()
{
    SetLayer(Layers::Index("ClientEntity"));
}

Routine ClientEntity::OnSetupAvatar()
{
    const std::string name = m_netObject->GetPropString("ShopItemModel");
    const std::string type = m_netObject->GetPropString("ModelType");
    // Set before the load is awaited, so that a later call can overwrite it. If "B" is asked for
    // while "A" loads, the comparison after the await finds "B" and drops "A". An empty name drops
    // a load under way in the same manner.
    m_requestedModel = name;
    m_modelShown = false;
    if (name.empty() || (type != "role" && type != "item"))
        co_return;
    const AssetOperation model = LoadModel(type == "role" ? ModelKind::Role : ModelKind::Item, name);
    co_await Awaited(model);
    // A model asked for since then wins; one that is missing leaves the current one on show.
    if (name != m_requestedModel || !ShowModel(*model))
        co_return;
    m_modelShown = true;
    // A new model's renderers come on the template's layer; the shop's camera sees only this entity's.
    OnSetupLayer();
    // Read after the load, so the new model wears what the properties say by now.
    for (const Socket& socket : Sockets::All)
        Wear(socket, m_netObject->GetPropString(socket.displayProperty));
}

Routine ClientEntity::OnSetupController()
{
    co_await LoadController(m_netObject->GetPropString("Controller"));
}

void ClientEntity::OnReady()
{
    BaseEntity::OnReady();
    CrossFade("show");
}

Routine ClientEntity::ChageItem(std::shared_ptr<KzNetObject> netObj)
{
    co_await OnSetupAvatar();
    // The model kept on show keeps its controller too.
    if (!m_modelShown)
        co_return;
    if (netObj->GetPropString("ModelType") == "role")
        co_await OnSetupController();
    CrossFade("show");
}

void ClientEntity::Wear(const Socket& socket, std::string_view child)
{
    if (!socket.Show(*this, child))
        Log::Info(socket.whenMissing);
}

void ClientEntity::ChangeWeapon(KzNetObject& netObj, std::string_view propName)
{
    Wear(Sockets::Weapon, netObj.GetPropString(propName));
}

void ClientEntity::ChangeHead(KzNetObject& netObj, std::string_view propName)
{
    Wear(Sockets::Head, netObj.GetPropString(propName));
}

void ClientEntity::ChangeWaist(KzNetObject& netObj, std::string_view propName)
{
    Wear(Sockets::Waist, netObj.GetPropString(propName));
}

void ClientEntity::ChangeEffect(KzNetObject& netObj, std::string_view propName)
{
    Wear(Sockets::Effect, netObj.GetPropString(propName));
}

void ClientEntity::OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& /*oldVal*/,
                                    const Param& /*newVal*/)
{
    if (propName == "ShopItemModel") {
        // The earlier change is stopped first, so that two of them never run side by side and set
        // controllers in turn.
        StopRoutine(m_change);
        m_change = StartRoutine(ChageItem(netObj.shared_from_this()));
    }
    for (const Socket& socket : Sockets::All)
        if (propName == socket.displayProperty)
            Wear(socket, netObj.GetPropString(propName));
}

} // namespace client
