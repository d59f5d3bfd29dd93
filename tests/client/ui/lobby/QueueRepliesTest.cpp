/*
 * Checks how queue replies become values for the lobby: a text of granted items is cut into pairs,
 * and a reply is turned into the list that opens the queue panel. Values flattens a list to
 * strings so that one expectation can compare it. The opening hours are tested with given times,
 * so the machine's clock plays no part.
 */
#include "client/ui/economy/ReceivedItems.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "client/ui/lobby/SelectModelPanel.h"
#include "tests/support/ClientTest.h"

#include <chrono>

namespace tests {
namespace {

std::vector<std::string> Values(const CustomParam& list)
{
    std::vector<std::string> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.GetParam(i).ToString());
    return values;
}

TEST(QueueReplies, GrantedItemsKeepOnlyWholePairs)
{
    // In the fourth text 5,1,2 has three parts, x,3 does not begin with a number, and "4," and
    // ",4" lack a half, so 9,1 alone is left.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"1001,2;1002,1;", {"1001", "2", "1002", "1"}},
        {"", {}},
        {"7,8", {"7", "8"}},
        {"5,1,2;x,3;4,;,4;9,1", {"9", "1"}},
        {";;", {}},
    };
    for (const auto& [text, values] : cases)
        EXPECT_EQ(Values(*ReadReceivedItems(text)), values) << text;
}

TEST(QueueReplies, AQueueOpensWithItsNumbersItsLeaderAndItsKind)
{
    // The first two of the eleven values, 100 and 2, are dropped; the other nine keep their order
    // and the kind follows them, unless it is empty.
    const Pooled<CustomParam> reply = CustomParam::Of(
        100, 2, 7, 1, 3, std::int64_t{10001}, std::string("ann"), 1, 12, 0, std::string("role_model_1"));
    const Pooled<CustomParam> opening = HobbyPanel::QueueOpening(*reply, "clone");
    EXPECT_EQ(Values(*opening), (std::vector<std::string>{"7", "1", "3", "10001", "ann", "1", "12", "0",
                                                          "role_model_1", "clone"}));
    // The team's number is widened for the panel.
    EXPECT_EQ(opening->GetVarType(0), ParamType::INT64);
    EXPECT_EQ(HobbyPanel::QueueOpening(*reply, "")->Count(), 9);
}

TEST(QueueReplies, TheCloneMatchOpensInTheEveningFromLevelFive)
{
    using namespace std::chrono;
    const auto at = [](int hour, int minute) {
        return local_days{2026y / December / 29} + hours(hour) + minutes(minute);
    };
    // 19:00 is inside the opening hours and 21:00 is outside.
    const std::tuple<int, local_seconds, bool> cases[] = {
        {5, at(19, 0), true},  {5, at(20, 59), true},  {5, at(18, 59), false},
        {5, at(21, 0), false}, {4, at(19, 30), false}, {30, at(20, 0), true},
    };
    for (const auto& [level, time, open] : cases)
        EXPECT_EQ(SelectModelPanel::IsCloneOpen(level, time), open)
            << level << " " << time.time_since_epoch().count();
}

} // namespace
} // namespace tests
