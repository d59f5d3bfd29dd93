#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/economy/ShopUIPanel.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

std::shared_ptr<KzNetObject> Me()
{
    return KzNetObjectManager::MainPlayer();
}

// As the lobby's shop button does: the lobby's own panels and the player's model make room for the preview.
void OpenShop()
{
    PanelManager::HideCenterPanel();
    if (const Handle<Camera> camera = SceneManager::mainCamera())
        camera->SetCullingMask(camera->CullingMask().Without(Layers::Index("Player")));
    PanelManager::OpenPanel("ShopUIPanel");
}

Handle<BaseEntity> Preview()
{
    const Handle<ShopUIPanel> shop = PanelManager::GetPanel<ShopUIPanel>("ShopUIPanel");
    return shop ? shop->GetEntity() : nullptr;
}

// Whether everything that the entity draws is on that layer.
bool OnLayer(const Object& entity, int layer)
{
    return std::ranges::all_of(
        entity.GetComponentsInChildren<Renderer>(Inactive::Include),
        [layer](const Handle<Renderer>& renderer) { return renderer->Owner().Layer() == layer; });
}

} // namespace

// Diamonds for gold, then the shop: a preview that turns, a refusal for want of diamonds, and a hat and an
// outfit bought and worn, which are still worn after the next login.
TEST_F(journey, shop)
{
    Start();
    // A role made with the first model, whose outfit it wears.
    LogIn("ann", "secret");
    const Locator create = In("CreatRolePanel");
    Click(create.Named("role1"));
    Fill(create.Named("input"), "Annie");
    Click(create.Calling("EnterGame"));
    WaitUntil("the lobby", [] { return InLobby() && EntityManager::MainPlayer(); });
    EXPECT_EQ(Me()->GetPropString("ModelName"), "Role_PoliceMan");
    const int gold = Me()->GetPropInt("GoldCoin");
    const int diamonds = Me()->GetPropInt("Diamonds");
    ASSERT_GT(gold, 0);

    PanelManager::OpenPanel("BuyDiamondPanel", UILAYER::NORMAL, 1);
    const Locator exchange = In("BuyDiamondPanel");
    WaitFor(exchange.Named("diamond"));
    EXPECT_THAT(TextOf(exchange.Named("title")), Reads("Exchange"));
    RunSeconds(0.5);
    Picture("exchange");
    // Each offer says what it gives and what it costs, and so does the question before it is made.
    EXPECT_EQ(TextOf(exchange.Named("amount").Nth(1)), "5000 + 500");
    Click(exchange.Named("diamond").Nth(0));
    WaitFor(exchange.Calling("SureClick"));
    EXPECT_THAT(TextOf(exchange.Named("message")),
                Reads("Exchange {0} diamonds for {1} gold?", {"10", "1000"}));
    Picture("confirm");
    Click(exchange.Calling("SureClick"));
    WaitUntil("the gold", [&] { return Me()->GetPropInt("GoldCoin") == gold + 1000; });
    EXPECT_EQ(Me()->GetPropInt("Diamonds"), diamonds - 10);
    // Opened again in a mode it does not know, it keeps the offers' cells on show, and they offer nothing.
    PanelManager::OpenPanel("BuyDiamondPanel", UILAYER::NORMAL, 2);
    RunFrames();
    Click(exchange.Named("diamond").Nth(0));
    RunFrames();
    EXPECT_FALSE(IsShown(exchange.Calling("SureClick")));
    // The diamond packs say how many diamonds they hold, and their price.
    PanelManager::OpenPanel("BuyDiamondPanel", UILAYER::NORMAL, 0);
    WaitFor(exchange.Named("nameButton"));
    EXPECT_EQ(TextOf(exchange.Named("amount").Nth(0)), "60");
    EXPECT_EQ(TextOf(exchange.Named("nameButton").Nth(2)), "¥98");
    RunSeconds(0.5);
    Picture("packs");
    Click(exchange.Calling("CloseClick"));
    WaitForGone(exchange);

    OpenShop();
    const Locator shop = In("ShopUIPanel");
    WaitFor(shop.Calling("ItemClick"));
    WaitUntil("the preview", [] { return Preview() && Preview()->Ready(); });
    EXPECT_THAT(TextOf(shop.Named("itemname")), Reads("Officer Moss"));
    EXPECT_THAT(TextOf(shop.Named("state")), Reads("Wearing it now"));
    EXPECT_EQ(TextOf(shop.Named("gold")), std::to_string(gold + 1000));
    Picture("roles");

    const float heading = Preview()->Orient();
    Drag(shop.Named("drag"), Vec2(200, 0));
    RunSeconds(0.5);
    EXPECT_GT(std::abs(Preview()->Orient() - heading), 0.5F);

    // The crown costs more diamonds than a new role has; the server refuses, and nothing changes.
    Click(shop.Calling("TabClick").Showing("Hats"));
    Click(shop.Calling("ItemClick").Nth(3));
    EXPECT_THAT(TextOf(shop.Named("itemname")), Reads("Crown"));
    EXPECT_THAT(TextOf(shop.Named("state")), Reads("Not yours yet"));
    RunSeconds(0.5);
    EXPECT_EQ(Preview()->Netobject()->GetPropString("ShopItemHead"), "Head_Crown");
    Picture("crown");
    Server().ForgetSent();
    Click(shop.Named("buy"));
    WaitUntil("the refusal", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY).empty(); });
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown(shop.Named("buy")));
    EXPECT_EQ(Me()->GetPropInt("Diamonds"), diamonds - 10);

    // Bunny ears for gold, then on.
    Click(shop.Calling("ItemClick").Nth(2));
    EXPECT_EQ(TextOf(shop.Named("price")), "500");
    Click(shop.Named("buy"));
    WaitFor(shop.Named("use"));
    EXPECT_EQ(Me()->GetPropInt("GoldCoin"), gold + 500);
    Click(shop.Named("use"));
    WaitUntil("the ears", [] { return Me()->GetPropString("HeadDecoration") == "Head_Bunny"; });
    WaitForGone(shop.Named("use"));

    // A weapon looked at, then another bought and put on: the preview holds the one worn.
    Click(shop.Calling("TabClick").Showing("Weapons"));
    EXPECT_EQ(TextOf(shop.Named("weaponhint").Named("text")), WordingOf("Reach +") + "0")
        << "the baton, which has no bonus";
    Click(shop.Calling("ItemClick").Nth(2));
    Click(shop.Calling("ItemClick").Nth(1));
    Click(shop.Named("buy"));
    WaitFor(shop.Named("use"));
    Click(shop.Named("use"));
    WaitUntil("the mallet", [] { return Me()->GetPropString("Weapon") == "Weapon_Mallet"; });
    RunSeconds(1);
    EXPECT_EQ(Preview()->Netobject()->GetPropString("ShopItemWeapon"), "Weapon_Mallet");
    Picture("mallet");
    Click(shop.Calling("TabClick").Showing("Hats"));
    RunSeconds(1);
    EXPECT_EQ(Preview()->Netobject()->GetPropString("ShopItemWeapon"), "Weapon_Mallet");
    Picture("mallet-hats");

    // A name colour changes only the name, which is drawn in it; on another tab the name is plain again.
    const auto rawName = [&] { return Find(shop.Named("itemname")).GetComponent<Text>()->GetText(); };
    const std::string model = Preview()->Netobject()->GetPropString("ShopItemModel");
    Click(shop.Calling("TabClick").Showing("Name colour"));
    Click(shop.Calling("ItemClick").Nth(2));
    EXPECT_EQ(rawName(), "<color=#4FD6A0>" + WordingOf("Mint") + "</color>");
    EXPECT_THAT(TextOf(shop.Named("itemname")), Reads("Mint"));
    RunSeconds(0.5);
    EXPECT_EQ(Preview()->Netobject()->GetPropString("ShopItemModel"), model);
    Picture("colour");
    Click(shop.Calling("TabClick").Showing("Hats"));
    EXPECT_THAT(rawName(), Reads("Bunny Ears"));

    // Another outfit: the preview changes model and stays where the shop's camera sees it. Whatever the buy
    // button would spend is written on it.
    Click(shop.Calling("TabClick").Showing("Outfits"));
    Click(shop.Calling("ItemClick").Nth(2));
    EXPECT_EQ(TextOf(shop.Named("buy").Named("price")), "120");
    EXPECT_TRUE(IsShown(shop.Named("buy").Named("icon")));
    RunSeconds(0.5);
    Picture("price");
    Click(shop.Calling("ItemClick").Nth(1));
    EXPECT_THAT(TextOf(shop.Named("itemname")), Reads("Officer Ginger"));
    Click(shop.Named("buy"));
    WaitFor(shop.Named("use"));
    Click(shop.Named("use"));
    WaitUntil("the outfit", [] { return Me()->GetPropString("ModelName") == "Role_PoliceWoman"; });
    RunSeconds(1);
    ASSERT_TRUE(Preview()->AvatarModel());
    EXPECT_TRUE(OnLayer(Preview()->Owner(), Layers::Index("ClientEntity")));
    Picture("worn");

    // A model that cannot be had leaves the one on show as it was, with its controller.
    const auto controller = [] {
        const Handle<Animator> animator =
            Preview()->AvatarModel()->Owner().GetComponentInChildren<Animator>();
        return animator ? animator->Controller() : nullptr;
    };
    const auto worn = controller();
    ASSERT_TRUE(worn);
    Preview()->Netobject()->SetPropString("Controller", "PoliceMan");
    Preview()->Netobject()->SetPropString("ShopItemModel", "Role_Nobody");
    RunSeconds(1);
    EXPECT_EQ(controller(), worn);
    // A controller that cannot be had is told of.
    Preview()->Netobject()->SetPropString("Controller", "Nobody");
    Preview()->Netobject()->SetPropString("ShopItemModel", "Role_PoliceMan");
    RunSeconds(1);
    EXPECT_EQ(m_log.Count("controllers/nobody.bundle: cannot be read"), 1);
    Preview()->Netobject()->SetPropString("Controller", "PoliceWoman");
    Preview()->Netobject()->SetPropString("ShopItemModel", "Role_PoliceWoman");
    RunSeconds(1);

    Click(shop.Calling("CloseClick"));
    WaitForGone(shop);
    EXPECT_TRUE(EntityManager::ClientShopEntityDic().Entities().empty());

    Stop();
    Start();
    ReachLobby("ann", "secret", "Annie");
    EXPECT_EQ(Me()->GetPropString("HeadDecoration"), "Head_Bunny");
    EXPECT_EQ(Me()->GetPropString("ModelName"), "Role_PoliceWoman");
    OpenShop();
    WaitFor(shop.Calling("ItemClick"));
    EXPECT_THAT(TextOf(shop.Named("itemname")), Reads("Officer Ginger"));
    EXPECT_FALSE(IsShown(shop.Named("use")));
    EXPECT_FALSE(IsShown(shop.Named("buy")));

    // A weapon looked at and left behind is not carried when the shop opens again, on any tab.
    const auto weapon = [] { return Preview()->Netobject()->GetPropString("ShopItemWeapon"); };
    WaitUntil("the preview", [] { return Preview() && Preview()->Ready(); });
    EXPECT_EQ(weapon(), "Weapon_Mallet");
    Click(shop.Calling("TabClick").Showing("Weapons"));
    Click(shop.Calling("ItemClick").Nth(2));
    RunSeconds(0.5);
    EXPECT_NE(weapon(), "Weapon_Mallet");
    Click(shop.Calling("CloseClick"));
    WaitForGone(shop);
    OpenShop();
    WaitUntil("the preview", [] { return Preview() && Preview()->Ready(); });
    for (const char* tab : {"Outfits", "Weapons", "Hats", "Outfits"}) {
        Click(shop.Calling("TabClick").Showing(tab));
        RunSeconds(0.5);
        EXPECT_EQ(weapon(), "Weapon_Mallet") << tab;
    }
    Picture("reopened");
}

} // namespace tests
