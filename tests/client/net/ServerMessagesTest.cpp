/*
 * Feeds raw server messages through the protocol adapter and checks the mirrored scene, objects,
 * views and records, along with the calls made to the rest of the client. The constructor first
 * sends the property and record layouts, because later messages name properties and columns only
 * by index and carry no types for them. It then enters a scene and adds the main player. Feeding
 * only queues bytes; their effects appear when frames are run, which lets a test put several
 * messages into one frame.
 */
#include "client/config/ConfigManager.h"
#include "client/config/SceneTables.h"
#include "client/net/RvProtocolAdapter.h"
#include "tests/support/Allocations.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Hex.h"
#include "tests/support/Tables.h"
#include "tests/support/TestLinks.h"

namespace tests {
namespace {

using testing::ElementsAre;
using Objects = KzNetObjectManager;

// Ids are eight bytes, lowest first. They may be joined to an opcode without a blank, as in "68" +
// Id5.
const std::string Id5 = "05 00 00 00 00 00 00 00";
const std::string Id6 = "06 00 00 00 00 00 00 00";

// An object of that kind at (1, 2, 3), facing 0.5, up to its property block.
std::string Body(const std::string& id, const std::string& kind = "00")
{
    // The 64 sevens are hex digits, so they stand for 32 bytes of 77, not 64 characters.
    return id + kind + "00 00 00 | 00 00 80 3F 00 00 00 40 00 00 40 40 00 00 00 3F" + std::string(64, '7');
}

// Every message is given as literal bytes, since the stand-in shares the client's codec.
class ServerMessagesTest : public ClientTest {
protected:
    ServerMessagesTest()
    {
        // The order gives the indexes used below: MainID 0, Hp 1, Name 2, Wide 3, Amount 4. The
        // byte after a name is its type. Type 8 cannot be read, and Wide and the second column of
        // Odd have it on purpose.
        Receive("66 05 00 'MainID' 00 03 'Hp' 00 01 'Name' 00 07 'Wide' 00 08 'Amount' 00 02");
        Receive("67 02 00 'Score' 00 02 00 01 07 | 'Odd' 00 02 00 01 08");
        Receive("68" + Id5 + "01 00 00 00 00 00");
        Receive("6A" + Body(Id5) + "00 00");
        // Forgets the calls caused by this setup, so that tests see only their own.
        m_links.TakeCalls();
    }

    // Adds the end mark but escapes nothing, so a message holding the byte EE must be given
    // already escaped.
    void Queue(const std::string& hex) { m_adapter.FeedData(FromHex(hex + "EE EE")); }

    void Receive(const std::string& hex)
    {
        Queue(hex);
        RunFrames();
    }

