#include "client/ui/lobby/ChatPanel.h"

#include "client/net/NetworkManager.h"
#include "engine/host/Input.h"
#include "engine/ui/input/KeyFocus.h"

#include <fmt/format.h>

namespace client {
namespace {

// The end of the output: its vertical scroll position counts from the bottom.
constexpr float End = 0;

} // namespace

void ChatPanel::Describe(TypeBuilder<ChatPanel>& type)
{
    HIDESEEK_HANDLERS(type, OnSend);
    AddHandler(type, "OnClose", &ChatPanel::CloseClick);
}

std::optional<std::string> ChatPanel::CommandOf(std::string_view line)
{
    if (line.find('@') != std::string_view::npos)
        return std::string(line.substr(1));
    if (line == "client")
        return std::nullopt;
    return std::string(line);
}

void ChatPanel::Init()
{
    height = m_manifest.content->PreferredHeight();
}

void ChatPanel::OnStart()
{
    FocusInput();
    m_manifest.m_scrollrect->SetNormalizedPosition(AxisY, End);
}

void ChatPanel::Register()
{
    Listen(SERVER_CUSTOMMSG_SYSINFO, {this, &ChatPanel::OnSysInfo});
    // While the input line has the keys, Return reaches the panel as the line's own submission.
    Listen(m_manifest.inputtext->Submitted(), {this, &ChatPanel::OnReturn});
}

void ChatPanel::FocusInput()
{
    KeyFocus::Set(Handle<Component>(m_manifest.inputtext.Get()));
}

void ChatPanel::Send()
{
    if (const std::optional<std::string> command = CommandOf(m_manifest.inputtext->GetText()))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GM, *command);
    m_manifest.inputtext->SetText("");
}

void ChatPanel::OnSend()
{
    Send();
}

void ChatPanel::CloseClick()
{
    PanelManager::ClosePanel("ChatPanel");
}

void ChatPanel::OnReturn()
{
    std::string entered = m_manifest.inputtext->GetText();
    Send();
    cacheGM.push_back(std::move(entered));
    if (cacheGM.size() > HistoryLimit)
        cacheGM.pop_front();
    cacheIndex = static_cast<int>(cacheGM.size());
    FocusInput();
}

void ChatPanel::OnUpdate()
{
    // Input sees Return only when the line lacks the focus, which the submission covers.
    if (Input::WentDown(Key::Enter))
        OnReturn();
    if (!islock && m_manifest.m_scrollrect->NormalizedPosition(AxisY) > 0.01f) {
        m_manifest.m_scrollrect->SetNormalizedPosition(AxisY, End);
        islock = true;
    }
}

// [id, kind, unread, the lines...]. The lines are the server's, whose markup is drawn.
void ChatPanel::OnSysInfo(CustomParam& args)
{
    if (args.GetInt(1) != ConsoleKind)
        return;
    std::string reply;
    for (int i = 3; i < args.Count(); ++i)
        reply += fmt::format("\n<color=green>{0}</color>", args.GetString(i));
    m_manifest.content->SetText(std::move(reply));
    islock = false;
}

} // namespace client
