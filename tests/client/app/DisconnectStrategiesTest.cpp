/*
 * Checks the order in which the strategies for a lost connection are asked, by sorting them with
 * the manager's own comparison and matching their types against a fixed list.
 */
#include "client/app/DisconnectStrategies.h"

#include "client/net/DisconnectedManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace tests {
namespace {

using namespace client;

// The loading screen's strategy is asked before the world's, and equal priorities keep their order.
TEST(DisconnectStrategies, AreAskedInTheOrderOfTheirPriority)
{
    std::vector<std::unique_ptr<IDisconnected>> list = MakeDisconnectedStrategies();
    for (const auto& strategy : list)
        strategy->Init();
    // Has to be a stable sort: strategies that compare equal then stay in the order in which they
    // were made.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
        return DisconnectedManager::SortDisconnectedList(*a, *b) < 0;
    });
    const std::vector<const std::type_info*> expected = {
        &typeid(LoadingPanelDisconnected),     &typeid(KuaFuDisconnected),
        &typeid(ChangeAccountDisconnected),    &typeid(LoginDisconnected),
        &typeid(NormalWorldStateDisconnected), &typeid(VersionDisconnected)};
    // Stops the test here on a mismatch, since the loop indexes both lists.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(typeid(*list[i]), *expected[i]) << i;
    // The highest priority comes first.
    EXPECT_EQ(list.front()->Priority(), 100);
    EXPECT_EQ(list.back()->Priority(), 0);
}

} // namespace
} // namespace tests
