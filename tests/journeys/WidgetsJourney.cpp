/*
 * Drives one panel of widgets through simulated clicks, holds, drags, typing and key presses, and
 * checks what the player would then see. The panel and its cells are defined here, and the test
 * registers them by name before opening the panel. Handlers of the controls write what happened
 * into one shared status text, so a step is checked by reading that text, and a step that must do
 * nothing leaves the previous words there. Rows derive their text from their index, while chat
 * lines come from a capped queue.
 */
#include "client/config/ConfigManager.h"
#include "client/core/InputManager.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/UIRichText.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextInput.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/support/Journey.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Indexes run from 0 to 9999, so the last row reads "Row 9999".
constexpr int RowCount = 10'000;
// Shared by Say, which drops lines to keep to it, and by the test, which takes ChatCap - 1 as the
// index of the newest line once the chat is full.
constexpr std::size_t ChatCap = 30;

struct WidgetsRowCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, number);
};

class WidgetsRowCell final : public Cell<WidgetsRowCellManifest> {};

struct WidgetsChatCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, line);
};

class WidgetsChatCell final : public Cell<WidgetsChatCellManifest> {};

struct WidgetsPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, title);
    HIDESEEK_WIDGET(Text, status);
    HIDESEEK_WIDGET(TriggerListener, controlsTab);
    HIDESEEK_WIDGET(Slider, volume);
    HIDESEEK_WIDGET(Dropdown, mode);
    HIDESEEK_WIDGET(TextInput, nickname);
    HIDESEEK_WIDGET(SImage, avatar);
    HIDESEEK_WIDGET(LoopVerticalScrollView, rows);
    HIDESEEK_WIDGET(ChatScrollView, chat);
    HIDESEEK_WIDGET(TextInput, say);
};

class WidgetsPanel final : public Panel<WidgetsPanelManifest> {
public:
    static void Describe(TypeBuilder<WidgetsPanel>& type)
    {
        // ModeChanged is left out because Register connects it to the dropdown in code.
        HIDESEEK_HANDLERS(type, CloseClick, CountClick, VolumeChanged, EndEdit, PickClick, Say);
    }

private:
    void Init() override
    {
        // Both handlers have to be in place before cells are filled: Resume in OnStart brings up
        // rows, and Add in Say brings up chat lines.
        m_manifest.rows->SetItemShowHandler(this, &WidgetsPanel::RowShow);
        m_manifest.chat->SetItemShowHandler(this, &WidgetsPanel::LineShow);
    }

    void OnStart() override
    {
        // String 0 is the argument that follows the layer in OpenPanel, here "Widgets".
        SetText(m_manifest.title, Data()->GetString(0));
        SetPhoto(m_manifest.avatar, "diamond");
        m_manifest.controlsTab->DoSelect();
        m_manifest.rows->Resume(RowCount);
    }

    void Register() override { Listen(m_manifest.mode->ValueChanged(), {this, &WidgetsPanel::ModeChanged}); }

    void RowShow(WidgetsRowCell& cell, int index) { SetTextFormat(cell.Widgets().number, "Row {0}", index); }
    // The index counts from the oldest line kept, not from the first ever said, and at() throws if
    // the view asks for a line the queue does not hold.
    void LineShow(WidgetsChatCell& cell, int index) { SetText(cell.Widgets().line, m_lines.at(index)); }

    void CloseClick() { CloseSelf(); }
    void CountClick() { SetTextFormat(m_manifest.status, "count {0}", ++m_count); }
    void VolumeChanged(float value) { SetTextFormat(m_manifest.status, "volume {0}", value); }
    void ModeChanged(int index) { SetTextFormat(m_manifest.status, "mode {0}", index); }
    void EndEdit(std::string_view text) { SetTextFormat(m_manifest.status, "name {0}", text); }

    void PickClick(Object& pressed)
    {
        // Cells are reused for other rows, so the number is asked of the list at the time of the
        // click, using the cell that is the button's parent.
        SetTextFormat(m_manifest.status, "picked {0}", m_manifest.rows->GetIndex(pressed.Parent()));
    }

