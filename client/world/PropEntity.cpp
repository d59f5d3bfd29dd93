/*
 * Puts props on the "NPC" layer and loads their model as an item, ending early when "ModelName" is
 * empty.
 */
#include "client/world/PropEntity.h"

namespace client {

void PropEntity::OnSetupLayer()
{
    SetLayer(Layers::Index("NPC"));
}

Routine PropEntity::OnSetupAvatar()
{
    const std::string name = m_netObject->GetPropString("ModelName");
    if (name.empty())
        co_return;
    const AssetOperation model = LoadModel(ModelKind::Item, name);
    co_await Awaited(model);
    ShowModel(*model);
}

Routine PropEntity::OnSetupController()
{
    co_await NextFrame();
}

} // namespace client
