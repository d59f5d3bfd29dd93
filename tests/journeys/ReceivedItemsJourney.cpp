#include "client/net/wire/CustomMessages.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>

namespace tests {

// The popup of things received lists each with its count; a last id without a count counts 0, an id that no
// table knows shows nothing, and opening it again replaces the list.
TEST_F(journey, received_items)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    constexpr int Gold = 21901001, Voucher = 21909001, Fragment = 21901003, Diamonds = 21901002;
    PanelManager::OpenPanel("GetItemPanel", UILAYER::NORMAL, Gold, 500, Voucher, 2, 4242, 7, Fragment);
    const Locator popup = In("GetItemPanel");
    WaitFor(popup.Named("desc"));
    RunSeconds(0.5);
    EXPECT_THAT(Texts(popup.Named("scrollView").Named("desc")),
                testing::UnorderedElementsAre("500", "2", "0"));
    EXPECT_EQ(popup.Named("scrollView").Named("icon").FindAll().size(), 3u) << "none for the unknown id";
    Picture("three");

    PanelManager::OpenPanel("GetItemPanel", UILAYER::NORMAL, Diamonds, 30);
    RunSeconds(0.5);
    EXPECT_THAT(Texts(popup.Named("scrollView").Named("desc")), testing::ElementsAre("30"));
    Click(popup.Calling("SureClick").Nth(1));
    WaitForGone(popup);

    // In a match the server's list is read as in the lobby: an entry that is not an item and a count is left
    // out, and the rest still shows.
    standin::Player& ann = Server().PlayerNamed("Annie");
    StartMatch({&ann});
    ann.Send(SERVER_CUSTOMMSG_GET_ITEM, std::string("21901001,500;oops,2;21909001,2"));
    WaitFor(popup.Named("desc"));
    RunSeconds(0.5);
    EXPECT_THAT(Texts(popup.Named("scrollView").Named("desc")), testing::UnorderedElementsAre("500", "2"));
}

} // namespace tests
