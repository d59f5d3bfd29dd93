/*
 * Declares the list of friend requests and the cell that shows one of them. Agreeing and refusing
 * share Answer and differ only in the message they pass; it goes from the pressed button to the
 * cell, from the cell to the name, and from the name to the role id.
 */
#pragma once

#include "client/net/KzNetObject.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/social/FreindInfo.h"

#include <memory>
#include <vector>

namespace client {

struct ApplyFriendCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, level);
};

// One friend request.
class ApplyFriendCell final : public Cell<ApplyFriendCellManifest> {
public:
    void SetInfo(const RequestFriendInfo& info);
    void Reset() override;
    const std::string& GetName() const { return m_info.name; }

private:
    // A copy, so that it does not depend on the panel's vector, whose elements may move when it
    // grows or shrinks.
    RequestFriendInfo m_info;
};

struct ApplyFriendPanelManifest : Manifest {
    HIDESEEK_WIDGET(ChatScrollView, scroolview);
};

// The friend requests that wait for an answer. It closes when the last one is gone.
class ApplyFriendPanel final : public Panel<ApplyFriendPanelManifest> {
public:
    static void Describe(TypeBuilder<ApplyFriendPanel>& type);

    // The role id of the first request of that name, or 0.
    std::int64_t GetRGuidByName(std::string_view name) const;

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void ApplyFriendShow(ApplyFriendCell& cell, int index);
    void ApplyFriendCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                             std::span<const Param> old);
    void Answer(Object& pressed, ClientFriend_ChildMsg answer);

    void AgreeApply(Object& pressed) { Answer(pressed, CLIENT_AGREE_FRIEND); }
    void RefuseApply(Object& pressed) { Answer(pressed, CLIENT_REFUSE_FRIEND); }
    void CloseClick() { CloseSelf(); }

    // Kept in the row order of the player's record, since the callbacks use a record row as an
    // index here.
    std::vector<RequestFriendInfo> requestFriendList;
    std::shared_ptr<KzNetObject> m_player;
    std::string m_selectName;
};

} // namespace client