    NetObjectRecordChangeCallback Note(std::string tag)
    {
        return [this, tag](KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old) {
            // Indexed by the value of the change, so the names must keep the order of the enum.
            constexpr const char* names[] = {"add", "remove", "set", "clear", "refresh"};
            m_calls.push_back(fmt::format("{}{} {} {}", tag, names[static_cast<int>(change)], row, column));
            for (const Param& cell : old)
                m_calls.back() += " " + (cell.IsValid() ? cell.ToString() : "none");
        };
    }

    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    // Set up before the constructor's body runs, so the links are in place when its messages
    // arrive.
    TestLinks& m_links = TestLinks::Install();
    RvProtocolAdapter m_adapter;
    std::vector<std::string> m_calls;
};

TEST_F(ServerMessagesTest, EnteringASceneWipesObjectsButNotViews)
{
    Receive("6E 01 00 03 00 00 00 00 00 00 00");
    const auto oldScene = Objects::Scene();
    // The scene id in front is 7, but MainID 12 among the properties wins. The second entry below
    // sends no MainID, and there 7 is used.
    Receive("68" + Id6 + "07 00 00 00 | 02 00 | 00 00 0C 00 00 00 | 01 00 09");
    EXPECT_EQ(Objects::Scene()->ConfigID(), 12);
    EXPECT_NE(Objects::Scene(), oldScene);
    // The properties reach the old scene object as well as the new one, so whoever still holds the
    // old one sees Hp 9.
    EXPECT_EQ(oldScene->GetPropInt("Hp"), 9);
    EXPECT_EQ(Objects::Scene()->GetPropInt("Hp"), 9);
    EXPECT_EQ(Objects::MainPlayerID(), 6);
    // The id of the player is known from the entry, but object 6 itself has not been sent yet.
    EXPECT_EQ(Objects::MainPlayer(), nullptr);
    EXPECT_EQ(Objects::SceneObjectCount(), 0);
    EXPECT_NE(Objects::GetView(VIEW_ID_TOOL_Box), nullptr);

    Receive("68" + Id6 + "07 00 00 00 00 00");
    Receive("6C 01 00 01 00 04");
    EXPECT_THAT(m_links.TakeCalls(), ElementsAre("scene 12", "scene 7"));
    EXPECT_EQ(Objects::Scene()->GetPropInt("Hp"), 4);
}

TEST_F(ServerMessagesTest, TheSceneListDescribesTheCurrentScene)
{
    LoadTables();
    ConfigManager::Get<SceneListCfgLoader>()->OnReadRow(
        {.sceneID = 250, .AssetPath = "Yard", .SceneType = 2, .MaxH = 9, .MinH = -1});
    Receive("68" + Id5 + "FA 00 00 00 00 00");
    EXPECT_TRUE(Objects::IsCombatScene() && !Objects::IsGuideScene());
    EXPECT_EQ(fmt::format("{} {} {}", Objects::GetSceneName(), Objects::GetMinH(), Objects::GetMaxH()),
              "Yard -1 9");
    // Scene 251 must not inherit the combat answer of scene 250.
    Receive("68" + Id5 + "FB 00 00 00 00 00");
    EXPECT_FALSE(Objects::IsCombatScene());
}

TEST_F(ServerMessagesTest, AddsReplacesAndRemovesObjects)
{
    const auto first = Objects::MainPlayer();
    // Announces 5 objects but holds 2: the list ends with the bytes, and both still count. Object
    // 5 exists already, so it is removed and added anew, which gives a new instance.
    Receive("83 05 00" + Body(Id6) + "01 00 02 00 02 00 00 00 'x' 00" + Body(Id5) + "01 00 01 00 07");
    EXPECT_THAT(m_links.TakeCalls(),
                ElementsAre("add 6 at 1 2 3 facing 0.5", "remove 5", "add 5 at 1 2 3 facing 0.5"));
    EXPECT_EQ(Objects::GetSceneObject(6)->GetPropString("Name"), "x");
    EXPECT_EQ(Objects::MainPlayer()->GetPropInt("Hp"), 7);
    EXPECT_NE(Objects::MainPlayer(), first);

    // Object 9 is unknown, yet its properties must be read past, or the entry for object 6 behind
    // it would be misread.
    Receive("82 03 00" + Id5 + "01 00 01 00 01 | 09 00 00 00 00 00 00 00 01 00 01 00 02" + Id6 +
            "01 00 01 00 03");
    EXPECT_EQ(Objects::GetSceneObject(6)->GetPropInt("Hp"), 3);

    Receive("84 02 00" + Id6);
    Receive("6B" + Id5);
    // No entity can be made for kind 4, so the object is not kept and no link hears of it.
    Receive("6A" + Body(Id6, "04") + "00 00");
    EXPECT_EQ(m_log.TakeErrors("Create entity failed. object id: 6 , config id: 4"), 1);
    EXPECT_THAT(m_links.TakeCalls(), ElementsAre("remove 6", "remove 5"));
    EXPECT_EQ(Objects::SceneObjectCount(), 0);
}

TEST_F(ServerMessagesTest, ACompressedMessageIsReadLikeItsTwin)
{
    // A stored block in place of a packed one: hex 3E is the 62 bytes of content, and hex 41 adds
    // the 3 bytes of the block's header. The content has no opcode of its own; C9 alone says that
    // an object is added.
    Receive("C9 04 41 3E" + Body(Id6) + "00 00");
    EXPECT_THAT(m_links.TakeCalls(), ElementsAre("add 6 at 1 2 3 facing 0.5"));
}

TEST_F(ServerMessagesTest, AnUnreadablePropertyEndsTheWholeMessage)
{
    // Index 99 has no layout, so the length of its value is unknown and nothing behind it can be
    // located. Hp keeps the 1 read before it and never gets the 2.
    Receive("82 02 00" + Id5 + "02 00 01 00 01 63 00" + Id5 + "01 00 01 00 02");
    EXPECT_EQ(m_log.TakeErrors("Property index:99 not found"), 1);
    EXPECT_EQ(Objects::MainPlayer()->GetPropInt("Hp"), 1);

    // Wide is known by name but its type cannot be read, with the same outcome: object 7, next in
    // the list, is not created.
    Receive("83 02 00" + Body(Id6) + "01 00 03 00" + Body("07 00 00 00 00 00 00 00") + "00 00");
    EXPECT_EQ(m_log.TakeErrors("_RefreshProperty prop:Wide type not define:8"), 1);
    EXPECT_EQ(Objects::GetSceneObject(7), nullptr);
}

TEST_F(ServerMessagesTest, MirrorsViews)
{
    Receive("6E 01 00 03 00 00 00 00 00 | 01 00 01 00 08");
    // Puts an item of config 7 with amount 5 into slot 2; the next message moves it to slot 3.
    Receive("71 01 00 02 00 07 00 00 00 | 01 00 04 00 05 00");
    Receive("73 01 00 02 00 03 00");
    // With the flag 01 the eight bytes that otherwise hold an object id hold the view, 1, and the
    // slot, 3.
    Receive("6D 01 01 00 00 00 03 00 00 00 | 01 00 04 00 02 00");
    Receive("70 01 00 01 00 01 00 09");
    const auto view = Objects::GetView(1);
    EXPECT_EQ(view->IndexOf(7), 3);
    EXPECT_EQ(view->CountViewObjectConfigID(7), 2);
    EXPECT_EQ(view->GetPropInt("Hp"), 9);

    Receive("72 01 00 03 00");
    EXPECT_EQ(view->ChildCount(), 0);
    Receive("6F 01 00");
    EXPECT_EQ(Objects::GetView(1), nullptr);

    Receive("6E 01 00 03 00 00 00 00 00 00 00");
    // Connecting does wipe the views, unlike entering a scene.
    GameEventManager::RaiseEvent(GameEventTypes::ConnectedToServer);
    EXPECT_EQ(Objects::GetView(1), nullptr);
}

TEST_F(ServerMessagesTest, MirrorsRecords)
{
    const auto player = Objects::MainPlayer();
    player->RegisterRecordChange("Score", Note(""));
    const NetObjectRecordChangeCallback second = Note("second ");
    player->RegisterRecordChange("Score", second);
    // Two rows starting at row 2, so rows 0 and 1 are padded with empty cells. One listener hears
    // of both rows before the next listener hears of any.
    Receive("74 00" + Id5 + "00 00 | 02 00 02 00 | 01 02 00 00 00 'a' 00 | 02 02 00 00 00 'b' 00");
    EXPECT_THAT(TakeCalls(), ElementsAre("add 2 -1", "add 3 -1", "second add 2 -1", "second add 3 -1"));
    EXPECT_EQ(player->GetRecordRowNum("Score"), 4);
    EXPECT_TRUE(player->GetRecordValue("Score", 1, 0).IsEmpty());

    player->UnregisterRecordChange("Score", second);
    // Cell 2, 0 is set to the 1 it already holds and is still reported. Cell 0, 0 was padding, so
    // its old value prints as none.
    Receive("76 00" + Id5 + "00 00 | 02 00 | 02 00 00 01 | 00 00 00 09");
    Receive("75 00" + Id5 + "00 00 02 00");
    // Row 2 was removed, so "b" has moved up from row 3.
    EXPECT_EQ(player->GetRecordValue("Score", 2, 1), Param("b"));
    Receive("77 00" + Id5 + "00 00");
    EXPECT_THAT(TakeCalls(), ElementsAre("set 2 0 1", "set 0 0 none", "remove 2 -1 1 a", "clear -1 -1"));
    EXPECT_EQ(player->GetRecordRowNum("Score"), 0);
}

TEST_F(ServerMessagesTest, RebuildsClientRecords)
{
    const auto player = Objects::MainPlayer();
    player->RegisterRecordChange("V", Note(""));
    // The count of 255 is more than what follows, so the arguments end with the message. After the
    // name come the first row, the number of columns and the cells.
    const std::string rebuild = "7C FF 00 04 3E 00 00 00 08 02 00 00 00 'V' 00";
    Receive(rebuild + "02 00 02 01 | 02 01 02 02 02 03");
    EXPECT_THAT(TakeCalls(), ElementsAre("add 0 -1", "add 1 -1", "add 2 -1", "refresh -1 -1"));
    // Starts at row 2, so rows 0 and 1 stay and no refresh is sent.
    Receive(rebuild + "02 02 02 01 | 02 07");
    EXPECT_THAT(TakeCalls(), ElementsAre("set 2 -1"));
    // A rebuild from row 0 also cuts the tail. Both removals name row 1, because the row holding 7
    // moves up once the one holding 2 is gone.
    Receive(rebuild + "02 00 02 01 | 02 09");
    EXPECT_THAT(TakeCalls(), ElementsAre("set 0 -1", "remove 1 -1 2", "remove 1 -1 7", "refresh -1 -1"));
    EXPECT_EQ(player->GetRecordValue("V", 0, 0), Param(9));
    // With no first row and no columns nothing is sent, so the record is emptied from row 0.
    Receive("7C 02 00 04 3E 00 00 00 08 02 00 00 00 'V' 00");
    EXPECT_THAT(TakeCalls(), ElementsAre("remove 0 -1 9", "refresh -1 -1"));
    EXPECT_EQ(player->GetRecordRowNum("V"), 0);
}

TEST_F(ServerMessagesTest, ABadMessageIsLoggedAndTheNextOneIsRead)
{
    // Gives the view three slots and Score a single row, so that slot 4, row 1 and column 2 below
    // are the first things to fail.
    Receive("6E 01 00 03 00 00 00 00 00 00 00");
    Receive("74 00" + Id5 + "00 00 00 00 01 00 01 00 00 00 00");
    const std::pair<std::string, const char*> cases[] = {
        {"", "message is empty"},
        {"CC 06 00", "header is cut short"},
        {"CC 0D 00 05 00 00 00 80 01", "body is cut short"},
        {"6A 05 00", "ReadUInt8 message:106"},
        {"7C 02 00 04 0D 00 00 00 04 01", "ReadInt32 message:124"},
        {"77 00" + Id5 + "02 00", "Record index:2 not found"},
        {"75 00" + Id5 + "00 00 01 00", "has no row 1"},
        {"76 00" + Id5 + "00 00 01 00 00 00 02 01", "has no column 2"},
        {"74 00" + Id5 + "01 00 00 00 FF FF 01 02", "column 1 type not define:8"},
        {"72 01 00 04 00", "has no slot 4"},
        {"7C 04 00 04 3E 00 00 00 08 02 00 00 00 'V' 00 02 00 03 FF FF", "cannot have -1 columns"},
        {"7C 04 00 04 3E 00 00 00 08 02 00 00 00 'V' 00 04 FF FF FF FF 02 01", "from row -1"},
    };
    int hp = 0;
    // The bad message and two good ones are read in the same frame. Hp takes a new value in each
    // round, so an old one cannot pass for success, and exactly one error shows that the good
    // messages were read without complaint.
    for (const auto& [message, reason] : cases) {
        Queue(message);
        Receive(fmt::format("78 00 EE EE | 6C 01 00 01 00 {:02X}", ++hp));
        EXPECT_EQ(m_log.Count(reason), 1) << reason;
        EXPECT_EQ(m_log.TakeErrors(""), 1) << reason;
        EXPECT_EQ(Objects::Scene()->GetPropInt("Hp"), hp) << reason;
    }
    // The row with the unreadable column must not be left half added.
    EXPECT_EQ(Objects::MainPlayer()->GetRecordRowNum("Odd"), 0);
}

TEST_F(ServerMessagesTest, ShowsAnErrorCode)
{
    // The error code must also end the pending role creation, which the last check shows.
    NetworkManager::SetUserType(NetworkUserType::CreateRole);
    Receive("88 07 00 00 00");
    EXPECT_THAT(m_links.TakeCalls(), ElementsAre("error_7"));
    EXPECT_EQ(NetworkManager::UserType(), NetworkUserType::None);
}

TEST_F(ServerMessagesTest, CustomCallbacksAreIsolatedAndTheLaterOfTwinsIsRemoved)
{
    const auto add = [](const CustomMessageCallback& callback) {
        NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_ROOM, callback);
    };
    const CustomMessageCallback twin = [&](CustomParam& args) {
        m_calls.push_back(fmt::format("twin {}", args.ReadNextInt32()));
    };
    add(twin);
    add([] { throw std::runtime_error("broken"); });
    add([&](CustomParam& args) {
        m_calls.push_back(fmt::format("other {} of {}", args.ReadNextInt32(), args.Count()));
        // Added during the dispatch, so it must not be called for the message being handled.
        add(twin);
    });
    add(twin);
    // Were the earlier twin removed, the calls below would come in the order other, twin.
    NetworkManager::UnregisterServerCustom(SERVER_CUSTOMMSG_ROOM, twin);

