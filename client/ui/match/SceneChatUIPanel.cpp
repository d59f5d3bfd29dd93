#include "client/ui/match/SceneChatUIPanel.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/RoomCamp.h"
#include "client/ui/match/CampColor.h"
#include "client/ui/social/ChatModuleManager.h"
#include "client/world/RoomCamp.h"
#include "engine/base/Utf8.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>

namespace client {
namespace {

constexpr std::string_view OwnColor = "EFE714";
constexpr std::string_view SystemColor = "F82A0D";
constexpr std::string_view White = "FFFFFF";
// A line that the server sends as this key is shown as its text.
constexpr std::string_view KeyedLine = "system_92002150";
// Rooms above this number are the queues' matches.
constexpr std::int64_t QueueRooms = 100000;

// The speaker, with the guild in front where there is one.
std::string Speaker(const ChatData& line, std::string_view color)
{
    const std::string name = IsolatedText(line.speakerName);
    const std::string guild = line.guildName.empty() ? std::string() : IsolatedText(line.guildName);
    if (color.empty())
        return guild.empty() ? name : guild + "·" + name;
    return guild.empty() ? fmt::format("<color=#{0}>{1}</color>", color, name)
                         : fmt::format("<color=#{0}>{1}·{2}</color>", color, guild, name);
}

PlayerType CampOfLine(const ChatData& line)
{
    return static_cast<PlayerType>(line.camp);
}

bool IsSide(PlayerType camp)
{
    return camp == PlayerType::Seeker || camp == PlayerType::Hider;
}

} // namespace

void SceneChatUICell::SetChatMsg(const ChatData& data, const std::string& msg)
{
    m_data = data;
    const std::string color =
        data.speaker == CHAT_SPEAKER::ROLE ? std::string(OwnColor) : CampColor(CampOfLine(data));
    Show(Speaker(data, color) + ":" + msg);
}

void SceneChatUICell::SetChatMsg(const std::string& name, const std::string& msg)
{
    Show(name + msg);
}

void SceneChatUICell::Show(const std::string& text)
{
    SetText(Owner().GetComponent<UIRichText>(), text);
}

void SceneChatUICell::Reset()
{
    LoopViewPoolCell::Reset();
    if (const Handle<UIRichText> richText = Owner().GetComponent<UIRichText>()) {
        richText->SetColor(Color::White);
        richText->SetText("");
    }
    m_data = {};
}

void SceneChatUIPanel::Describe(TypeBuilder<SceneChatUIPanel>& type)
{
    HIDESEEK_HANDLERS(type, RectractClick, OpenFaceClick, CloseFaceClick);
}

void SceneChatUIPanel::Init()
{
    m_manifest.scrollview->Resume(0);
    m_manifest.scrollview->SetItemShowHandler(this, &SceneChatUIPanel::ChatItemShow);
    m_faces.Bind(*this, m_manifest.faceview);
    m_faces.ShowIn(m_manifest.input);
    m_scene = KzNetObjectManager::Scene();
    m_player = KzNetObjectManager::MainPlayer();
    viewSize = RectTransform::Of(&m_manifest.scrollview->Owner())->Size();
    RectractWidth = m_manifest.rectract->Size().x;
}

void SceneChatUIPanel::OnStart()
{
    SetActive(m_manifest.inputtest, false);
    SetActive(m_manifest.input, true);
    chatList = ChatModuleManager::GetSceneChatData();
    ShowLines();
    for (std::size_t line = 0; line < chatList->size(); ++line)
        m_manifest.scrollview->Add(true);
    IsRectract = true;
}

// An empty pane would stand over the view like a placeholder. It keeps its room, so the input stays put.
void SceneChatUIPanel::ShowLines()
{
    if (const Handle<Image> glass = Target(Target(m_manifest.scrollview), "body/lines/glass").Get<Image>())
        glass->SetEnabled(!chatList->empty());
}

// A line that the top of the view would cut, as a tall new line pushes the old ones up, is left out whole
// rather than shown in half; one taller than the view is shown all the same. Gives what is on show.
Rect SceneChatUIPanel::HideCutLines(const RectTransform& content, const RectTransform& pane, const Rect& view)
{
    constexpr float Slack = 0.5f;
    Rect shown{Vec2(0, view.max.y), Vec2(0, view.min.y)};
    for (Object* cell : content.Owner().Children()) {
        const RectTransform* rect = RectTransform::Of(cell);
        if (!rect || !cell->IsActiveSelf() || !cell->GetComponent<Text>())
            continue;
        const Rect at = rect->BoundsIn(pane);
        const bool whole = at.max.y <= view.max.y + Slack || at.Height() > view.Height();
        // Faded rather than disabled, so that the line keeps its room and the list its scrolling.
        AlphaGroup& fade = cell->GetOrAddComponent<AlphaGroup>();
        if (fade.Alpha() != (whole ? 1.0f : 0.0f))
            fade.SetAlpha(whole ? 1 : 0);
        if (whole && at.min.y < view.max.y && at.max.y > view.min.y) {
            shown.min.y = std::min(shown.min.y, at.min.y);
            shown.max.y = std::max(shown.max.y, at.max.y);
        }
    }
    return shown;
}

// The glass lies only behind the lines on show, so that a few lines do not stand on a large empty pane. It
// follows the list once the list has made its cells and moved for the frame, so that a new line never shows
// for a frame without its glass.
void SceneChatUIPanel::FitGlass(Vec2 /*position*/)
{
    const Target lines(Target(m_manifest.scrollview), "body/lines");
    const Handle<RectTransform> pane = lines.Get<RectTransform>();
    const Handle<RectTransform> glass = Target(lines, "glass").Get<RectTransform>();
    const Handle<RectTransform> viewport = Target(lines, "viewport").Get<RectTransform>();
    const Handle<RectTransform> content = Target(viewport, "content").Get<RectTransform>();
    if (!pane || !glass || !viewport || !content)
        return;
    const Rect whole = pane->LocalRect();
    const Rect view = viewport->BoundsIn(*pane);
    const Rect shown = HideCutLines(*content, *pane, view);
    const float margin = (whole.Height() - view.Height()) / 2;
    const float bottom = std::max(shown.min.y, view.min.y) - margin - whole.min.y;
    const float top = whole.max.y - std::min(shown.max.y, view.max.y) - margin;
    const Vec2 min{0, std::min(bottom, whole.Height())};
    const Vec2 max{0, -std::max(top, 0.0f)};
    if (glass->OffsetMin() != min || glass->OffsetMax() != max)
        glass->SetOffsets(min, max);
}

void SceneChatUIPanel::Register()
{
    Listen(GameEventTypes::ChatData, {this, &SceneChatUIPanel::ChatCallBack});
    Listen(m_manifest.inputtest->EditEnded(), {this, &SceneChatUIPanel::ChatInput});
    Listen(m_manifest.input->EditEnded(), {this, &SceneChatUIPanel::EndEditCallBack});
    Listen(m_manifest.input->ValueChanged(), {this, &SceneChatUIPanel::InputCallBack});
    Listen(m_manifest.scrollview->ValueChanged(), {this, &SceneChatUIPanel::FitGlass});
}

// The visible input is held to the second's limit, and says so, rather than dropping keys without a word.
void SceneChatUIPanel::InputCallBack(const std::string& text)
{
    if (CutChatInput(m_manifest.input, text, MaxCount))
        GameParamManager::ShowClientSystemMessage("chatlimit");
}

void SceneChatUIPanel::ChatCallBack(CustomParam& args)
{
    if (args.GetInt(0) != static_cast<int>(CHATTYPE_SCENE))
        return;
    chatList = ChatModuleManager::GetSceneChatData();
    ShowLines();
    m_manifest.scrollview->Add(false);
}

void SceneChatUIPanel::ChatItemShow(SceneChatUICell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(chatList->size()))
        return;
    cell.Reset();
    ChatData& line = (*chatList)[static_cast<std::size_t>(index)];
    if (line.speaker == CHAT_SPEAKER::SYSTEM)
        return cell.SetChatMsg("", fmt::format("<color=#{0}>{1}</color>", SystemColor, line.text));
    if (line.text == KeyedLine)
        return cell.SetChatMsg(
            Speaker(line, White),
            fmt::format("<color=#{0}>{1}</color>", White, EscapeMarkup(GameItemUtil::Translate(KeyedLine))));
    if (m_scene && m_scene->GetPropInt("CloneState") == static_cast<int>(clone_state_gaming) &&
        m_scene->GetPropLong("RoomID") > QueueRooms)
        FormatChatData(line);
    cell.SetChatMsg(line, line.text);
}

