#pragma once

#include "client/net/KzNetObject.h"
#include "client/net/wire/MatchCommands.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/lobby/LobbyRows.h"
#include "client/ui/social/ChatData.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/ui/controls/Dropdown.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client {

class MapTextureCfgLoader;

// One member of a custom room.
struct RoomPlayerInfo {
    RoomPlayerInfo(std::int64_t rguid, std::string name, int level, int postType, int roleKey,
                   std::string hat)
        : RGuid(rguid), Name(std::move(name)), Level(level), PostType(postType), RoleKey(roleKey),
          hat(std::move(hat))
    {}

    std::int64_t RGuid = 0;
    std::string Name;
    int Level = 0;
    // 1 leads the room, 2 is a member.
    int PostType = 0;
    int RoleKey = 0;
    // The sprite of the head icon.
    std::string hat;
};

struct RoomReadyPlayerCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, prop);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Transform, kicktra);
    HIDESEEK_WIDGET(SImage, sex);
    HIDESEEK_WIDGET(Transform, leader);
};

// One member of the room's list, with a kick button that only the leader sees.
class RoomReadyPlayerCell final : public Cell<RoomReadyPlayerCellManifest> {
public:
    // The post is a language key.
    void SetPlayerInfo(const RoomPlayerInfo& info, bool isleader, std::string_view post);
    void Reset() override;
    // 0 for an empty cell.
    std::int64_t GetRguid() const { return playerInfo ? playerInfo->RGuid : 0; }

private:
    std::optional<RoomPlayerInfo> playerInfo;
};

class RoomFriendCell final : public FriendRow<RoomFriendCellManifest> {};

// One line of the room's chat.
class RoomChatPanelCell final : public ChatRow<RoomChatPanelCellManifest> {};

struct RoomReadyPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopVerticalScrollView, playerView);
    HIDESEEK_WIDGET(Text, playernum);
    HIDESEEK_WIDGET(Text, roomid);
    HIDESEEK_WIDGET(RectTransform, mapclone);
    HIDESEEK_WIDGET(RectTransform, maphigh);
    HIDESEEK_WIDGET(RectTransform, mapcontent);
    HIDESEEK_WIDGET(Text, mapnum);
    HIDESEEK_WIDGET(Transform, startbtn);
    HIDESEEK_WIDGET(ChatScrollView, chatview);
    HIDESEEK_WIDGET(ChatScrollView, teamview);
    HIDESEEK_WIDGET(Text, onlinenum);
    HIDESEEK_WIDGET(Transform, right);
    HIDESEEK_WIDGET(Transform, left);
    HIDESEEK_WIDGET(Text, goldcoin);
    HIDESEEK_WIDGET(Text, diamonds);
    HIDESEEK_WIDGET(Text, mapname);
    HIDESEEK_WIDGET(Text, inputtext);
    HIDESEEK_WIDGET(Dropdown, modeselect);
};

// The waiting room of a custom room: its members, the map and mode that the leader picks, friends to invite
// and the room's chat. The lobby opens it with the room's first reply; it closes when "RoomID" drops to 0.
class RoomReadyPanel final : public Panel<RoomReadyPanelManifest> {
public:
    static constexpr std::string_view friend_rec = "friend_rec";
    static constexpr std::string_view GoldCoin = "GoldCoin";
    static constexpr std::string_view Diamonds = "Diamonds";
    static constexpr std::string_view InviteRec = "InviteRec";
    static constexpr int MaxFriendNum = 100;

    static void Describe(TypeBuilder<RoomReadyPanel>& type);

    // For tests and the chat window: what the panel shows.
    bool IsLeader() const { return LocalIsLeader; }
    int MapIndex() const { return startIndex; }
    Client_Room_Mode Mode() const { return roomMode; }

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void ServerRoomMsgCallBack(CustomParam& args);
    void RefreshMembers(const CustomParam& args);
    void ChatReadyCallBack() { ShowWorldLine(); }
    void ChatDataCallBack(CustomParam& args);
    void ChatCallBack(CustomParam& args);
    void PropChangeCallBack(KzNetObject& player, std::string_view name, const Param& before,
                            const Param& value);
    void ModeSelectCallBack(int mode);
    void FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void InviteRecCallBack() {}

    void StartGame_Click();
    void ExitRoom_Click();
    void Close_CLick();
    void KickOut_Click(Object& pressed);
    void InviteFriend(Object& pressed);
    void Left_Click();
    void Right_Click();
    void OpenChatPanel();
    void OpenBuyDiamond();
    void EndEdit(const std::string& /*msg*/) {}
    // Nothing calls it: shows the picture of that map in mapclone.
    void SetMapInfo(int index);

    void SetMode(int mode);
    void ShowLeaderControls();
    void ShowPlayerNum();
    void ShowMoney();
    void ShowWorldLine();
    void ShowMap(int index);
    // One step of the carousel, forwards or back; the leader asks the server for the new map.
    bool StepMap(int direction);
    void MoveToScene(int sceneId);
    void SelectMap();
    int GetMapIndex(int sceneId) const;

    void ReadFriends();
    void SortFriends();
    void ShowOnlineNum();

    void PlayerItemShow(RoomReadyPlayerCell& cell, int index);
    void TeamItemShow(RoomFriendCell& cell, int index);
    void ChatItemShow(RoomChatPanelCell& cell, int index);

    // The strip of map pictures behind the carousel. Nothing fills mapRectList, so these move nothing.
    void InitParam();
    void CreatMapTexture();
    void SetMapTexture();
    void SetPosition(bool forward);

    std::vector<RoomPlayerInfo> playerList;
    int MaxNum = 40;
    std::int64_t RoomID = 0;
    int SceneID = 0;
    Client_Room_Mode roomMode = HIDING_CAT_MODE_TYPICAL;
    bool LocalIsLeader = false;

    Handle<MapTextureCfgLoader> maptextureCfgLoader;
    int maptexCount = 0;
    int startIndex = 0;

    int HalfIndex = 0;
    float X_offect = 0;
    float Y_offect = 0;
    Vec2 startSize{};
    Vec2 startPos{};
    std::vector<Handle<RectTransform>> mapRectList;

    std::vector<FreindInfo> friendList;
    ChatHistory chatList = std::make_shared<std::vector<ChatData>>();
    ChatHistory worldChatDataList;
    // Stands in the world line while nobody has spoken, as in the lobby.
    std::string startMsg;
    std::shared_ptr<KzNetObject> m_player;
    std::int64_t self_rguid = 0;
};

} // namespace client
