/*
 * Binds the classes of the economy screens to string names in the type registry. Each entry pairs
 * a class with the base it is registered under and with its own class name, so one call makes the
 * whole group known. The calls share nothing but the registry passed in.
 */
#include "client/ui/economy/EconomyTypes.h"

#include "client/ui/economy/BuyDiamondPanel.h"
#include "client/ui/economy/CareerPanel.h"
#include "client/ui/economy/GetItemPanel.h"
#include "client/ui/economy/RankListPanel.h"
#include "client/ui/economy/ShopPanel.h"
#include "client/ui/economy/ShopUIPanel.h"
#include "client/ui/economy/WareHousePanel.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

// Panels go in under UIBase, list cells under LoopViewPoolCell, and ShopUIDrag alone under
// Component. The string repeats the class name exactly, as in "GetItemPanel", which is also the
// name that PanelManager is given to open and close that panel, so a renamed class needs its
// string and those calls changed together.
void RegisterEconomyTypes(TypeRegistry& types)
{
    types.Add<AchieveItemCell, LoopViewPoolCell>("AchieveItemCell");
    types.Add<AchievementCell, LoopViewPoolCell>("AchievementCell");
    types.Add<ActiveRewardCell, LoopViewPoolCell>("ActiveRewardCell");
    types.Add<BuyDiamondPanel, UIBase>("BuyDiamondPanel");
    types.Add<BuyDiamondPanelCell, LoopViewPoolCell>("BuyDiamondPanelCell");
    types.Add<CareerPanel, UIBase>("CareerPanel");
    types.Add<ChipItemCell, LoopViewPoolCell>("ChipItemCell");
    types.Add<GetItemPanel, UIBase>("GetItemPanel");
    types.Add<GetItemPanelCell, LoopViewPoolCell>("GetItemPanelCell");
    types.Add<RankAwardCell, LoopViewPoolCell>("RankAwardCell");
    types.Add<RankListPanel, UIBase>("RankListPanel");
    types.Add<RankListPanelCell, LoopViewPoolCell>("RankListPanelCell");
    types.Add<RewardItemCell, LoopViewPoolCell>("RewardItemCell");
    types.Add<SignCell, LoopViewPoolCell>("SignCell");
    types.Add<ShopItemUICell, LoopViewPoolCell>("ShopItemUICell");
    types.Add<ShopPanel, UIBase>("ShopPanel");
    types.Add<ShopTabCell, LoopViewPoolCell>("ShopTabCell");
    types.Add<ShopUIDrag, Component>("ShopUIDrag");
    types.Add<ShopUIPanel, UIBase>("ShopUIPanel");
    types.Add<TwistCell, LoopViewPoolCell>("TwistCell");
    types.Add<WareHousePanel, UIBase>("WareHousePanel");
    types.Add<WareHousePanelCell, LoopViewPoolCell>("WareHousePanelCell");
    types.Add<WareMapListCell, LoopViewPoolCell>("WareMapListCell");
}

} // namespace client