void SceneChatUIPanel::FormatChatData(ChatData& line) const
{
    const PlayerType own = m_player ? CampOf(*m_player) : PlayerType::None;
    const PlayerType theirs = CampOfLine(line);
    if (IsSide(own) && IsSide(theirs) && own != theirs)
        line.text = EscapeMarkup(GameItemUtil::Translate("text_0"));
}

// Like the other controls of a match, this lets go of the player's hook.
void SceneChatUIPanel::EndEditCallBack(const std::string& text)
{
    GameParamManager::CancelHook();
    if (!text.empty())
        Send(m_manifest.input, text);
}

void SceneChatUIPanel::ChatInput(const std::string& text)
{
    if (text.empty())
        return;
    if (Utf8::Length16(text) > MaxCount)
        return GameParamManager::ShowClientSystemMessage("chatlimit");
    Send(m_manifest.inputtest, text);
}

void SceneChatUIPanel::Send(const Handle<TextInput>& input, const std::string& text)
{
    ChatModuleManager::SendToServerChat(*CustomParam::Of(static_cast<int>(CHATTYPE_SCENE), 0, text));
    input->SetText("");
}

void SceneChatUIPanel::RectractClick()
{
    RectTransform& list = *RectTransform::Of(&m_manifest.scrollview->Owner());
    const float x = IsRectract ? viewSize.x - RectractWidth : 0;
    list.SetAnchoredPosition({x, list.AnchoredPosition().y});
    SetSimage(m_manifest.rectract, IsRectract ? "Zubchat_arrow1" : "Zubchat_arrow");
    IsRectract = !IsRectract;
}

// The emoji goes out at once, after what was typed.
void SceneChatUIPanel::CloseFaceClick(Object& pressed)
{
    if (const std::optional<FaceCfg> face = m_faces.Pick(pressed))
        EndEditCallBack(m_manifest.input->GetText() + face->flag);
}

} // namespace client
