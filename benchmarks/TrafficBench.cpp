#include "benchmarks/Budgets.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/RvProtocolAdapter.h"
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/NetSender.h"
#include "client/world/EntityManager.h"
#include "tests/support/Allocations.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Hex.h"
#include "tests/support/TestLinks.h"

namespace benchmarks {
namespace {

using namespace tests;

const std::string Id5 = "05 00 00 00 00 00 00 00";
constexpr int Rounds = 20;

// Literal frames, since the stand-in shares the client's codec: the main player, object 5, with a few
// properties, as the server describes it on entering.
class Traffic : public ClientTest {
protected:
    Traffic()
    {
        // Which registers the handler of moves.
        EntityManager::entityMap();
        Receive("66 05 00 'MainID' 00 03 'Hp' 00 01 'Name' 00 07 'Wide' 00 08 'Amount' 00 02");
        Receive("67 02 00 'Score' 00 02 00 01 07 | 'Odd' 00 02 00 01 08");
        Receive("68" + Id5 + "01 00 00 00 00 00");
        Receive("6A" + Id5 + "00 00 00 00 | 00 00 80 3F 00 00 00 40 00 00 40 40 00 00 00 3F" +
                std::string(64, '7') + "00 00");
        m_links.TakeCalls();
    }

    void Receive(const std::string& hex)
    {
        m_adapter.FeedData(FromHex(hex + "EE EE"));
        RunFrames();
    }

    TestLinks& m_links = TestLinks::Install();
    RvProtocolAdapter m_adapter;
};

// What the receiving thread does is done here on the main one, whose allocations are counted: two property
// changes and a move of the main player in each round.
TEST_F(Traffic, message_allocations)
{
    if (!AllocationCount::Works())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    int heard = 0;
    KzNetObjectManager::MainPlayer()->RegisterPropertyChange(
        [&](std::string_view, const Param&, const Param& now) { heard += now.GetInt(); });
    NetSender move(Opcodes::StocCustom);
    move.WriteCustom(
        static_cast<int>(SERVER_CUSTOMMSG_MOVE),
        *CustomParam::Of(std::int64_t{5}, static_cast<int>(MovementMode::Run), 1.5f, 2.f, 3.f, 0.5f, false));
    move.Transfer();
    const std::string traffic =
        FromHex("6D 00" + Id5 + "01 00 01 00 01 EE EE | 6D 00" + Id5 + "01 00 01 00 02 EE EE") +
        std::string(move.GetBuffer());
    constexpr int MessagesPerRound = 3;
    const auto round = [&] {
        m_adapter.FeedData(traffic);
        RunFrames();
    };
    for (int warm = 0; warm < 3; ++warm)
        round();
    heard = 0;
    const AllocationCount allocations;
    for (int each = 0; each < Rounds; ++each)
        round();
    EXPECT_EQ(heard, Rounds * 3);
    Record("message_allocations", static_cast<double>(allocations.Count()) / (Rounds * MessagesPerRound));
}

} // namespace
} // namespace benchmarks
