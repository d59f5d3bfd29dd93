#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "standin/Server.h"
#include "standin/match/Match.h"
#include "standin/topics/ChatTopic.h"
#include "tests/support/Journey.h"

#include <algorithm>
#include <map>

namespace tests {
namespace {

// The characters of a one-line label from left to right, as the player sees them.
std::string Drawn(const Text& label)
{
    const std::string& text = label.GetText();
    std::map<float, std::string> glyphs;
    for (const TextLayout::Glyph& glyph : label.GetLayout().glyphs)
        if (glyph.cell.Width() > 0)
            glyphs[glyph.cell.min.x] = text.substr(glyph.source, glyph.sourceEnd - glyph.source);
    std::string drawn;
    for (const auto& [x, characters] : glyphs)
        drawn += characters;
    return drawn;
}

std::size_t Pictures(const Text& label)
{
    return std::ranges::count(label.GetLayout().glyphs, FontLibrary::Get().EmojiFont(),
                              &TextLayout::Glyph::font);
}

} // namespace

// What other players write, in any script: flags and other emoji, names that would turn the line around, and
// a word too long for a line.
TEST_F(journey, strange_text)
{
    EnterLobby("ann", "Annie");
    auto& world = Server()->GetTopic<standin::ChatTopic>();
    const standin::Player& ken = Server()->AddBot("🇯🇵Ken", 1);
    const standin::Player& evil = Server()->AddBot("\xE2\x80\xAE"
                                                   "evil",
                                                   1);
    standin::Player& ali = Server()->AddBot("علي", 1);

    // The lobby shows the last world line, and a flag in it once stopped every client that showed it.
    world.SayToWorld(ken, "go 🇯🇵 go \xEF\xBF\xBF");
    WaitForText("go 🇯🇵 go");
    Picture("lobby-flag");
    world.SayToWorld(evil, "hello");
    const Locator line = In("HobbyPanel")
                             .Showing("\xE2\x80\xAE"
                                      "evil:hello");
    WaitFor(line);
    EXPECT_EQ(Drawn(Find<Text>(line)), "live:hello");
    Picture("lobby-override");

    Click(In("HobbyPanel").Calling("OpenChatPanel"));
    SkipAdvertIfShown();
    const Locator chat = In("ChatUIPanel");
    const std::string emoji = "👨‍👩‍👧‍👦 👍🏽 #️⃣ 🇯🇵";
    world.SayToWorld(ken, emoji);
    world.SayToWorld(ali, "12 (LV.1)");
    const std::string word(70, 'W');
    world.SayToWorld(ken, word);
    WaitFor(chat.Named("worldview").Showing(word));
    EXPECT_EQ(Pictures(Find<Text>(chat.Named("worldview").Showing(emoji))), 4u);
    EXPECT_EQ(Drawn(Find<Text>(chat.Named("worldview").Row("علي").Named("name"))), "يلع");

    // The long word wraps inside its bubble, which grows to hold it, under the speaker's name.
    Object& message = Find(chat.Named("worldview").Showing(word));
    const Text& wrapped = *message.GetComponent<Text>();
    EXPECT_GT(wrapped.GetLayout().lineCount, 1u);
    EXPECT_FALSE(wrapped.Overflows());
    const Rect bubble = RectTransform::Of(message.Parent())->ScreenRect();
    const Rect text = RectTransform::Of(&message)->ScreenRect();
    const Rect name = RectTransform::Of(&Find(chat.Named("worldview").Row(word).Named("name")))->ScreenRect();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(text.min, bubble.min)) &&
                glm::all(glm::lessThanEqual(text.max, bubble.max)));
    EXPECT_LE(bubble.max.y, name.min.y);
    Picture("bubbles");
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);

    // A whisper's bubble grows alike.
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 2, "Mira");
    WaitFor(chat.Named("friendview").Row("Mira").Named("select"));
    Server()->Dispatch(Server().PlayerNamed("Mira"),
                       *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                        static_cast<int>(CHATTYPE_WHISPER), 0, word, "Annie"));
    const Locator whisper = chat.Named("friendchatview").Showing(word);
    WaitFor(whisper);
    Object& whispered = Find(whisper);
    EXPECT_FALSE(whispered.GetComponent<Text>()->Overflows());
    const Rect whisperBubble = RectTransform::Of(whispered.Parent())->ScreenRect();
    const Rect whisperText = RectTransform::Of(&whispered)->ScreenRect();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(whisperText.min, whisperBubble.min)) &&
                glm::all(glm::lessThanEqual(whisperText.max, whisperBubble.max)));
    Picture("whisper");
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);

    // In a match the strip's lines wrap a long word too, and the score list keeps a name to itself.
    standin::Match& match = StartMatch({&Server().PlayerNamed("Annie"), &ali});
    PlayToTheHunt(match);
    // A room's match, whose sides hear each other.
    match.GetStage().Set("RoomID", std::int64_t{1});
    Server()->Dispatch(ali, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                             static_cast<int>(CHATTYPE_SCENE), 0, word));
    const Locator strip = In("SceneChatUIPanel").Showing("علي:" + word);
    WaitFor(strip);
    const Text& stripLine = Find<Text>(strip);
    EXPECT_GT(stripLine.GetLayout().lineCount, 1u);
    EXPECT_FALSE(stripLine.Overflows());
    RunSeconds(0.5);
    Picture("match-chat");

    Click(In("SkillPanel").Calling("OpenGameInfoClick"));
    if (IsShown(In("AdvertCardPanel").Showing("Skip")))
        Click(In("AdvertCardPanel").Showing("Skip"));
    const Locator score = In("GameInfoPanel").Showing("علي(LV.1)");
    WaitFor(score);
    EXPECT_EQ(Drawn(Find<Text>(score)), "يلع(LV.1)");
    Picture("scoreboard");
}

} // namespace tests
