#include "client/ui/economy/EconomyTypes.h"

#include "client/ui/economy/BuyDiamondPanel.h"
#include "client/ui/economy/ShopPanel.h"
#include "client/ui/economy/ShopUIPanel.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterEconomyTypes(TypeRegistry& types)
{
    types.Add<BuyDiamondPanel, UIBase>("BuyDiamondPanel");
    types.Add<BuyDiamondPanelCell, LoopViewPoolCell>("BuyDiamondPanelCell");
    types.Add<ShopItemUICell, LoopViewPoolCell>("ShopItemUICell");
    types.Add<ShopPanel, UIBase>("ShopPanel");
    types.Add<ShopTabCell, LoopViewPoolCell>("ShopTabCell");
    types.Add<ShopUIDrag, Component>("ShopUIDrag");
    types.Add<ShopUIPanel, UIBase>("ShopUIPanel");
}

} // namespace client