    // Empty text is ignored. At the cap the oldest line goes before the new one is stored, so the
    // queue never holds more than 30. The line is stored before Add, since LineShow reads it from
    // the queue.
    void Say(const std::string& text)
    {
        if (text.empty())
            return;
        if (m_lines.size() == ChatCap)
            m_lines.pop_front();
        m_lines.push_back(text);
        m_manifest.chat->Add();
        m_manifest.say->SetText("");
    }

    int m_count = 0;
    std::deque<std::string> m_lines;
};

constexpr std::string_view Arabic = "العربية: اختبئ، الباحثون قادمون!";

// The line starts at the right; an alef that ends a join is drawn unlike one that stands alone.
void ExpectJoinedFromTheRight(const TextLayout& layout)
{
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_TRUE(layout.StartsRightToLeft());
    // Glyphs run from left to right, and source is a byte offset into the text: the first letter,
    // at offset 0, is therefore the last glyph. The closing "!" is one byte long, so its offset is
    // size - 1 and it comes first.
    EXPECT_EQ(layout.glyphs.back().source, 0u);
    EXPECT_EQ(layout.glyphs.front().source, Arabic.size() - 1);
    constexpr std::string_view Alef = "\u0627";
    std::set<std::uint32_t> alefs;
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        if (Arabic.substr(glyph.source, Alef.size()) == Alef)
            alefs.insert(glyph.index);
    // The text has alefs that stand alone, as at its very start, and alefs joined to the letter
    // before, as after the first letter of its last word. Two glyph indexes show that both shapes
    // were used; without joining there would be one.
    EXPECT_EQ(alefs.size(), 2u);
}

} // namespace

