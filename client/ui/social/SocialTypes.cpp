/*
 * Makes the social panels, their list cells and two input and chat components known to the type
 * registry. One call to RegisterSocialTypes adds them all, each under a string equal to its class
 * name and together with a base type.
 */
#include "client/ui/social/SocialTypes.h"

#include "client/ui/social/ApplyFriendPanel.h"
#include "client/ui/social/BattlePanel.h"
#include "client/ui/social/ChatControl.h"
#include "client/ui/social/ChatUIPanel.h"
#include "client/ui/social/FriendInfoPanel.h"
#include "client/ui/social/FriendUIPanel.h"
#include "client/ui/social/InviteFriendPanel.h"
#include "client/ui/social/MessagePanel.h"
#include "client/ui/social/ReportChatPanel.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterSocialTypes(TypeRegistry& types)
{
    // The second argument need not be the direct base: InviteFriendPanelCell derives from
    // Cell<InviteFriendPanelCellManifest> but is entered with LoopViewPoolCell, and MessagePanel
    // derives from Panel<MessagePanelManifest> but is entered with UIBase. A new cell or panel
    // follows the same pattern.
    types.Add<ApplyFriendCell, LoopViewPoolCell>("ApplyFriendCell");
    types.Add<ApplyFriendPanel, UIBase>("ApplyFriendPanel");
    types.Add<BattleApplyItemCell, LoopViewPoolCell>("BattleApplyItemCell");
    types.Add<BattleIconItemCell, LoopViewPoolCell>("BattleIconItemCell");
    types.Add<BattleListItemCell, LoopViewPoolCell>("BattleListItemCell");
    types.Add<BattlePanel, UIBase>("BattlePanel");
    types.Add<BattlePlayerListItemCell, LoopViewPoolCell>("BattlePlayerListItemCell");
    types.Add<ChatControl, ScrollArea>("ChatControl");
    types.Add<ChatFriendCell, LoopViewPoolCell>("ChatFriendCell");
    types.Add<ChatUIPanel, UIBase>("ChatUIPanel");
    types.Add<ChatWorldCell, LoopViewPoolCell>("ChatWorldCell");
    types.Add<ChatWorldItemCell, LoopViewPoolCell>("ChatWorldItemCell");
    types.Add<FaceCell, LoopViewPoolCell>("FaceCell");
    types.Add<FaceInputView, Component>("FaceInputView");
    types.Add<FriendInfoPanel, UIBase>("FriendInfoPanel");
    types.Add<FriendUIPanel, UIBase>("FriendUIPanel");
    types.Add<FriendUIPanelCell, LoopViewPoolCell>("FriendUIPanelCell");
    types.Add<InviteFriendPanel, UIBase>("InviteFriendPanel");
    types.Add<InviteFriendPanelCell, LoopViewPoolCell>("InviteFriendPanelCell");
    types.Add<MessageItemCell, LoopViewPoolCell>("MessageItemCell");
    types.Add<MessagePanel, UIBase>("MessagePanel");
    types.Add<MessageStageCell, LoopViewPoolCell>("MessageStageCell");
    // ReportChatPanel passes this same string to PanelManager::ClosePanel, so a rename has to
    // cover both places.
    types.Add<ReportChatPanel, UIBase>("ReportChatPanel");
}

} // namespace client