    Queue("7C 01 00 04 01 00 00 00");
    Receive("7C 03 00 04 3C 00 00 00 02 07");
    // Both read 60 first, so reading starts over for each callback. The one that throws between
    // them is logged and does not stop the next.
    EXPECT_THAT(TakeCalls(), ElementsAre("twin 60", "other 60 of 2"));
    EXPECT_EQ(m_log.TakeErrors("broken"), 1);

    NetworkManager::RegisterServerCustom(static_cast<SERVER_CUSTOM_MESSAGE_ENUM>(1), twin);
    EXPECT_EQ(m_log.TakeErrors("no server custom message 1"), 1);
}

// What the receiving thread does is done here on the main one, whose allocations are counted.
TEST_F(ServerMessagesTest, SteadyTrafficAllocatesNothing)
{
    if (!AllocationCount::Works())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    int heard = 0;
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_ROOM,
                                         [&](CustomParam& args) { heard += args.GetInt(1); });
    Objects::MainPlayer()->RegisterPropertyChange(
        [&](std::string_view, const Param&, const Param& now) { heard += now.GetInt(); });
    // Hp goes to 1 and then to 2, so both are changes in every round, and the custom message
    // carries 16.
    const std::string traffic =
        FromHex("6D 00" + Id5 + "01 00 01 00 01 EE EE | 6D 00" + Id5 +
                "01 00 01 00 02 EE EE | 7C 02 00 04 3C 00 00 00 04 10 00 00 00 EE EE");
    const auto exchange = [&] {
        m_adapter.FeedData(traffic);
        RunFrames();
        Pooled<NetSender> request = RvProtocolAdapter::FetchSender();
        request->WriteOpcode(Opcodes::CtosCustom);
        request->WriteCustom(static_cast<int>(CLIENT_CUSTOMMSG_ROOM),
                             *CustomParam::Of(SUB_CUSTOMMSG_JOIN_ROOM, std::int64_t{7}, 2.5f));
        request->Transfer();
    };
    // Warm-up rounds let pools and buffers grow to the size they need before counting starts.
    for (int round = 0; round < 3; ++round)
        exchange();

    heard = 0;
    const AllocationCount allocations;
    for (int round = 0; round < 10; ++round)
        exchange();
    // 1 + 2 + 16 is 19 a round, over ten rounds. This proves that the traffic was handled and not
    // merely dropped without allocating.
    EXPECT_EQ(heard, 190);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(ServerMessagesTest, ABurstOfCustomMessagesIsSpreadOverFramesInOrder)
{
    std::vector<int> seen;
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_ROOM, [&](CustomParam& args) {
        seen.push_back(args.GetInt(1));
        // Makes a message appear to take 2 ms. One leaves time for another in the frame, two do
        // not.
        m_clock.Advance(0.002);
    });
    const auto queue = [&](std::initializer_list<int> numbers) {
        for (const int number : numbers)
            Queue(fmt::format("7C 02 00 02 3C 02 {:02X}", number));
    };
    queue({1, 2, 3});
    RunFrames();
    EXPECT_THAT(seen, ElementsAre(1, 2));
    queue({4, 5, 6, 7});
    // Message 3 is still waiting, so five remain, and at two a frame they need three frames.
    RunFrames(3);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

} // namespace
} // namespace tests
