#include "client/config/ConfigManager.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/KzNetView.h"
#include "client/ui/economy/WareHousePanel.h"
#include "engine/host/Window.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/View.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

std::shared_ptr<KzNetObject> Me()
{
    return KzNetObjectManager::MainPlayer();
}

Handle<WareHousePanel> Warehouse()
{
    return PanelManager::GetPanel<WareHousePanel>("WareHousePanel");
}

// The tint of the preview in the cell that shows this prop.
Color TintOf(const Locator& cell)
{
    const std::vector<Object*> found = cell.FindAll();
    if (found.empty())
        throw std::runtime_error("no cell " + cell.Description());
    const Handle<Object> rotation = found.front()->Find("rotation");
    return rotation->GetComponent<RawImage>()->GetColor();
}

} // namespace

// A prop bought with fragments, which stays coloured when its cell is recycled and when its preview is made
// anew; then a draw of ten, a free draw paid by a video, its countdown, and a draw on a voucher.
TEST_F(journey, warehouse)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    PanelManager::OpenPanel("WareHousePanel");
    const Locator ware = In("WareHousePanel");
    WaitFor(ware.Calling("BuyClick"));
    RunSeconds(1);
    Picture("props");

    const Locator first = ware.Named("scrollView/viewport/content").Named("name").Nth(0);
    const std::string prop = TextOf(first);
    const Locator cell = ware.Row(prop);
    EXPECT_EQ(TintOf(cell), WareHousePanelCell::Grey);
    const int fragments = Me()->GetPropInt("Fragment");
    const int price = std::stoi(TextOf(cell.Named("price")));
    ASSERT_LE(price, fragments);
    Click(cell.Calling("BuyClick"));
    WaitFor(cell.Named("hint"));
    EXPECT_EQ(Me()->GetPropInt("Fragment"), fragments - price);
    EXPECT_EQ(TintOf(cell), Color::White);
    EXPECT_EQ(TextOf(ware.Named("total")).front(), '1');

    Scroll(ware.Named("scrollView"), -60);
    RunSeconds(1);
    ScrollTo(ware.Named("scrollView"), ware.Row(prop));
    RunSeconds(1);
    EXPECT_EQ(TintOf(ware.Row(prop)), Color::White);
    // Another map takes the cells, and the way back finds the previews in the cache.
    Click(ware.Calling("SelectMapClick").Showing("Garden Market"));
    WaitForGone(ware.Row(prop));
    RunSeconds(1);
    Click(ware.Calling("SelectMapClick").Showing("Sky Office"));
    WaitFor(ware.Row(prop));
    RunSeconds(1);
    // One map at a time is marked chosen.
    EXPECT_TRUE(IsShown(ware.Row("Sky Office").Named("select")));
    EXPECT_FALSE(IsShown(ware.Row("Garden Market").Named("select")));
    EXPECT_EQ(TintOf(ware.Row(prop)), Color::White);
    Picture("bought");

    // A prop looked at closely stands over everything, with its name, and the Escape key puts it back.
    Click(ware.Row(prop).Calling("ShowClick"));
    RunSeconds(1);
    EXPECT_EQ(TextOf(ware.Named("showtra").Named("zoomname")), prop);
    const Rect zoomed = RectTransform::Of(&Find(ware.Named("showtra").Named("zoom")))->ScreenRect();
    EXPECT_GT(zoomed.max.x - zoomed.min.x, static_cast<float>(Window::Size().y) / 3);
    Picture("zoom");
    Press(Key::Escape);
    WaitForGone(ware.Named("showtra"));
    // How it works.
    Click(ware.Calling("OpenExplain"));
    WaitForText("What is the warehouse?");
    RunSeconds(0.5);
    Picture("explain");
    Click(ware.Calling("CloseExplain").Nth(0));

    // A filter chosen now gives way to "All", which the next opening marks.
    Click(ware.Calling("ShowDifTypeItem").Showing("SSR"));
    WaitForGone(ware.Row(prop));
    Click(ware.Calling("CloseClick"));
    WaitForGone(ware);
    RunSeconds(31);
    PanelManager::OpenPanel("WareHousePanel");
    WaitFor(ware.Row(prop).Named("hint"));
    RunSeconds(1);
    EXPECT_EQ(TintOf(ware.Row(prop)), Color::White);

    // The lottery: ten for gold.
    Click(ware.Calling("Select_Twist"));
    WaitFor(ware.Calling("GoldCoinClick"));
    const int gold = Me()->GetPropInt("GoldCoin");
    Click(ware.Calling("GoldCoinClick").Nth(1));
    WaitFor(ware.Named("rewardview").Named("num"));
    EXPECT_EQ(Me()->GetPropInt("GoldCoin"), gold - 2700);
    EXPECT_EQ(Warehouse()->History().size(), 10u);
    WaitUntil("the prizes' previews", [] { return Warehouse()->IsRewardRenderDone(); });
    RunSeconds(1);
    // The draws beneath do not show through the prizes' plate.
    EXPECT_GE(Find(ware.Named("showeft").Named("plate")).GetComponent<Image>()->GetColor().a, 0.9F);
    Picture("ten");
    Click(ware.Named("showeft").Named("scrim"));
    WaitForGone(ware.Named("showeft"));

    // A free draw, paid for by watching the advert.
    ASSERT_TRUE(Warehouse()->CanFreeDraw());
    Click(ware.Calling("FragmentClick").Nth(0));
    Click(In("AdvertCardPanel").Calling("WatchClick"));
    WaitFor(ware.Named("showeft/one"));
    EXPECT_EQ(Me()->GetPropInt("FragmentCount"), 2);
    EXPECT_EQ(Warehouse()->History().size(), 11u);
    RunSeconds(1);
    Picture("free");
    Click(ware.Named("showeft").Named("scrim"));
    RunSeconds(2);
    EXPECT_FALSE(Warehouse()->CanFreeDraw());
    // The wait is a clock, so that it has its unit.
    EXPECT_THAT(TextOf(ware.Named("redisuetime")),
                testing::MatchesRegex(WordingOf("Next free draw in ") + "0:5[0-9]"));
    Picture("countdown");
    RunSeconds(60);
    EXPECT_TRUE(Warehouse()->CanFreeDraw());
    EXPECT_EQ(TextOf(ware.Named("redisuetime")), WordingOf("Free draws left: ") + "2");

    // Vouchers: one is used for a single draw, however little gold there is.
    EXPECT_EQ(TextOf(ware.Named("voucher")), "x2");
    EXPECT_TRUE(IsShown(ware.Named("usevoucher")));
    Server().PlayerNamed("Annie").Set("GoldCoin", 0);
    Server().ForgetSent();
    Click(ware.Calling("GoldCoinClick").Nth(0));
    WaitFor(ware.Named("showeft/one"));
    RunSeconds(1);
    WaitUntil("a voucher used", [&] { return TextOf(ware.Named("voucher")) == "x1"; });
    Click(ware.Named("showeft").Named("scrim"));
    Server().PlayerNamed("Annie").ToolBox().Take(WareHousePanel::VoucherId);
    WaitUntil("no voucher", [&] { return !IsShown(ware.Named("usevoucher")); });
    Server().PlayerNamed("Annie").ToolBox().Give(WareHousePanel::VoucherId, 3);
    WaitFor(ware.Named("usevoucher"));
    EXPECT_EQ(TextOf(ware.Named("voucher")), "x3");
    Picture("vouchers");
}

