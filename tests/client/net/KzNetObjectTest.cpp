/*
 * Drives net objects and views directly, with no server message involved, and checks what they
 * store and what their listeners hear. Callbacks append a line of text to a list in the fixture,
 * and a test takes that list and compares it whole, so a missing, extra or reordered call fails as
 * surely as a wrong value. The fixture holds the sole shared pointer to the object under test. Id
 * 0-style defaults come from static managers, which the tests fill through their own readers.
 */
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

class KzNetObjectTest : public ClientTest {
protected:
    // Both values are written through GetInt, so fractions are cut off: a change from nothing to
    // 1.5 reads "0>1".
    WqObjectPropChangeCallback Note(std::string tag)
    {
        return [this, tag](std::string_view name, const Param& before, const Param& now) {
            m_calls.push_back(fmt::format("{} {} {}>{}", tag, name, before.GetInt(), now.GetInt()));
        };
    }

    // Empties the list as it returns it, so the next expectation covers only calls made since.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    // Without an amount the property is left unset rather than zero, and a view counts such an
    // item as one.
    static std::shared_ptr<KzNetObject> Item(int configID, std::optional<int> amount = {})
    {
        auto item = std::make_shared<KzNetObject>(1, configID);
        if (amount)
            item->SetPropInt("Amount", *amount);
        return item;
    }

    std::shared_ptr<KzNetObject> m_object = std::make_shared<KzNetObject>();
    std::vector<std::string> m_calls;
};

