#pragma once

#include "client/config/CareerTables.h"
#include "client/config/EconomyTables.h"
#include "client/config/GuideTables.h"
#include "client/config/InterfaceTables.h"
#include "client/config/LanguageTables.h"
#include "client/config/MatchTables.h"
#include "client/config/PlatformTables.h"
#include "client/config/PresentationTables.h"
#include "client/config/RoleTables.h"
#include "client/config/SceneTables.h"
#include "client/config/SensitiveCfgLoader.h"
#include "client/config/ServerListCfg.h"
#include "client/config/ShopTables.h"
#include "client/config/UnusedTables.h"
#include "client/config/WareTables.h"

namespace client {

template <class... Loaders>
struct LoaderList {
    // Calls visit.operator()<Loader>() for each.
    static void ForEach(auto visit) { (visit.template operator()<Loaders>(), ...); }
};

// In the order in which they load.
using AllLoaders = LoaderList<
    AchievementRewardCfgLoader, ActionCfgLoader, ActivePointCfgLoader, ActiveRewardCfgLoader, AdvertCfgLoader,
    AdvertVideoLoader, AudioCfgLoader, BuyDiamondCfgLoader, CapitalCfgLoader, ChangeShapeCfgLoader,
    ConditionCfgLoader, ConfigLoaderTest, DailyRankCfgLoader, DiamondReplaceGoldcoincfgLoader,
    EffectCfgLoader, EquipMainCfgLoader, FaceCfgLoader, GuildActiveConfigLoader, GuildConfigLoader,
    GuildLevelConfigLoader, IconCfgLoader, ItemMainCfgLoader, LanguageChangeCfgLoader, LanguagePackLoader,
    LanguageSelectCfgLoader, LoadingImageCfgLoader, LotterCfgLoader, MapTextureCfgLoader, MealCfgLoader,
    MiscellaneousCfgLoader, NewGuideCfgLoader, NpcMianCfgLoader, PlatformCfgLoader, PreloadCenterLoader,
    PreloadPanelCfgLoader, PrivacyPolicyCfgLoader, RoleKeyCfgLoader, RoleRandomNameCfgLoader,
    SceneCameraCfgLoader, SceneInfoLoader, SceneListCfgLoader, SeekerAngleCfgLoader, SensitiveCfgLoader,
    SensitivityCfgLoader, ServerListCfgLoader, ShopItemColorCfgLoader, ShopItemEffectsCfgLoader,
    ShopItemGhostCfgLoader, ShopItemHeadCfgLoader, ShopItemPaintingCfgLoader, ShopItemPeggCfgLoader,
    ShopItemRoleCfgLoader, ShopItemWaistCfgLoader, ShopItemWeaponsCfgLoader, ShopItemWhistleCfgLoader,
    ShopListCfgLoader, SignInfoCfgLoader, SkillMainCfgLoader, SysMsgCfgLoader, UserAcceptCfgLoader,
    WareItemCfgLoader, WareListCfgLoader, WeekRankCfgLoader>;

} // namespace client
