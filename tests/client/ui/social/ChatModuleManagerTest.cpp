/*
 * Runs raw chat lines through the decoder and checks the text, links and voice fields that come
 * out, then fills the histories past their limit. Decoded gives each line a new ChatData, so
 * nothing carries over between cases. The histories are static in ChatModuleManager, and a list
 * that a caller holds outlives a clear.
 */
#include "client/ui/social/ChatModuleManager.h"

#include "engine/ui/text/Markup.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

class ChatModuleManagerTest : public ClientTest {
protected:
    ChatModuleManagerTest() { LoadTables(); }

    static ChatData Decoded(std::string_view raw)
    {
        ChatData line;
        ChatModuleManager::FormatSpecialChatdata(line, raw);
        return line;
    }
};

// A peer's markup is shown as typed; only the links that the client makes are markup.
TEST_F(ChatModuleManagerTest, DecodesPayloadsAndShowsWhatPeersTypeLiterally)
{
    const std::string sword = "<href color=4FC34FFF content=3,7><color=#4FC34F>Sword</color></href>";
    const std::string plain = "<href color=FFFFFFFF content=3,7><color=#FFFFFF>Stick</color></href>";
    // The second number of cit picks the colour: 2 gives 4FC34F, while 0 and 1 give white.
    // Payloads that make no link, such as cit_1_99_x or psi_1_2_3, stay as they came. Between ¥
    // signs cit_7 is enough for a link, with an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {"hello", "hello"},
        {"<color=#f00>red</color> .01.", EscapeMarkup("<color=#f00>red</color> .01.")},
        {"cit_7_2_Sword", sword},
        {"cit_7_0_Stick", plain},
        {"cit_7_1_Stick", plain},
        {"cit_1_99_x", "cit_1_99_x"},
        {"cit_7_2_<b>",
         "<href color=4FC34FFF content=3,7><color=#4FC34F>" + EscapeMarkup("<b>") + "</color></href>"},
        {"psi_1_2_3", "psi_1_2_3"},
        {"¥cit_1_2¥ stays", "¥cit_1_2¥ stays"},
        {"¥cit_7¥+¥cit_7¥",
         "<href color=FFFFFFFF content=3,7><color=#FFFFFF></color></href>+<href color=FFFFFFFF "
         "content=3,7><color=#FFFFFF></color></href>"},
        {"a¥x¥<i>", "a¥x¥" + EscapeMarkup("<i>")},
    };
    for (const auto& [raw, shown] : cases) {
        const ChatData line = Decoded(raw);
        EXPECT_EQ(line.text, shown) << raw;
        EXPECT_FALSE(line.isVoice) << raw;
        // Once the client's own tags are stripped, a < may remain only if the peer typed one.
        EXPECT_EQ(StripMarkup(line.text).find('<') == std::string::npos, raw.find('<') == std::string::npos)
            << raw;
    }

    // Underscores part the payload into the text, the duration 3 and the address; the text is
    // escaped like a typed line.
    const ChatData voice = Decoded("pvif_hi <b>_3_http://voice");
    EXPECT_TRUE(voice.isVoice);
    EXPECT_EQ(voice.text, EscapeMarkup("hi <b>"));
    EXPECT_EQ(voice.voiceDuration, "3");
    EXPECT_EQ(voice.voiceURL, "http://voice");
}

TEST_F(ChatModuleManagerTest, EveryHistoryKeepsItsNewestThirtyLines)
{
    const auto line = [](int n) {
        ChatData data;
        data.text = std::to_string(n);
        return data;
    };
    for (int n = 0; n < 31; ++n) {
        ChatModuleManager::AddChatData(CHATTYPE_WORLD, line(n));
        ChatModuleManager::AddTeamData(line(n));
    }
    for (const ChatHistory& history :
         {ChatModuleManager::GetChatData(CHATTYPE_WORLD), ChatModuleManager::GetTeamData()}) {
        ASSERT_EQ(history->size(), 30u);
        EXPECT_EQ(history->front().text, "1");
        EXPECT_EQ(history->back().text, "30");
    }

    // A panel that holds the world's list keeps it; the next one asked for starts afresh.
    const ChatHistory held = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    ChatModuleManager::ClearAllChatDatas();
    EXPECT_EQ(held->size(), 30u);
    EXPECT_TRUE(ChatModuleManager::GetChatData(CHATTYPE_WORLD)->empty());
    // Clearing the chat lists leaves the team's history as it was.
    EXPECT_EQ(ChatModuleManager::GetTeamData()->size(), 30u);
}

} // namespace
} // namespace tests
