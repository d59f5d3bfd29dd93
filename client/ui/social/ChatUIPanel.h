#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/ui/framework/UIRichText.h"
#include "client/ui/social/ChatControl.h"
#include "client/ui/social/ChatData.h"
#include "client/ui/social/FacePicker.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/ui/text/TextInput.h"

#include <memory>
#include <string>
#include <vector>

namespace client {

// The tab shown, and the first opening argument.
enum class ChatType { None = 0, World = 1, Friend = 2, Team = 3, Room = 4, Clone = 5 };

struct ChatFriendCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, state);
};

// A friend of the whisper list.
class ChatFriendCell final : public Cell<ChatFriendCellManifest> {
public:
    void SetOnline(const FreindInfo& info, int type);
    std::string GetName() const { return m_info.name; }
    void Reset() override;

private:
    FreindInfo m_info;
};

struct ChatWorldItemCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, sex);
    HIDESEEK_WIDGET(UIRichText, msg);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, teamname);
};

// The speech bubble of one line.
class ChatWorldItemCell final : public Cell<ChatWorldItemCellManifest> {
public:
    void SetChatInfo(const ChatData& data);
    std::string GetName() const { return m_data.speakerName; }
    std::string GetTeamName() const { return m_data.guildName; }
    void Reset() override;

private:
    ChatData m_data;
};

// One line: it only carries its bubble, taken from the pool's child templates.
class ChatWorldCell final : public LoopViewPoolCell {};

struct ChatUIPanelManifest : Manifest {
    HIDESEEK_WIDGET(ChatControl, worldview);
    HIDESEEK_WIDGET(TriggerListener, worldlistener);
    HIDESEEK_WIDGET(TriggerListener, friendlistener);
    HIDESEEK_WIDGET(TriggerListener, teamlistener);
    HIDESEEK_WIDGET(TriggerListenerGroup, listenerGroup);
    HIDESEEK_WIDGET(Transform, worldtra);
    HIDESEEK_WIDGET(Transform, friendtra);
    HIDESEEK_WIDGET(TextInput, input);
    HIDESEEK_WIDGET(Transform, friendchat);
    HIDESEEK_WIDGET(ChatScrollView, friendview);
    HIDESEEK_WIDGET(ChatScrollView, friendchatview);
    HIDESEEK_WIDGET(TextInput, friendinput);
    HIDESEEK_WIDGET(Transform, friendbottom);
    HIDESEEK_WIDGET(LoopVerticalScrollView, faceview);
};

// The lobby's chat window: the world, the whispers with each friend, and the team, room or clone queue's
// chat, with an emoji picker.
class ChatUIPanel final : public Panel<ChatUIPanelManifest> {
public:
    static constexpr int MaxChatLength = 30;
    static constexpr std::string_view friend_rec = FreindInfo::friend_rec;

    static void Describe(TypeBuilder<ChatUIPanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void GetAllFriendInfo();
    void InitFriendChatInfo(const std::string& name);
    void HideOrShowFriendChat(bool show);
    void ShowTeamTab(bool show);
    // The whisper pane from its first line, or scrolled to its newest.
    void ShowConversation(bool toNewest);
    void SelectRow(LoopViewPoolCell& cell);

    void SelectWorldChat();
    void SelectFriendChat();
    void SelectTeamChat();
    void SendMsg();
    void SendMsgToFriend();
    void SelectFriend(Object& pressed);
    void FriendChatClick(Object& pressed);
    void CheckPlayerInfo(Object& pressed);
    void OpenFaceClick() { m_faces.Toggle(); }
    void CloseFaceClick(Object& pressed);
    void CloseClick() { CloseSelf(); }

    void FriendItemShow(ChatFriendCell& cell, int index);
    void WorldItemShow(ChatWorldCell& cell, int index);

    void ChatDataCallBack(CustomParam& args);
    void ChangeLangCallBack();
    // Refills the world pane from the world's history; no event calls it, since new lines arrive one by one.
    void ChatReadyCallBack();
    void FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void PropCallBack(KzNetObject& player, std::string_view name, const Param& before, const Param& value);
    void InputCallBack(const std::string& text) { LimitInput(m_manifest.input, text); }
    void FInputCallBack(const std::string& text) { LimitInput(m_manifest.friendinput, text); }
    static void LimitInput(const Handle<TextInput>& input, const std::string& text);

    ChatType m_type = ChatType::None;
    ChatHistory chatDataList = std::make_shared<std::vector<ChatData>>();
    std::vector<FreindInfo> friendList;
    std::shared_ptr<KzNetObject> m_player;
    std::string m_targetName;
    int m_selectIndex = 0;
    FacePicker m_faces;
    ChatType TeamChildType = ChatType::Room;
};

} // namespace client
