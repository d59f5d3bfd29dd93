#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "engine/host/Settings.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {

// Each of the lobby's buttons into the shop, the warehouse, the career page, the ranks and the exchange opens
// its screen, which closes back to the lobby. A role made with the second model wears that model's outfit, in
// the lobby and in a match.
TEST_F(journey, lobby_screens)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    const Locator lobby = In("HobbyPanel");
    WaitFor(lobby.Calling("StartBtn"));
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("ModelName"), "Role_PoliceWoman");
    EXPECT_FALSE(IsShown(lobby.Named("diamonds").Named("btn")));
    Picture("lobby");

    struct Case {
        const char* button;
        const char* panel;
        const char* shows;
    };
    const Case cases[] = {
        {"BuyShopClick", "ShopUIPanel", "itemname"},
        {"WareHouseClick", "WareHousePanel", "total"},
        {"OpenCarrerPanel", "CareerPanel", "signTra"},
        {"OpenRankPanel", "RankListPanel", "selfrank"},
        {"OpenReplaceDiamondPanel", "BuyDiamondPanel", "title"},
        {"OpenBuyDiamondPanel", "BuyDiamondPanel", "title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(lobby.Calling(c.button));
        SkipAdvertIfShown();
        const Locator screen = In(c.panel);
        WaitFor(screen.Named(c.shows));
        RunSeconds(0.5);
        Picture(c.button);
        Click(screen.Calling("CloseClick"));
        WaitForGone(screen);
        WaitFor(lobby.Calling("StartBtn"));
    }

    StartMatch({&Server().PlayerNamed("Annie")}, PlayerType::Seeker);
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("ModelName"), "Role_PoliceWoman");
}

// The lobby's chat line says what it is for in the language of the moment, also to a member of a guild back
// from a match, whose world history comes without a word that it is ready.
TEST_F(journey, lobby_chat_line)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    const Locator lobby = In("HobbyPanel");
    WaitFor(lobby.Calling("StartBtn"));
    const std::string before = TextOf(lobby.Named("inputText"));
    EXPECT_EQ(before, GameItemUtil::Localize("lobby_chat_hint"));

    Click(lobby.Calling("OpenSettingClick"));
    SkipAdvertIfShown();
    const Locator settings = In("SettingPanel");
    Click(settings.Named("languagetext"));
    Click(settings.Calling("SelectLangUageClick")
              .Showing(Settings::GetInt("LangUage") == 2 ? "English" : "日本語"));
    EXPECT_NE(TextOf(lobby.Named("inputText")), before);
    EXPECT_EQ(TextOf(lobby.Named("inputText")), GameItemUtil::Localize("lobby_chat_hint"));
    Click(settings.Calling("CloseClick"));
    WaitForGone(settings);

    Server().PlayerNamed("Annie").Set("GuildGuid", std::int64_t{77});
    StartMatch({&Server().PlayerNamed("Annie")}, PlayerType::Seeker);
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    WaitFor(lobby.Calling("StartBtn"));
    RunSeconds(1);
    EXPECT_EQ(TextOf(lobby.Named("inputText")), GameItemUtil::Localize("lobby_chat_hint"));
    Picture("back");
}

} // namespace tests