// A prop bought shows on the career page's achievement for disguises at once, in the same visit.
TEST_F(journey, disguise_achievement)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    PanelManager::OpenPanel("WareHousePanel");
    const Locator ware = In("WareHousePanel");
    WaitFor(ware.Calling("BuyClick"));
    const Locator cell = ware.Row(TextOf(ware.Named("scrollView/viewport/content").Named("name").Nth(0)));
    Click(cell.Calling("BuyClick"));
    WaitFor(cell.Named("hint"));
    Click(ware.Calling("CloseClick"));
    WaitForGone(ware);

    PanelManager::OpenPanel("CareerPanel");
    const Locator career = In("CareerPanel");
    Click(career.Named("achieve"));
    const Locator collector = career.Named("achievementview").Row("Collector: own 20 disguises");
    WaitFor(collector);
    EXPECT_EQ(TextOf(collector.Named("value")), "1/20");
    // The last row, drawn up into view.
    Drag(career.Named("achievementview"), Vec2(0, 300));
    RunSeconds(1);
    Picture("collector");
}

// The previews of a whole list made before it is shown, behind the loading marker: those that exist are shown
// again, the others started, and once all are done the map is shown and the marker hidden.
TEST_F(journey, warehouse_up_front)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    PanelManager::OpenPanel("WareHousePanel");
    const Locator ware = In("WareHousePanel");
    WaitFor(ware.Calling("BuyClick"));
    RunSeconds(1);

    const ConfigRows<WareListCfg> maps = ConfigManager::Get<WareListCfgLoader>()->GetMapList();
    ASSERT_GE(maps.size(), 2u);
    ConfigRows<WarehouseItemCfg> props;
    for (const WareListCfg* map : {maps[0], maps[1]})
        for (const WarehouseItemCfg* prop :
             ConfigManager::Get<WareItemCfgLoader>()->GetSceneItem(map->SceneID))
            props.push_back(prop);
    const std::string& unseen = props.back()->name;
    EXPECT_FALSE(RenderTextureManager::Contains(unseen));

    Warehouse()->Widgets().load->Owner().SetActive(true);
    Warehouse()->RenderAllItem(props);
    Warehouse()->StartRoutine(Warehouse()->WaitRenderDone());
    EXPECT_TRUE(IsShown(ware.Named("load"))) << "the new previews take a frame at least";
    WaitForGone(ware.Named("load"));
    for (const WarehouseItemCfg* prop : props) {
        const RenderTextureManager::Preview preview = RenderTextureManager::FindRender(prop->name);
        EXPECT_TRUE(preview && preview->IsDone()) << prop->name;
    }
    WaitFor(ware.Calling("BuyClick"));
    RunSeconds(1);
    Picture("shown");
}

} // namespace tests
