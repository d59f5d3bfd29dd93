#pragma once

#include "client/core/CustomParam.h"
#include "client/core/ManagerTemplate.h"
#include "client/net/Subscriber.h"
#include "client/ui/social/ChatData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace client {

class SensitiveCfgLoader;

// Decodes the chat lines that the server sends and keeps the newest of each conversation. It raises ChatData
// with [channel, speaker] after each line, and ChatDatasReady after the world's history.
class ChatModuleManager final : public ManagerTemplate<ChatModuleManager>, private Subscriber {
public:
    // The lines of one history.
    static constexpr int MAXCOUNT = 30;

    // None of these is ever null.
    static ChatHistory GetChatData(ClientChat_ChildMsg channel);
    // The whispers between that partner and the player's present role.
    static ChatHistory GetSecretChatData(const std::string& name);
    static ChatHistory GetSceneChatData() { return Self().m_sceneDatas; }
    // The lines of teams and of rooms.
    static ChatHistory GetTeamData() { return Self().m_teamDatas; }
    static ChatHistory GetCloneData() { return Self().m_cloneDatas; }
    static std::vector<std::string> GetAllSelfChatName();

    // These raise no event.
    static void AddChatData(ClientChat_ChildMsg channel, ChatData data);
    static void AddSecrectChatData(const std::string& name, ChatData data);
    static void AddSceneData(ChatData data);
    static void AddTeamData(ChatData data);
    static void AddCloneData(ChatData data);
    // Also shows the text as a toast, and raises SystemMessage.
    static void AddSystemMsg(std::string_view msg, ClientChat_ChildMsg position);

    static void ClearTeamData() { GetTeamData()->clear(); }
    static void ClearCloneData() { GetCloneData()->clear(); }
    // Drops the lists of GetChatData only. Whoever holds one keeps its lines.
    static void ClearAllChatDatas();
    // The same, and asks for the world's history.
    static void InitCheckChatDatas();
    // Takes note of the name by which the player's own lines are known.
    static void InitPlayerName();
    static bool ChatOnReady() { return Self().m_chatOnReady; }

    // The list is [channel, 0, text] and, for a whisper, the partner's name.
    static void SendToServerChat(const CustomParam& varlist);
    static void SendToServerChat(const CustomParam& /*varlist*/, ClientChat_ChildMsg /*channel*/) {}
    static void SendToServerCheckChat(ClientChat_ChildMsg channel);

    // Fills in the text and the voice fields from what a player sent. A link that cannot be made stays text.
    static void FormatSpecialChatdata(ChatData& data, std::string_view raw);
    // Turns the escapes between yen signs into links.
    static std::string FormatSpecial(std::string_view content);
    // Negative when a is the older.
    static int SortIntegratedData(const ChatData& a, const ChatData& b);

    static bool PaidChatStatus() { return Self().m_paidChatStatus; }
    static void SetPaidChatStatus(bool status) { Self().m_paidChatStatus = status; }
    static void OnServerChatCheck();
    static void OnServerClearChat();

private:
    static ChatHistory NewHistory() { return std::make_shared<std::vector<ChatData>>(); }

    void InitManager() override;
    void OnDestroyInstance() override { StopListening(); }

    void OnServerChat(CustomParam& args);
    void OnServerChatWorld(CustomParam& args);
    void OnServerChatExtand(CustomParam& args);
    void StartShowSysMsg() {}
    void ExitCallBack() { m_sceneDatas->clear(); }

    // From the speaker's name on, at the list's cursor.
    ChatData ReadLine(ClientChat_ChildMsg channel, CustomParam& args) const;
    static void Store(const ChatData& line);

    std::map<ClientChat_ChildMsg, ChatHistory> m_chatDatas;
    std::map<std::string, ChatHistory> m_secretDatas;
    ChatHistory m_sceneDatas = NewHistory();
    ChatHistory m_teamDatas = NewHistory();
    ChatHistory m_cloneDatas = NewHistory();
    std::optional<std::string> m_userName;
    Handle<SensitiveCfgLoader> m_sensitiveLoader;
    bool m_chatOnReady = false;
    bool m_paidChatStatus = false;
};

} // namespace client
