#include "client/ui/framework/ToastSlots.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

class ToastSlotsTest : public ClientTest {
protected:
    ToastSlotsTest()
    {
        Object& parent = Object::Create<RectTransform>("toasts");
        std::vector<Handle<Transform>> slots;
        for (const char* name : {"first", "second", "third"}) {
            Object& slot = Object::Create<RectTransform>(name, &parent);
            Object::Create<RectTransform>("text", &slot).AddComponent<Text>();
            slot.SetActive(false);
            slots.emplace_back(&slot.GetTransform());
        }
        m_toasts.Init(&parent.GetTransform(), slots, "text", 2);
        m_parent = &parent;
    }

    // The slots that show, in their order, with their texts.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const Object* slot : m_parent->Children())
            if (slot->IsActiveSelf())
                shown.push_back(slot->Name() + ":" + slot->Find("text")->GetComponent<Text>()->PlainText());
        return shown;
    }

    ToastSlots m_toasts;
    Handle<Object> m_parent;
};

// A fourth toast takes the oldest slot, the first, and its time starts again there.
TEST_F(ToastSlotsTest, AFourthToastTakesTheOldestSlotAndEachHidesAfterItsTime)
{
    for (const char* text : {"a", "b", "c"}) {
        m_toasts.Show(text);
        m_toasts.Update(0.5);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"third:a", "second:b", "first:c"}));
    m_toasts.Show("d");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second:b", "first:c", "third:d"}));
    m_toasts.Update(0.6);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second:b", "first:c", "third:d"}));
    m_toasts.Update(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first:c", "third:d"}));
    m_toasts.Update(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"third:d"}));
    m_toasts.Update(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// A move to another screen takes the toasts that were up before it, and leaves one that came with it.
TEST_F(ToastSlotsTest, OlderToastsGoAndNewerOnesStay)
{
    m_toasts.Show("a");
    m_toasts.Update(0.4);
    m_toasts.Show("b");
    m_toasts.Update(0.2);
    m_toasts.Show("c");
    m_toasts.HideOlderThan(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second:b", "first:c"}));
    m_toasts.Update(1.85);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first:c"}));
    m_toasts.Show("d");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first:c", "second:d"}));
}

} // namespace
} // namespace tests
