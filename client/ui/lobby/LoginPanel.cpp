/*
 * Shows the account form and the server list, and connects to the chosen server. Init loads the
 * table into serverKeys and serverList, and OnStart needs both to choose a server and fill the
 * rows, so Init has to run first. The choice is kept in servername, which ServerItemClick changes
 * and StartClick reads. StartClick stores the login, fills in User and connects, while
 * ShowLoginTra goes through the TapTap login and requires the agreement tick.
 */
#include "client/ui/lobby/LoginPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/ServerListCfg.h"
#include "client/config/UpdaterUtils.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/NetworkManager.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/ui/lobby/Logo.h"
#include "client/ui/lobby/NoticeBoard.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Secrets.h"
#include "engine/host/Settings.h"

namespace client {

namespace {

// Red, green and grey, deep enough to read on a white row.
const Color Hot(0.86F, 0.2F, 0.2F, 1);
const Color Fresh(0.16F, 0.62F, 0.3F, 1);
const Color Closed(0.5F, 0.5F, 0.5F, 1);

// The name under which the secret service keeps this game's secrets.
constexpr std::string_view Application = "hideseek";

} // namespace

void ServerItemCell::SetName(std::string_view name)
{
    SetText(Widgets().servername, name);
}

void ServerItemCell::SetServerState(std::string_view state, const Color& color)
{
    SetTextColor(Widgets().state, color);
    SetText(Widgets().state, state);
}

void ServerItemCell::SetIcon(std::string_view name)
{
    SetSimage(Widgets().icon, name);
}

void LoginPanel::Describe(TypeBuilder<LoginPanel>& type)
{
    HIDESEEK_HANDLERS(type, StartClick, ChangeClick, BackClick, ServerItemClick, ShowLoginTra, MVeskLoginTra,
                      AcceptClick, ShowUserAccept, ShowPrivacyPolicy, HideBigTra, CloseClick,
                      NoticeTButtonClick, BulletinBoardButtonClick);
}

// Drops the spaces and returns the last six characters of what is left: "ab cd efgh" gives
// "cdefgh". Shorter input comes back whole, because the min keeps the start from going below zero.
std::string LoginPanel::GetPassword(std::string_view device)
{
    std::string kept;
    for (const char c : device)
        if (c != ' ')
            kept += c;
    return kept.substr(kept.size() - std::min<std::size_t>(kept.size(), 6));
}

// The table holds the port as text. "7001" gives 7001, while "0", "70000" and anything that does
// not parse are logged and give nothing, so the caller must check before connecting.
std::optional<int> LoginPanel::ReadPort(std::string_view port)
{
    const std::optional<int> number = ParseNumber<int>(port);
    if (!number || *number <= 0 || *number > 65535) {
        Log::Error("the server's port is not a port: \"{}\"", port);
        return std::nullopt;
    }
    return number;
}

void LoginPanel::Init()
{
    SetActive(m_manifest.m_touristLog, true);
    SetActive(m_manifest.m_normalLog, false);
    SetActive(m_manifest.m_gooLog, false);
    SetActive(m_manifest.m_Vesklog, false);
    // The list starts empty and gets its handler here; OnStart gives it the real number of rows
    // once the selection is known.
    m_manifest.verticalScrollView->Resume(0);
    m_manifest.verticalScrollView->SetItemShowHandler(this, &LoginPanel::ServerListShow);
    serverLoader = ConfigManager::Get<ServerListCfgLoader>();
    if (serverLoader) {
        serverKeys = serverLoader->GetServerNames();
        serverList = serverLoader->GetServerList();
    }
    SetActive(m_manifest.bigtra, false);
    SetActive(m_manifest.accept, isAccept);
    SetActive(m_manifest.hint, false);
    SetText(m_manifest.m_Ver, "Ver " + UpdaterUtils::ApplicationVersion());
    SetActive(m_manifest.m_NoticeTButtonNo, true);
    SetActive(m_manifest.m_BulletinBoard, false);
}

void LoginPanel::OnStart()
{
    SetActive(m_manifest.logintTra, false);
    SetActive(m_manifest.serverlist, false);
    // A returning player finds the account form as it was at the last login, which "Last time" speaks of.
    ShowLoginInfo();
    // The saved server comes first, and the first one in the table is used when nothing is saved.
    // An empty table leaves the name empty, which SetServerName must cope with.
    if (Settings::Has(_servername)) {
        servername = Settings::GetString(_servername);
        Log::Info("_servername:  {}", servername);
    }
    if (servername.empty()) {
        if (serverKeys.empty())
            Log::Error("servercount====0");
        else
            servername = serverKeys.front();
    }
    SetServerName(servername);
    const auto found = std::ranges::find(serverKeys, servername);
    // The row that ServerListShow selects when it is drawn. A saved name that is no longer in the
    // table gives -1, which matches no row.
    startIndex = found == serverKeys.end() ? -1 : static_cast<int>(found - serverKeys.begin());

    // Looks only at the saved name, so a first-time player, who got the first server by default,
    // is not shown it as the last one used.
    if (const ServerListCfg* last = serverLoader && Settings::Has(_servername)
                                        ? serverLoader->GetConfig(Settings::GetString(_servername))
                                        : nullptr) {
        SetText(m_manifest.lastserver, last->sname);
        if (m_manifest.lastserver)
            SetActive(m_manifest.lastserver->Owner().Parent(), true);
    }
    // Must come after startIndex is set, since drawing the rows reads it.
    m_manifest.verticalScrollView->Resume(static_cast<int>(serverList.size()));

    // Read once into a local because the flag is cleared below, after the logo has been chosen by
    // it.
    const bool byDevice = GameParamManager::IsLoadingLanguage();
    SetSimage(m_manifest.m_LogImage, LogoName(byDevice));
    if (byDevice)
        GameParamManager::SetIsLoadingLanguage(false);
}

void LoginPanel::SetServerName(const std::string& name)
{
    const ServerListCfg* row = serverLoader ? serverLoader->GetConfig(name) : nullptr;
    // An unknown name changes nothing: User, the settings and the label keep the previous server.
    if (!row)
        return;
    // User keeps a pointer to the table's row, not a copy, so the loader has to outlive its use.
    User::Current().server = row;
    Settings::SetString("myIP", row->s_ip);
    Settings::SetString("myPort", row->s_port);
    if (m_manifest.state_img) {
        // The flags are tested in order, so a server marked both hot and new shows as hot.
        // ServerListShow uses the same order and must be changed along with this one.
        if (row->is_hot == "1")
            m_manifest.state_img->SetColor(Hot);
        else if (row->is_new == "1")
            m_manifest.state_img->SetColor(Fresh);
        else if (row->is_weihu == "1")
            m_manifest.state_img->SetColor(Closed);
    }
    SetLangUageText(m_manifest.serverName, row->sname);
}

void LoginPanel::ServerListShow(ServerItemCell& cell, int index)
{
    // Rows can be missing from the list as null pointers; such a cell is left as it is.
    if (index < 0 || index >= static_cast<int>(serverList.size()) || !serverList[index])
        return;
    const ServerListCfg& row = *serverList[index];
    // Selects the starting server's button, which is expected as the first child of the row.
    if (index == startIndex && cell.Owner().ChildCount() > 0)
        if (const Handle<TriggerListener> button = cell.Owner().Child(0).GetComponent<TriggerListener>())
            button->DoSelect();
    cell.SetName(row.sname);
    if (row.is_hot == "1")
        cell.SetServerState(GameItemUtil::Localize("hot"), Hot);
    else if (row.is_new == "1")
        cell.SetServerState(GameItemUtil::Localize("kongxian"), Fresh);
    else if (row.is_weihu == "1")
        cell.SetServerState(GameItemUtil::Localize("weihu"), Closed);
}

void LoginPanel::ServerItemClick(Object& pressed)
{
    // The click lands on the button, and the view knows only the row, hence the parent.
    const int index = m_manifest.verticalScrollView->GetIndex(pressed.Parent());
    if (index < 0 || index >= static_cast<int>(serverKeys.size()))
        return;
    // The index comes from rows drawn from serverList but is used on serverKeys, so the two must
    // keep the same order and length.
    servername = serverKeys[index];
    Log::Info("ServerItemClick {} {}", index, servername);
    SetServerName(servername);
    SetActive(m_manifest.serverlist, false);
}

void LoginPanel::ShowLoginTra()
{
    if (!isAccept) {
        // While m_hint holds a routine, further clicks do not start another.
        if (!m_hint)
            m_hint = StartRoutine(ShowHint());
        return;
    }
    TapTapManager::onLogin();
}

void LoginPanel::MVeskLoginTra()
{
    if (!isAccept && !m_hint)
        m_hint = StartRoutine(ShowHint());
}

Routine LoginPanel::ShowHint()
{
    SetActive(m_manifest.hint, true);
    co_await Seconds(2);
    SetActive(m_manifest.hint, false);
}

void LoginPanel::AcceptClick()
{
    isAccept = !isAccept;
    SetActive(m_manifest.accept, isAccept);
}

void LoginPanel::ShowDocument(std::string_view name)
{
    SetActive(m_manifest.bigtra, true);
    // Puts the scroll position back, so a document does not open where the previous one was left.
    if (m_manifest.scrollRect)
        m_manifest.scrollRect->SetNormalizedPosition(AxisY, 1);
    SetText(m_manifest.hinttext, NoticeBoard::GetDocumentInfo(name));
}

// The agreement tick does not hold this road up.
void LoginPanel::StartClick()
{
    username = m_manifest.username ? m_manifest.username->GetText() : "";
    password = m_manifest.password ? m_manifest.password->GetText() : "";
    // Both fields are required; nothing is stored or sent if either is empty.
    if (username.empty() || password.empty())
        return;
    const ServerListCfg* row = serverLoader ? serverLoader->GetConfig(servername) : nullptr;
    if (!row)
        return;
    // Stored before connecting, so the name and server are remembered even when the connection
    // fails.
    Settings::SetString(_userkey, username);
    Settings::SetString(_servername, servername);
    // Only the secret service keeps the password; without one it is not remembered.
    Secrets::Store(Application, _password, password);
    // The account form is no channel's, even after a store login in this run.
    PlatformManager::ClearChannel();
    User& user = User::Current();
    user.account = username;
    user.password = password;
    user.server = row;
    // A bad port stops only the connection; by now the settings and User already hold the new
    // login.
    if (const std::optional<int> port = ReadPort(row->s_port))
        Connect(row->s_ip, *port);
}

void LoginPanel::Connect(const std::string& ip, int port)
{
    NetworkManager::Connect(ip, port);
}

// Name and password come from different stores and are filled in separately, so the name can
// appear without a password. The keys must match those StartClick writes.
void LoginPanel::ShowLoginInfo()
{
    if (Settings::Has(_userkey) && m_manifest.username)
        m_manifest.username->SetText(Settings::GetString(_userkey));
    if (const std::optional<std::string> remembered = Secrets::Lookup(Application, _password);
        remembered && m_manifest.password)
        m_manifest.password->SetText(*remembered);
}

void LoginPanel::NoticeTButtonClick()
{
    // The text is in place before the board opens.
    SetText(m_manifest.m_BulletinBoardInfo, NoticeBoard::GetDocumentInfo(antiAddiction));
    NoticeBoard::Open(m_manifest.m_BulletinBoard);
    SetActive(m_manifest.m_NoticeTButtonNo, true);
}

void LoginPanel::BulletinBoardButtonClick()
{
    // Closing takes the mark beside the button as well as the board, so NoticeBoard handles both
    // together.
    NoticeBoard::Close(m_manifest.m_BulletinBoard, m_manifest.m_NoticeTButtonNo);
}

} // namespace client
