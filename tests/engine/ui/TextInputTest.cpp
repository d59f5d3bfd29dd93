/*
 * Drives a text field with the events a window would send and checks its text, its label and its
 * callbacks. The fixture focuses the field and collects each changed value in m_changes and each
 * finished edit in m_ends, so whole histories are compared. Type sends text, Hit sends keys, and
 * At turns a distance in character widths into a place on the field. One test works on LineEditor
 * alone, without a canvas.
 */
#include "engine/ui/text/TextInput.h"

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineEditor.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace tests {
namespace {

using testing::ElementsAre;

class TextInputTest : public CanvasFixture {
protected:
    static constexpr float Em = 40;

    TextInputTest()
    {
        m_input = &AddInput();
        m_label = m_input->Label();
        m_input->ValueChanged().Add([this](const std::string& text) { m_changes.push_back(text); });
        m_input->EditEnded().Add([this](const std::string& text) { m_ends.push_back(text); });
        m_input->Focus();
        RunFrames();
    }

    // Losing the focus ends the edit, and the canvas goes only after these members.
    ~TextInputTest() override { KeyFocus::Set(nullptr); }

    // Five Chinese characters wide.
    TextInput& AddInput()
    {
        return *Build(R"(
            <field sizeDelta="200 60">
              <TextInput label="@label" placeholder="@hint"/>
              <label sizeDelta="200 60"> <Text size="40" align="Left"/> </label>
              <hint/>
            </field>)")
                    .GetComponent<TextInput>();
    }

    void Type(std::string text) { Send(InputEvents::Text{std::move(text)}); }

    // Holds all the keys down together.
    void Hit(std::initializer_list<Key> keys)
    {
        // Keys go down in the order given and come up only when all are down, so a modifier must
        // be listed first to be held for the key after it.
        for (const bool down : {true, false})
            for (const Key key : keys)
                Send(InputEvents::Keyboard{key, down});
    }

    static Vec2 At(float ems) { return {ems * Em, 30}; }
    bool ShowsHint() const { return Named("hint").IsActiveSelf(); }

    Handle<TextInput> m_input;
    Handle<Text> m_label;
    std::vector<std::string> m_changes;
    std::vector<std::string> m_ends;
};

TEST_F(TextInputTest, EditsBetweenWholeCharacters)
{
    EXPECT_TRUE(ShowsHint());
    // The e and its accent are two code points but one step for the caret. Two steps left lead to
    // the place behind 躲; Backspace takes that, and Delete takes the e with its accent.
    Type("躲e\u0301猫");
    Hit({Key::Left});
    Hit({Key::Left});
    Hit({Key::Backspace});
    Hit({Key::Delete});
    Type("<color=red>");
    Hit({Key::End});
    Hit({Key::LeftShift, Key::Left});
    Type("!");

    EXPECT_THAT(m_changes, ElementsAre("躲e\u0301猫", "e\u0301猫", "猫", "<color=red>猫", "<color=red>!"));
    EXPECT_EQ(m_label->PlainText(), "<color=red>!");
    EXPECT_FALSE(ShowsHint());
}

// Each byte of a broken sequence is drawn as a character of its own, and the caret steps over it so.
TEST(LineEditor, StepsOverBrokenBytesAsTheyAreDrawn)
{
    // Nothing below names it, but this test has no canvas fixture and so keeps a library of its
    // own alive.
    const engine::FontLibrary fonts;
    LineEditor editor;
    editor.SetText("\xED\xA0\x80x");
    editor.MoveTo(0);
    std::vector<std::size_t> places;
    for (int i = 0; i < 4; ++i) {
        editor.Move(LineEditor::Direction::Forward);
        places.push_back(editor.Caret());
    }
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4));
    editor.Erase(LineEditor::Direction::Back);
    EXPECT_EQ(editor.Text(), "\xED\xA0\x80");
}

TEST_F(TextInputTest, ThePointerPlacesTheCaretAndSelects)
{
    m_input->SetText("一二三四");
    for (const bool masked : {false, true}) {
        m_input->SetMasked(masked);
        // Measured anew in each round, since the masked label shows other characters with another
        // width. 0.9 and 3.2 steps round to places 1 and 3, which selects the middle two
        // characters.
        const float step = m_label->PreferredWidth() / 4 / Em;
        Press(At(0.9f * step));
        Move(At(3.2f * step));
        Lift(At(3.2f * step));
        Type(masked ? "密" : "五六");
    }
    EXPECT_THAT(m_changes, ElementsAre("一二三四", "一五六四", "一密四"));
}

