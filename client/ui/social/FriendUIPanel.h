/*
 * Declares the friend list panel and the cell that paints one friend. The panel owns the rows in
 * friendList and hands them to pooled cells by index, and each cell keeps its own copy so that a
 * pressed button can be traced back to a friend. The two stored ids link a first step, a search
 * answer or a delete press, to the request sent later.
 */
#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/ui/text/TextInput.h"

#include <memory>
#include <vector>

namespace client {

struct FriendUIPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(SImage, sex);
};

// One friend of the list.
class FriendUIPanelCell final : public Cell<FriendUIPanelCellManifest> {
public:
    void SetInfo(const FreindInfo& info);
    // Separate from SetInfo, which leaves the state label alone, so a repaint needs both calls.
    void SetOnline(int state) { ShowFriendState(Widgets().state, state); }
    void Reset() override;
    std::string GetName() const;
    std::int64_t GetRguid() const { return m_info.rguid; }

private:
    FreindInfo m_info;
};

struct FriendUIPanelManifest : Manifest {
    HIDESEEK_WIDGET(ChatScrollView, scrollView);
    HIDESEEK_WIDGET(Transform, deletepanel);
    HIDESEEK_WIDGET(Text, deletename);
    HIDESEEK_WIDGET(TextInput, searchinput);
    HIDESEEK_WIDGET(Transform, searchtra);
    HIDESEEK_WIDGET(Transform, friendred);
};

// The friend list, with a search, the requests button and a card, a whisper and a deletion for each friend.
class FriendUIPanel final : public Panel<FriendUIPanelManifest> {
public:
    static void Describe(TypeBuilder<FriendUIPanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    // Called by the scroll view for a row to paint; an index outside friendList is ignored.
    void FriendInfoShow(FriendUIPanelCell& cell, int index);
    void FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void FriendRedCallBack(KzNetobjectRecordChangeTypes change, int row, int column,
                           std::span<const Param> old);
    void SearchCallBack(CustomParam& args);
    void ShowRed();

    void SearchFriend();
    void AddSearchFriend();
    void HideSearch() { SetActive(m_manifest.searchtra, false); }
    void CheckFriendInfo(Object& pressed);
    void SendMessageToFriend(Object& pressed);
    void DeleteFriend(Object& pressed);
    void DeleteSure();
    void DeleteCancel();
    void OpenApplyFriend();
    void CloseClick() { CloseSelf(); }

    // The order here is the order of the view's rows, so a change to one has to reach the other.
    std::vector<FreindInfo> friendList;
    std::shared_ptr<KzNetObject> m_player;
    // The friend awaiting confirmation; 0 when there is none.
    std::int64_t m_deleteRguid = 0;
    std::int64_t serchRguid = 0;
};

} // namespace client
