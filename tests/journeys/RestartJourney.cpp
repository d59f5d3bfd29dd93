/*
 * Starts twice in one test and checks each time that the loaded server list gives the test
 * server's port.
 */
#include "client/config/ConfigManager.h"
#include "client/config/ServerListCfg.h"
#include "tests/support/Journey.h"

namespace tests {

TEST_F(journey, restart)
{
    for (int run = 0; run < 2; ++run) {
        Start();
        ConfigManager::CreateInstance();
        WaitUntil("the tables are loaded", &ConfigManager::isDone);
        const ServerListCfg* offered = ConfigManager::Get<ServerListCfgLoader>()->GetConfig("1");
        // A missing row ends the test here, before the pointer is dereferenced.
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->s_port, std::to_string(Server().Port()));
    }
}

} // namespace tests
