#include "client/config/ServerListCfg.h"
#include "client/platform/User.h"
#include "tests/support/Journey.h"

namespace tests {

// From launch, through the loading screen, to the login screen over the login scene.
TEST_F(journey, launch)
{
    Start();
    const Locator login = In("LoginPanel");
    WaitFor(login.Named("serverName"));
    EXPECT_EQ(TextOf(login.Named("serverName")), "Local");
    EXPECT_FALSE(IsShown(In("LoadingPanel")));
    EXPECT_FALSE(IsShown(login.Named("logintTra")));
    Picture("login");

    Click(login.Showing("Account"));
    WaitFor(login.Named("logintTra/window"));
    Picture("account");
}

} // namespace tests
