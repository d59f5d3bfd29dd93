#include "client/ui/framework/PanelManager.h"
#include "tests/support/Journey.h"

#include <climits>

namespace tests {
namespace {

// What a careless or hostile server might follow a message id with: nothing, the wrong kinds, extremes, and
// for messages with sub-commands each of the first few with such values after it.
void SendEverythingTo(const standin::Player& player)
{
    const std::string longText(70'000, 'x');
    for (const SERVER_CUSTOM_MESSAGE_ENUM id : ServerCustomMessages) {
        player.Send(id);
        player.Send(id, "not a number", 1.5, "");
        player.Send(id, INT_MIN, std::int64_t{LLONG_MAX}, -1, longText, 1e308, "<b>&amp;;,;;,,</b>");
        // Text that once stopped the line breaker: a flag among words, a noncharacter, a lone surrogate.
        player.Send(id, 1, "go 🇯🇵 go\xEF\xBF\xBF\xED\xA0\x80",
                    "👨‍👩‍👧‍👦\xE2\x80\xAE"
                    "abc");
        for (int sub = -1; sub <= 12; ++sub) {
            player.Send(id, sub);
            player.Send(id, sub, -1, std::int64_t{-1}, "", INT_MAX, "a;b,c;;", -1e9, 0);
            player.Send(id, sub, "text", "text", "text", "text");
        }
    }
}

// Every record of the player emptied, refilled with rows of blank and extreme values, changed and cut short.
void ShuffleRecords(standin::Server& server, standin::Player& player)
{
    for (const standin::Schema::Entry& record : server.GetSchema().records.Entries()) {
        player.ClearRecord(record.name);
        for (const bool extreme : {false, true}) {
            standin::Row row;
            for (const SC_DATA_TYPE_ENUM type : record.types)
                row.push_back(type == SC_TYPE_STRING ? Param(std::string(extreme ? "<;,>" : ""))
                                                     : Param(extreme ? std::int64_t{-1} : std::int64_t{0}));
            player.AddRow(record.name, row);
        }
        player.RemoveRow(record.name, 0);
    }
}

} // namespace

// With each panel open, and again when it is closed and cached, the server sends every message with missing,
// mistyped and extreme values and changes every record out of turn; then the connection drops. The client
// may log errors, but must neither crash nor hang, and the next login works.
TEST_F(journey, hostile)
{
    m_log.AllowErrors("");
    Start();
    ReachLobby("ann", "secret", "Annie");
    standin::Player& ann = Server().PlayerNamed("Annie");

    const std::vector<std::string> panels = GamePanels();
    ASSERT_GT(panels.size(), 40u);
    for (const std::string& panel : panels) {
        SCOPED_TRACE(panel);
        PanelManager::OpenPanel(panel);
        RunFrames(2);
        SendEverythingTo(ann);
        RunFrames(3);
        PanelManager::ClosePanel(panel);
        SendEverythingTo(ann);
        ShuffleRecords(*Server(), ann);
        RunFrames(3);
        if (!InLobby())
            ReachLobby("ann", "secret");
    }

    ann.Drop();
    RunSeconds(3);
    Stop();
    Start();
    ReachLobby("ann", "secret");
    Picture("lobby-after");
}

} // namespace tests