TEST_F(KzNetObjectTest, ADefaultIsStoredSilentlyAndOnlyRealChangesAreReported)
{
    // Registered before the first read, so a default that was reported on being stored would show
    // up in the list below.
    m_object->RegisterPropertyChange(Note("a"));
    EXPECT_FALSE(m_object->HasProperty("Level"));
    EXPECT_EQ(m_object->GetPropToString("Level"), std::nullopt);
    EXPECT_EQ(m_object->GetPropInt("Level", 1), 1);
    // The first read stored its default of 1, so the 9 offered here is ignored.
    EXPECT_EQ(m_object->GetPropInt("Level", 9), 1);

    // A byte 1 over the stored int 1 is reported although the number is equal. The None and the
    // true that follow are not, nor is the double 1.5 over the float 1.5.
    m_object->SetPropByte("Level", 1);
    m_object->SetProperty("Level", Param::None);
    m_object->SetPropBool("Level", true);
    m_object->SetPropLong("Level", 3);
    m_object->SetPropFloat("Speed", 1.5f);
    m_object->SetPropDouble("Speed", 1.5);
    EXPECT_THAT(TakeCalls(), ElementsAre("a Level 1>1", "a Level 1>3", "a Speed 0>1"));

    // The copy replaces the whole set: Level, which the source lacks, is gone, and the listener
    // hears nothing.
    KzNetObject::CopyProperties(*m_object, *Item(7, 2));
    EXPECT_FALSE(m_object->HasProperty("Level"));
    EXPECT_EQ(m_object->GetPropInt("Amount"), 2);
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(KzNetObjectTest, EachKindOfCallbackListHasItsOwnRules)
{
    const WqObjectPropChangeCallback a = Note("a");
    m_object->RegisterPropertyChange(a);
    m_object->RegisterPropertyChange(Note("b"));
    m_object->RegisterPropertyChange(a);
    // Removes the earlier of the two equal entries, which leaves b before a.
    m_object->UnregisterPropertyChange(a);
    // A property listener added during a call waits for the next change, so "late" must not appear
    // for X.
    m_object->RegisterPropertyChange([&] { m_object->RegisterPropertyChange(Note("late")); });
    m_object->SetPropInt("X", 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("b X 0>1", "a X 0>1"));

    // Record listeners differ: one added during a call is still reached by that same change.
    m_object->RegisterRecordChange(
        "R", [&] { m_object->RegisterRecordChange("R", [&] { m_calls.emplace_back("late"); }); });
    m_object->SetRecordValue("R", 0, 0, Param(1));
    EXPECT_THAT(TakeCalls(), ElementsAre("late"));
}

TEST_F(KzNetObjectTest, OutlivesACallbackThatDropsIt)
{
    // Drops the fixture's only pointer in the middle of the notification. The object must stay
    // alive until the remaining listeners have been called.
    m_object->RegisterPropertyChange([&] { m_object.reset(); });
    m_object->RegisterPropertyChange(Note("after"));
    m_object->SetPropInt("X", 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("after X 0>1"));
}

TEST_F(KzNetObjectTest, ClientRecordsPadTheirGapsAndCopyDeeply)
{
    // Row 2 of an empty record leaves rows 0 and 1 as gaps, and writing column 3 next pads column
    // 2, hence 3 rows and 4 cells.
    m_object->AddRecordRow("R", 2, {Param(1), Param(2)});
    m_object->SetRecordValue("R", 2, 3, Param(4));
    KzNetObject copy;
    KzNetObject::CopyRecords(copy, *m_object);
    m_object->ClearRecord("R");

    RecordRow cells;
    EXPECT_EQ(copy.GetRecordRowNum("R"), 3);
    EXPECT_TRUE(copy.GetRecordRow("R", 2, cells));
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(copy.GetRecordValue("R", 2, 3), Param(4));
    // Row 1 is a gap: it counts towards the 3 rows but is not handed out. A refused read must also
    // empty the cells left from row 2.
    for (const int row : {-1, 1, 3})
        EXPECT_FALSE(copy.GetRecordRow("R", row, cells) || !cells.empty()) << row;
    EXPECT_THROW(copy.RemoveRecordRow("R", 3), std::out_of_range);
    EXPECT_THROW(copy.SetRecordValue("R", 0, -1, Param(1)), std::out_of_range);

    EXPECT_EQ(m_object->GetRecordRowNum("R"), 0);
    EXPECT_TRUE(m_object->HasProperty("REC_R"));
}

TEST_F(KzNetObjectTest, FallsBackOnRegisteredDefaults)
{
    const RecordRows rows(2);
    // The lookup runs in two steps: the property REC_R defaults to 12, and that number, as text,
    // is the id under which the rows of R are found.
    EntityDefaultPropManager::AddPropReader(
        0, [](int, std::string_view name) { return name == "REC_R" ? Param(12) : Param(); });
    EntityDefaultPropManager::AddRecReader("R",
                                           [&](std::string_view id) { return id == "12" ? &rows : nullptr; });
    EXPECT_FALSE(m_object->HasProperty("Other"));
    EXPECT_TRUE(m_object->HasProperty("REC_R"));
    EXPECT_EQ(m_object->GetRecordRowNum("R"), 2);
}

TEST_F(KzNetObjectTest, AViewKeepsItsTotalsThroughEveryChange)
{
    KzNetView view(1, 3);
    view.RegisterViewChange([&](KzNetViewChangeTypes change, int index0, int index1, KzNetObject*) {
        m_calls.push_back(fmt::format("{} {} {}", static_cast<int>(change), index0, index1));
    });
    const auto five = Item(7, 5);
    view.AddViewObject(1, five);
    view.AddViewObject(2, Item(7));
    view.AddViewObject(4, Item(7));
    // 5 from the first item and 1 from the one without an amount. Slot 4 lies outside this view,
    // so its item is neither counted nor reported.
    EXPECT_EQ(view.CountViewObjectConfigID(7), 6);
    five->SetPropInt("Amount", 2);
    EXPECT_EQ(view.CountViewObjectConfigID(7), 3);

    view.MoveViewObject(1, 3);
    EXPECT_EQ(view.IndexOf(*five), 3);
    EXPECT_EQ(view.IndexOf(7), 2);
    // Slot 3 is taken, so the old item is reported as removed before the new one is added. From
    // then on its amount must no longer reach the total, whence the change to 50.
    view.AddViewObject(3, Item(8));
    five->SetPropInt("Amount", 50);
    EXPECT_EQ(view.CountViewObjectConfigID(7), 1);
    EXPECT_EQ(view.ChildCount(), 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("0 1 -1", "0 2 -1", "2 1 3", "1 3 -1", "0 3 -1"));

    int visited = 0;
    // Returning false stops the walk: slots 1 and 2 are visited, which makes 2. The occupied slots
    // then add 70 and 80, giving 152.
    view.EnumerateAll([&](int slot, KzNetObject*) { return ++visited, slot < 2; });
    view.EnumerateOcuppied([&](KzNetObject* item) { return visited += 10 * item->ConfigID(), true; });
    EXPECT_EQ(visited, 152);
}

TEST_F(KzNetObjectTest, ClientObjectsHaveIdsOfTheirOwn)
{
    // One above the lowest 32-bit integer. The exact number holds only while this is the first
    // client object to be created.
    EXPECT_EQ(KzNetObjectManager::CreateClientObject()->ID(), -2147483647);
    EXPECT_TRUE(KzNetObjectManager::IsClientObject(KzNetObjectManager::CreateClientObject(3)->ID()));
    EXPECT_FALSE(KzNetObjectManager::IsClientObject(1000));
    EXPECT_FALSE(KzNetObjectManager::IsMainPlayer(m_object));
}

} // namespace
} // namespace tests