TEST_F(TextInputTest, PastesOneLineUpToTheLimitAndKeepsAMaskedTextSecret)
{
    m_input->SetLimit(5);
    // The \r\n becomes one space. A limit of five code points would still let the emoji in, so the
    // limit is not counted that way.
    Window::Get().SetClipboard("a\r\nb猫😀c");
    Hit({Key::LeftControl, Key::V});
    EXPECT_EQ(m_input->GetText(), "a b猫");

    Hit({Key::LeftControl, Key::A});
    Hit({Key::LeftControl, Key::X});
    EXPECT_EQ(m_input->GetText(), "");

    m_input->SetMasked(true);
    Type("密pw");
    Hit({Key::LeftControl, Key::A});
    Hit({Key::LeftControl, Key::C});
    EXPECT_EQ(m_label->PlainText(), "•••");
    // This is what the cut left there: it replaced the text set above, and copying the masked text
    // added nothing.
    EXPECT_EQ(Window::Get().Clipboard(), "a b猫");
}

TEST_F(TextInputTest, ACompositionIsShownButIsNoTextYet)
{
    Type("ab");
    Hit({Key::Left});
    Send(InputEvents::Composition{"mao"});
    // While a composition is open, Backspace and Enter belong to it: they neither erase the a nor
    // end the edit.
    Hit({Key::Backspace});
    Hit({Key::Enter});
    EXPECT_EQ(m_label->PlainText(), "amaob");

    Type("猫");
    EXPECT_EQ(m_label->PlainText(), "a猫b");
    EXPECT_THAT(m_changes, ElementsAre("ab", "a猫b"));
    EXPECT_THAT(m_ends, ElementsAre());
}

TEST_F(TextInputTest, EditingEndsOnceAndGivesTheKeysBack)
{
    m_input->Submitted().Add([this] { m_ends.emplace_back("Enter"); });
    Type("one");
    Send(InputEvents::Keyboard{Key::Space});
    EXPECT_FALSE(Input::WentDown(Key::Space));
    // Enter ends the edit first and submits second, which gives "one" and then "Enter". The focus
    // goes with it, so the W below reaches Input.
    Hit({Key::Enter});
    Send(InputEvents::Keyboard{Key::W});
    EXPECT_TRUE(Input::WentDown(Key::W));

    m_input->Focus();
    Type(" two");
    // Escape takes back what was typed since the focus came, so this edit ends with "one" again.
    Hit({Key::Escape});

    const TextInput& next = AddInput();
    m_input->Focus();
    Type(" three");
    Hit({Key::Tab});
    EXPECT_TRUE(next.HasKeyFocus());
    EXPECT_THAT(m_ends, ElementsAre("one", "Enter", "one", "one three"));
}

TEST_F(TextInputTest, ACallbackMayCutTheText)
{
    // Runs after the fixture's own listener, which has then noted "abcde". SetText reports "abc"
    // from inside the callback; the second round sets the same text, which reports nothing and so
    // ends the chain.
    m_input->ValueChanged().Add([this](const std::string& text) { m_input->SetText(text.substr(0, 3)); });
    Type("abcde");
    Hit({Key::Backspace});

    EXPECT_THAT(m_changes, ElementsAre("abcde", "abc", "ab"));
}

TEST_F(TextInputTest, ALongTextScrollsToKeepTheCaretInView)
{
    const auto caretInView = [&] {
        // The caret is the label's first quad and the one without a texture. One unit is added to
        // its corner so that the test point does not lie on the edge.
        const Quad& caret = m_label->GetQuads().All().front();
        return !caret.texture && m_label->GetRect().LocalRect().Contains(caret.corners[0].position + 1.0f);
    };
    Type("一二三四五六七八九十");
    EXPECT_TRUE(caretInView());
    // Ten characters of 40 in a field of 200 leave the last five in view, so 4 widths from the
    // left is the place behind the ninth.
    Click(At(4));
    Type("!");
    EXPECT_EQ(m_input->GetText(), "一二三四五六七八九!十");
    Hit({Key::Home});
    EXPECT_TRUE(caretInView());

    m_label->SetWrap(true);
    m_input->SetText("一二三四五六七八九十甲乙");
    // Wrapped at five characters, the last line is 甲乙 and the caret stands behind its second. Up
    // keeps that distance, so the next sign lands behind 七 in the line above.
    Hit({Key::End});
    EXPECT_TRUE(caretInView());
    Hit({Key::Up});
    Type("!");
    EXPECT_EQ(m_input->GetText(), "一二三四五六七!八九十甲乙");
    EXPECT_TRUE(caretInView());
}

} // namespace
} // namespace tests