TEST_F(journey, widgets)
{
    // Set ahead of Start; the test then creates the config and input managers itself.
    m_launch = false;
    Start();
    TypeRegistry::Get().Add<WidgetsPanel, UIBase>("WidgetsPanel");
    TypeRegistry::Get().Add<WidgetsRowCell, LoopViewPoolCell>("WidgetsRowCell");
    TypeRegistry::Get().Add<WidgetsChatCell, LoopViewPoolCell>("WidgetsChatCell");
    ConfigManager::CreateInstance();
    InputManager::CreateInstance();
    WaitUntil("the tables are loaded", &ConfigManager::isDone);
    PanelManager::OpenPanel("WidgetsPanel", UILAYER::HIGH, "Widgets");
    const Locator panel = In("WidgetsPanel");
    const Locator status = panel.Named("status");

    // Buttons: a click counts; a long hold does not, nor does a click that a dialog is in the way of.
    Click(panel.Showing("Count"));
    Hold(panel.Calling("CountClick"), 0.3);
    Hold(panel.Calling("CountClick"), 0.7);
    Click(panel.Showing("Ask"));
    EXPECT_THAT([&] { Click(panel.Showing("Count")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("scrim")));
    Click(panel.Named("question").Named("no"));
    // The click and the 0.3 second hold make two. The 0.7 second hold and the blocked click add
    // nothing.
    EXPECT_EQ(TextOf(status), "count 2");

    // Far more than the rail's length, to show that the value stops at its end.
    Drag(panel.Named("volume/rail/handle"), {2000, 0});
    EXPECT_EQ(TextOf(status), "volume 100");
    ClickAt(PlaceOf(panel.Named("volume")));
    EXPECT_EQ(TextOf(status), "volume 50");

    Click(panel.Named("mode"));
    Picture("dropdown");
    Click(panel.Showing("Infection"));
    // The index counts from 0, so this is the third choice.
    EXPECT_EQ(TextOf(status), "mode 2");
    EXPECT_THAT(TextOf(panel.Named("mode")), Reads("Infection"));

    // While an input has the keys, they neither move the player nor open the console.
    Fill(panel.Named("nickname"), "mistake");
    // Filling replaces what was there, so "mistake" must not turn up in the name below.
    Fill(panel.Named("nickname"), "Ann ");
    Press(Key::Space);
    KeyDown(Key::W);
    EXPECT_FALSE(InputManager::HasInput());
    KeyUp(Key::W);
    Compose("ni hao");
    // The text being composed already shows, and the Space key pressed above added no second
    // space. Type then puts the final characters in its place.
    EXPECT_EQ(TextOf(panel.Named("nickname")), "Ann ni hao");
    Picture("controls");
    Type("你好");
    Press(Key::Enter);
    EXPECT_EQ(TextOf(status), "name Ann 你好");
    EXPECT_TRUE(Find<Image>(panel.Named("avatar")).GetSprite());

    // A row's button clicks, but a drag that starts on it scrolls.
    Click(panel.Showing("Lists"));
    EXPECT_FALSE(IsShown(panel.Named("controls")));
    const Locator rows = panel.Named("rows");
    ScrollTo(rows, rows.Showing("Row 20"));
    Scroll(rows, 2);
    Click(rows.Row("Row 20").Showing("Pick"));
    Drag(rows.Row("Row 19").Showing("Pick"), {0, 200});
    // Still the click on row 20: had the drag counted as a click, this would read "picked 19".
    EXPECT_EQ(TextOf(status), "picked 20");

    const auto& list = Find<LoopScrollView>(rows);
    const Vec2 bottom = PlaceOf(rows, {0.3f, 0.05f});
    const Vec2 top = PlaceOf(rows, {0.3f, 0.95f});
    // The count only bounds the loop, so that a list that never reaches its end fails the checks
    // below instead of hanging.
    for (int flings = 0; flings < RowCount && !list.IsFull(); ++flings) {
        DragAt(bottom, top, 0.15);
        RunSeconds(0.5);
    }
    RunSeconds(3);
    Click(rows.Row("Row 9999").Showing("Pick"));
    EXPECT_EQ(TextOf(status), "picked 9999");
    // Inactive cells are counted too, so this bounds all that were made for the 10,000 rows.
    EXPECT_LT(list.Owner().GetComponentsInChildren<WidgetsRowCell>(Inactive::Include).size(), 16u);

    // The chat passes its cap, and still shows its newest lines once each and in order.
    for (int line = 1; line <= 40; ++line) {
        Fill(panel.Named("say"), fmt::format("Line {}", line));
        Press(Key::Enter);
    }
    Fill(panel.Named("say"), "Found you .02. behind the barrel, and this one takes two lines .07..14.");
    Press(Key::Enter);
    RunSeconds(1);
    const std::vector<std::string> lines = Texts(panel.Named("chat"));
    // Stops the test here if there are too few lines, as end() - 4 below would then be out of
    // range.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_THAT(std::vector(lines.end() - 4, lines.end()),
                ElementsAre("Line 38", "Line 39", "Line 40", HasSubstr("Found you")));
    // Emoji are drawn untinted, among the glyphs in the colour of the text.
    auto& said = Find<UIRichText>(panel.Named("chat").Row(lines.back()).Named("line"));
    // One for each of the codes .02., .07. and .14. in the last line. The count relies on the
    // text's own colour not being white.
    EXPECT_EQ(std::ranges::count(said.GetQuads().All(), Color::White, &Quad::color), 3);
    const auto& chat = Find<ChatScrollView>(panel.Named("chat"));
    // The newest line's lower edge meets that of the view, so the chat has followed its additions
    // to the end.
    EXPECT_NEAR(chat.GetRect(ChatCap - 1)->ScreenRect().min.y, chat.View().ScreenRect().min.y, 2);
    Picture("lists");
    WaitUntil("the oldest line is reached", [&] {
        Scroll(panel.Named("chat"), -1);
        return chat.ItemTypeStart() == 0;
    });
    // 41 lines were said and 30 are kept, so the first 11 are gone.
    EXPECT_EQ(Texts(panel.Named("chat")).front(), "Line 12");

    Click(panel.Showing("Languages"));
    EXPECT_EQ(Texts(panel.Named("languages")).size(), 14u);
    ExpectJoinedFromTheRight(Find<Text>(panel.Showing(std::string(Arabic))).GetLayout());
    Picture("languages");

    Click(panel.Calling("CloseClick"));
    EXPECT_FALSE(PanelManager::IsOpen("WidgetsPanel"));
}

} // namespace tests
