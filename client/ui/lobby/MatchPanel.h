#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/lobby/LobbyRows.h"
#include "client/ui/social/ChatData.h"
#include "client/ui/social/FreindInfo.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace client {

// One member of the strip.
struct TeamInfo {
    std::string headicon;
    // 1 the leader, 2 a member.
    int type = 0;
    std::string name;
    int level = 0;
    std::int64_t rguid = 0;
};

struct MatchPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Transform, closetra);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Transform, host);
};

// One place of the strip, taken by a member or empty.
class MatchPanelCell final : public Cell<MatchPanelCellManifest> {
public:
    void ShowInfo(const TeamInfo& info, bool isowner);
    void ShowNullInfo();
    void Reset() override;
    const std::optional<TeamInfo>& GetInfo() const { return m_info; }

private:
    std::optional<TeamInfo> m_info;
};

// A friend's row: it only carries its FriendCell.
class MatchCell final : public LoopViewPoolCell {};

// A friend, with the button that invites it into the queue.
class FriendCell final : public FriendRow<FriendCellManifest> {
public:
    using FriendRow::SetOnline;
    void SetOnline(std::string_view state);
};

// A chat line's row: it only carries its MatchChatItemCell.
class MatchChatCell final : public LoopViewPoolCell {
public:
    ChatData m_data;
};

class MatchChatItemCell final : public ChatRow<MatchChatItemCellManifest> {};

struct MatchPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopHorizontalScrollView, teamscrollview);
    HIDESEEK_WIDGET(ChatScrollView, chatView);
    HIDESEEK_WIDGET(ChatScrollView, teamview);
    HIDESEEK_WIDGET(Text, onlinenum);
    HIDESEEK_WIDGET(Transform, startbtn);
    HIDESEEK_WIDGET(Text, goldcoin);
    HIDESEEK_WIDGET(Text, diamonds);
    HIDESEEK_WIDGET(Text, inputtext);
    HIDESEEK_WIDGET(Text, title);
};

// The team waiting before it is matched, in the classic team queue or the clone queue: the members, the
// friends to invite, the team's chat and the newest world line. The leader starts and kicks.
class MatchPanel final : public Panel<MatchPanelManifest> {
public:
    enum class EnterType { Team = 0, Clone = 1 };

    static constexpr std::string_view friend_rec = FreindInfo::friend_rec;
    static constexpr std::string_view InviteRec = "InviteRec";
    static constexpr std::string_view GoldCoin = "GoldCoin";
    static constexpr std::string_view Diamonds = "Diamonds";
    static constexpr int MaxFriendNum = 100;
    // The strip after a member refresh.
    static constexpr int RefreshSlots = 3;

    static void Describe(TypeBuilder<MatchPanel>& type);

    // Online first, then in a team, then in a match, then everyone else.
    static int FriendRank(int state);
    // The members of a member refresh, or of the longer opening list: groups of six from that argument on.
    static std::vector<TeamInfo> ReadMembers(const CustomParam& args, int first);

    EnterType GetEnterType() const { return enterType; }

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void TeamInfoCallBack(CustomParam& args);
    void CloneCallBack(CustomParam& args);
    void MemberRefresh(const CustomParam& args);
    void ChatInfoCallBack(CustomParam& args);
    void InviteRecCallBack() {}
    void FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void PropCallBack(KzNetObject& player, std::string_view name, const Param& before, const Param& value);

    void ReadFriends();
    void ShowOnlineNum();
    void SortFriends();
    void ShowMoney();
    void ShowStart();

    void TeamInfoShow(MatchPanelCell& cell, int index);
    void TeamItemShow(MatchCell& cell, int index);
    void ChatInfoShow(MatchChatCell& cell, int index);

    void StartMatch();
    void ExitTeamClick();
    void CloseClick();
    void KickOutClick(Object& pressed);
    void InviteFriend(Object& pressed);
    void OpenChatUIPanel();
    void OpenBuyDiamond();

    // Dormant: nothing calls these.
    void MatchCallBack(const CustomParam& varlist);
    void ChatReadyCallBack() { SetNewMsg(); }
    void ChatDataCallBack() { SetNewMsg(); }
    void SetNewMsg();

    CLIENT_CUSTOM_MESSAGE_ENUM Message() const;

    std::vector<TeamInfo> teamlist;
    bool LocalIsOwner = false;
    ChatHistory ChatList = std::make_shared<std::vector<ChatData>>();
    ChatHistory worldChatDataList;
    std::vector<FreindInfo> friendList;
    std::shared_ptr<KzNetObject> m_player;
    std::int64_t self_rguid = 0;
    // Stands in the world line while nobody has spoken, as in the lobby.
    std::string startMsg;
    EnterType enterType = EnterType::Team;
};

} // namespace client
