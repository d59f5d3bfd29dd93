#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/Panel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client {

// One row of the player's "AnswerRec".
struct InviteFriendInfo {
    static InviteFriendInfo Read(KzNetObject& player, int row);

    int invitetype = 0;
    int invitesubtype = 0;
    std::string name;
    std::int64_t targetrguid = 0;
    std::int64_t selfrguid = 0;
    int level = 0;
    int rolekey = 0;
    std::string icon;
    int power = 0;
    std::string labor;
    // Of the role key; 0 without a row.
    int sex = 0;
};

struct InviteFriendPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
};

// One invitation of the list.
class InviteFriendPanelCell final : public Cell<InviteFriendPanelCellManifest> {
public:
    void SetInfo(const InviteFriendInfo& info);
    void Reset() override;

private:
    InviteFriendInfo m_info;
};

struct InviteFriendPanelManifest : Manifest {
    HIDESEEK_WIDGET(ChatScrollView, scrollView);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, power);
    HIDESEEK_WIDGET(Text, tip);
    HIDESEEK_WIDGET(SImage, sex);
};

// The invitations into teams, rooms and clone queues that wait for an answer. It closes when none is left.
class InviteFriendPanel final : public Panel<InviteFriendPanelManifest> {
public:
    static constexpr std::string_view AnswerRec = "AnswerRec";

    static void Describe(TypeBuilder<InviteFriendPanel>& type);

    // The first invitation from that role, or -1.
    int GetIndex(std::int64_t rguid) const;

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void ReadAll();
    void InviteItemShow(InviteFriendPanelCell& cell, int index);
    void ShowInviteInfo(const InviteFriendInfo& info);
    void ShowListPane();
    void AnswerRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void Answer(bool accept);

    void TabClick(Object& pressed);
    void AcceptClick() { Answer(true); }
    void RefuseClick() { Answer(false); }
    void CloseClick();

    std::vector<InviteFriendInfo> inviteList;
    std::shared_ptr<KzNetObject> m_player;
    int m_selectIndex = 0;
};

} // namespace client
