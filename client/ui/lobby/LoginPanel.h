/*
 * Declares the login screen: the widgets it binds, a row type for its server list, and the panel
 * that holds the server's name, the account fields and the login state. Handlers that do nothing
 * but show or hide a widget are defined inline, and the two document handlers share ShowDocument
 * and differ just in the name they pass. The server list and the login form are parts of this
 * panel that are switched on and off, not panels of their own.
 */
#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/text/TextInput.h"

#include <string>
#include <vector>

namespace client {

// Just pointers and handles to these two types appear below, so declaring them is enough and their
// header stays out of this one.
struct ServerListCfg;
class ServerListCfgLoader;

// A server as a plain record; the list's rows are what the panel reads.
struct ServerInfo {
    // Every field is text, the port and the flags included. Connect takes its port as an int, and
    // ReadPort turns text into one or returns null.
    std::string sid, sname, s_ip, s_port, idx, open_status, is_hot, is_new;
};

struct ServerItemCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, servername);
    HIDESEEK_WIDGET(Text, state);
};

// One row of the server list.
class ServerItemCell final : public Cell<ServerItemCellManifest> {
public:
    void SetName(std::string_view name);
    void SetServerState(std::string_view state, const Color& color);
    void SetIcon(std::string_view name);
};

struct LoginPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, serverName);
    HIDESEEK_WIDGET(TriggerListener, changeBtn);
    HIDESEEK_WIDGET(TriggerListener, startBtn);
    HIDESEEK_WIDGET(Transform, serverlist);
    HIDESEEK_WIDGET(LoopVerticalScrollView, verticalScrollView);
    HIDESEEK_WIDGET(TextInput, username);
    HIDESEEK_WIDGET(TextInput, password);
    HIDESEEK_WIDGET(TriggerListener, backBtn);
    HIDESEEK_WIDGET(Image, state_img);
    HIDESEEK_WIDGET(Text, lastserver);
    HIDESEEK_WIDGET(Transform, logintTra);
    HIDESEEK_WIDGET(Transform, accept);
    HIDESEEK_WIDGET(Transform, bigtra);
    HIDESEEK_WIDGET(Text, hinttext);
    HIDESEEK_WIDGET(Transform, hint);
    HIDESEEK_WIDGET(Text, m_Ver);
    HIDESEEK_WIDGET(SImage, m_LogImage);
    HIDESEEK_WIDGET(Transform, m_BulletinBoard);
    HIDESEEK_WIDGET(TriggerListener, m_BulletinBoardButton);
    HIDESEEK_WIDGET(TriggerListener, m_NoticeTButton);
    HIDESEEK_WIDGET(Text, m_BulletinBoardInfo);
    HIDESEEK_WIDGET(Transform, m_NoticeTButtonNo);
    HIDESEEK_WIDGET(Transform, m_touristLog);
    HIDESEEK_WIDGET(Transform, m_normalLog);
    HIDESEEK_WIDGET(Transform, m_gooLog);
    HIDESEEK_WIDGET(Transform, m_Vesklog);
    HIDESEEK_WIDGET(ScrollArea, scrollRect);
};

// The first screen: the server, the documents, and a login by store or by account form.
class LoginPanel final : public Panel<LoginPanelManifest> {
public:
    static constexpr std::string_view _servername = "server";
    static constexpr std::string_view _userkey = "username";
    static constexpr std::string_view _password = "password";
    // Document names; this one and the next are what ShowUserAccept and ShowPrivacyPolicy hand to
    // ShowDocument.
    static constexpr std::string_view useraccept = "user_accept_cfg";
    static constexpr std::string_view privacypolicy = "privacy_policy_cfg";
    static constexpr std::string_view antiAddiction = "anti_addiction_cfg";
    static constexpr int m_TolvarenPlatformIDPC = 1001;
    static constexpr int m_TolvarenPlatformIDAndroid = 1007;

    static void Describe(TypeBuilder<LoginPanel>& type);

    // The last six characters without blanks.
    static std::string GetPassword(std::string_view device);
    // Null for a port that is not a number, which is logged.
    static std::optional<int> ReadPort(std::string_view port);

private:
    void Init() override;
    void OnStart() override;
    void OnLateUpdate() override {}

    void SetServerName(const std::string& name);
    void ServerListShow(ServerItemCell& cell, int index);
    void Connect(const std::string& ip, int port);
    void ShowLoginInfo();
    Routine ShowHint();

    void StartClick();
    // Switches the list's object on and does nothing else; BackClick is its counterpart.
    void ChangeClick() { SetActive(m_manifest.serverlist, true); }
    void BackClick() { SetActive(m_manifest.serverlist, false); }
    // Takes the pressed object because the list has many rows, so the press itself has to tell
    // which one was meant.
    void ServerItemClick(Object& pressed);
    void ShowLoginTra();
    void MVeskLoginTra();
    void AcceptClick();
    void ShowUserAccept() { ShowDocument(useraccept); }
    void ShowPrivacyPolicy() { ShowDocument(privacypolicy); }
    void ShowDocument(std::string_view name);
    void HideBigTra() { SetActive(m_manifest.bigtra, false); }
    void CloseClick() { SetActive(m_manifest.logintTra, false); }
    void NoticeTButtonClick();
    void BulletinBoardButtonClick();

    std::string servername;
    std::string username;
    std::string password;
    Handle<ServerListCfgLoader> serverLoader;
    // Raw pointers: the vector does not own these records, so their owner has to outlive it.
    std::vector<const ServerListCfg*> serverList;
    std::vector<std::string> serverKeys;
    // Starts at -1, which is no position in a vector, so it must be set or checked before it
    // serves as an index.
    int startIndex = -1;
    // True from construction on, before AcceptClick has ever run.
    bool isAccept = true;
    RoutineHandle m_hint;
};

} // namespace client
