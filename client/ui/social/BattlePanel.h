/*
 * Shows a guild screen whose rows and dialogs are views of lists the server sends. Callbacks read
 * a message into guildList, playerList or applyList and then tell the matching scroll view its row
 * count; the view draws a row through an ItemShow method, which takes an index and fills a cell
 * from the list. A button goes the other way, from the pressed object to its row, then to an
 * index, then to a guid that SendGuild or the friend message carries. The lists must be filled
 * before a view is told their size, and the dialogs keep a guid rather than an index because a
 * list can be replaced while they are open.
 */
#pragma once

#include "client/net/KzNetObject.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/CustomToggle.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/ui/framework/UIRichText.h"
#include "client/ui/social/GuildInfo.h"
#include "engine/ui/text/TextInput.h"

#include <memory>
#include <vector>

namespace client {

struct BattleListItemCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, captainname);
    HIDESEEK_WIDGET(Text, weekly);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(Text, daily);
    HIDESEEK_WIDGET(Text, examine);
};

// One guild of the ranking or of a search.
class BattleListItemCell final : public Cell<BattleListItemCellManifest> {
public:
    // ListViewItemShow calls Reset, then this, then SetSelected, so a cell that showed another
    // guild before starts from its reset state.
    void SetInfo(const GuildInfo& info);
    void SetIcon(std::string_view icon) { SetSimage(Widgets().icon, icon); }
    void SetSelected(bool selected);
    void Reset() override;
};

struct BattlePlayerListItemCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, id);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, position);
    HIDESEEK_WIDGET(Text, daily);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(Text, weekly);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(SImage, sex);
    HIDESEEK_WIDGET(Transform, addfriend);
    HIDESEEK_WIDGET(Transform, delmember);
    HIDESEEK_WIDGET(Transform, changepos);
};

// One member of the own guild.
class BattlePlayerListItemCell final : public Cell<BattlePlayerListItemCellManifest> {
public:
    // The row's buttons follow the player's own position and whose row it is.
    void SetInfo(const GuildPlayerInfo& info, std::int64_t ownRguid, int ownPosition);
};

struct BattleApplyItemCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, id);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, viplevel);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, fightpower);
    HIDESEEK_WIDGET(SImage, sex);
};

// One applicant.
class BattleApplyItemCell final : public Cell<BattleApplyItemCellManifest> {
public:
    // Reached through ApplyViewItemShow, which has already checked the index against applyList.
    void SetInfo(const ApplyInfo& info);
};

struct BattleIconItemCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
};

// A guild icon to choose; the list of them is never filled.
class BattleIconItemCell final : public Cell<BattleIconItemCellManifest> {
public:
    void SetIcon(std::string_view icon) { SetSimage(Widgets().icon, icon); }
};

// Besides these widgets the panel reaches some children by path, such as "row/card/join" below
// listra or "bg/elite" below appoint. Renaming such an object breaks a lookup that this manifest
// does not list.
struct BattlePanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, diamond);
    HIDESEEK_WIDGET(Text, goldcoin);
    HIDESEEK_WIDGET(TextInput, battlename);
    HIDESEEK_WIDGET(TextInput, battledeclar);
    HIDESEEK_WIDGET(Text, richname);
    HIDESEEK_WIDGET(UIRichText, richdeclar);
    HIDESEEK_WIDGET(Transform, creattra);
    HIDESEEK_WIDGET(Transform, listra);
    HIDESEEK_WIDGET(Transform, infotra);
    // Grows as pages arrive, through AddNum, and is emptied with Resume(0). The member and
    // applicant views are instead given their full row count at once with Resume(count, 0).
    HIDESEEK_WIDGET(ChatScrollView, listview);
    HIDESEEK_WIDGET(SImage, creaticon);
    HIDESEEK_WIDGET(LoopVerticalScrollView, playerlistview);
    HIDESEEK_WIDGET(LoopVerticalScrollView, iconsview);
    HIDESEEK_WIDGET(Transform, lefttable);
    HIDESEEK_WIDGET(Transform, addnumtra);
    HIDESEEK_WIDGET(SImage, infotra_icon);
    HIDESEEK_WIDGET(Text, infotra_level);
    HIDESEEK_WIDGET(Text, infotra_name);
    HIDESEEK_WIDGET(UIRichText, infotra_notice);
    HIDESEEK_WIDGET(Text, playernum);
    HIDESEEK_WIDGET(TriggerListenerGroup, listengroup);
    HIDESEEK_WIDGET(TriggerListener, creat);
    HIDESEEK_WIDGET(TriggerListener, guildlist);
    HIDESEEK_WIDGET(TriggerListener, playerlist);
    // The listtra widgets describe the selected guild. ShowGuildDetails writes them and
    // ClearSidePane empties them, so a widget added to one belongs in the other too.
    HIDESEEK_WIDGET(UIRichText, listtra_notice);
    HIDESEEK_WIDGET(Transform, listtra_grade);
    HIDESEEK_WIDGET(Text, listtra_goldadd);
    HIDESEEK_WIDGET(Text, listtra_expadd);
    HIDESEEK_WIDGET(Text, listtra_level);
    HIDESEEK_WIDGET(TriggerListenerGroup, listgroup);
    HIDESEEK_WIDGET(Transform, appoint);
    HIDESEEK_WIDGET(Transform, bottom);
    HIDESEEK_WIDGET(TriggerListenerGroup, appointgroup);
    // The row the appoint dialog selects when the member's position matches none of the dialog's
    // rows.
    HIDESEEK_WIDGET(TriggerListener, appointlistener);
    HIDESEEK_WIDGET(Transform, changenameicon);
    HIDESEEK_WIDGET(Transform, changenametra);
    HIDESEEK_WIDGET(TextInput, changenameinput);
    HIDESEEK_WIDGET(Transform, signtra);
    HIDESEEK_WIDGET(Image, signicontra);
    HIDESEEK_WIDGET(Text, goldcoinadd);
    HIDESEEK_WIDGET(Text, expadd);
    HIDESEEK_WIDGET(Transform, kickouttra);
    HIDESEEK_WIDGET(Transform, dilationtra);
    HIDESEEK_WIDGET(Transform, changedeclrationIcon);
    HIDESEEK_WIDGET(Transform, changedeclrationTra);
    HIDESEEK_WIDGET(TextInput, changedeclrationInput);
    HIDESEEK_WIDGET(TextInput, searchInput);
    HIDESEEK_WIDGET(Transform, starsTra);
    HIDESEEK_WIDGET(Transform, applytra);
    HIDESEEK_WIDGET(LoopVerticalScrollView, applyview);
    HIDESEEK_WIDGET(CustomToggle, examinetoggle);
    HIDESEEK_WIDGET(Transform, exithinttra);
};

// The guild screen: founding and the ranking without a guild, the own guild with its members, applications
// and the controls of the player's position in one. Every change comes from the server.
class BattlePanel final : public Panel<BattlePanelManifest> {
public:
    // Decides whether scrolling fetches more: RequestListInfo sends a request for GuildRankList
    // and nothing for GuildSearch.
    enum class RefreshType { GuildSearch, GuildRankList };
    enum class ExitType { ExitGuild, DisbandGuild };

    // The first page of the ranking, both ends included: 0 to 9 is ten rows, the same size as
    // requestNum, so later pages follow on without a gap.
    static constexpr int startIndex = 0;
    static constexpr int endIndex = 9;
    static constexpr int requestNum = 10;
    // Seconds during which going back to the guild list keeps the rows already there instead of
    // asking again.
    static constexpr float CHECK_CLICK_TIME = 3.0F;

    static void Describe(TypeBuilder<BattlePanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    // Fetches the next page of the ranking once the list is scrolled to its bottom.
    void OnUpdate() override;

    // The pages, and what the player's position lets them do.
    void ShowNoGuild();
    void ShowMember();
    void SetPositionControls(int position);
    void ShowSignIcon();
    void SelectTab(const Handle<TriggerListener>& tab);
    // Takes its targets as parameters, so it is not tied to one page; ShowGuildDetails passes the
    // side pane's stars and bonus texts with the guild's weekly value.
    void ShowBand(Target stars, Target gold, Target exp, int weekly);

    void PlayerPropCallBack(std::string_view name, const Param& old, const Param& now);
    void GuildServerCallBack(CustomParam& args);
    void CreatSuccessCallBack(CustomParam& args);
    // Appends to guildList, whereas the member and applicant callbacks replace their lists.
    void HandleRankListCallBack(CustomParam& args);
    void HandleMemberCallBack(CustomParam& args);
    void ApplyCallBack(CustomParam& args);

    // Guild list, search and founding.
    void ClearList(RefreshType type);
    Target SidePaneName() const;
    void ClearSidePane();
    void ShowGuildDetails(const GuildInfo& info);
    // Both ends are included. It does not touch IsRequest; the caller raises that flag.
    void RequestListInfo(int front, int end);
    void ListViewItemShow(BattleListItemCell& cell, int index);
    void OpenGuildListClick();
    void ClickGuildList(Object& pressed);
    void ApplyJoinClick();
    void SearchBattleClick();
    void SearchValueCallBack(const std::string& text);
    void NameChangeCallBack(const std::string& text);
    void DeclartionChangeCallBack(const std::string& text);
    void CreatBattleClick();

    // Members, positions and applications.
    void PlayerListViewItemShow(BattlePlayerListItemCell& cell, int index);
    void ApplyViewItemShow(BattleApplyItemCell& cell, int index);
    void IconViewItemShow(BattleIconItemCell& cell, int index);
    // The member whose row holds the button, or null.
    const GuildPlayerInfo* MemberOf(Object& pressed);
    // The applicant whose row holds the button, or null. The pointer leads into applyList and is
    // good only until ApplyCallBack refills it.
    const ApplyInfo* ApplicantOf(Object& pressed);
    void AddFriend(Object& pressed);
    void MemberAppoint(Object& pressed);
    void AppointSelectClick(Object& pressed);
    void SureSelectPostClick();
    void ShowKickOutHint(Object& pressed);
    void KickOut();
    // Only asks. The page itself is turned on in ApplyCallBack, once the applicants have been
    // read.
    void ApplyClick() { SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_CANDIDATE); }
    void AgreeApplyClick(Object& pressed);
    void DisagreeApplyClick(Object& pressed);
    // Carries no guids, so it does not depend on which applicants this client has listed;
    // applyList stays as it is until the next ApplyCallBack.
    void AgreeAlLClick() { SendGuild(SUB_CUSTOMMSG_REQUEST_ACCEPT_ALL_GUILD_MEMBER); }
    void RejectAlLClick() { SendGuild(SUB_CUSTOMMSG_REQUEST_REJECT_ALL_GUILD_MEMBER); }

    // The own guild.
    void OpenCreatTraClick();
    void OpenPlayerListClick();
    void SignClick();
    void SendSign();
    void OpenDeclationClick() { SetActive(m_manifest.changedeclrationTra, true); }
    void ChangeDeclationClick();
    void OpenChangeNameClick() { SetActive(m_manifest.changenametra, true); }
    void SendChangeNameMsg();
    void ExitBattleClick();
    void DissloveBattleClick();
    void ExitSureClick();
    void ShowDilationHint();
    void DilationClick();
    void ExamineValueCallBack(bool isOn);
    void ShowExamine(bool isOn);
    void CloseClick() { PanelManager::ClosePanel("BattlePanel"); }

    // Puts the subcommand as an int in front of the arguments, which follow in the order given: a
    // rank list request with 10 and 19 sends the guild message, the subcommand's number, 10 and
    // 19. Order and types are part of the protocol, so an argument must not be swapped or change
    // its type unnoticed.
    template <class... Args>
    static void SendGuild(ClientGuildChildMsg sub, const Args&... args)
    {
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(sub), args...);
    }

    // May be null: OpenGuildListClick then treats the player as having no guild, and
    // PlayerListViewItemShow draws nothing.
    std::shared_ptr<KzNetObject> m_player;
    GuildNeedInfo needInfo;
    // Looked up by the own guild's level for the member limits in the appoint dialog.
    std::vector<GuildLevelInfo> guildLevelInfoList;
    std::vector<GuildActiveInfo> guildActiveList;
    // Row index equals position in this vector. HandleRankListCallBack keeps guildrguid unique in
    // it.
    std::vector<GuildInfo> guildList;
    std::vector<GuildPlayerInfo> playerList;
    std::vector<std::string> iconList;
    std::vector<ApplyInfo> applyList;
    RefreshType refreshType = RefreshType::GuildRankList;
    ExitType exitType = ExitType::ExitGuild;
    // Raised when OnUpdate asks for a page and lowered by the reply or by ClearList; without it
    // the same page would be asked for on every frame spent at the bottom.
    bool IsRequest = false;
    // How many guilds the server says there are, not how many are loaded. Zero means no reply yet
    // or no guilds, and stops paging.
    int MaxNum = 0;
    // Index into guildList of the guild that the side pane shows and that a join request names. It
    // can lie outside an empty list, so it is checked before use.
    int Cur_SelectIndex = 0;
    // Index of the member last found by MemberOf. It goes stale when playerList is replaced, which
    // is why appointing and kicking use the guids below.
    int Cur_PlayerIndex = 0;
    // The position that confirming the appoint dialog will send; set afresh whenever the dialog
    // opens for a member.
    GuildType Cur_SelectPos = guild_pos_leader;
    // These four counts are taken from playerList as it is read, and the appoint dialog shows them
    // against the limits.
    int Cur_Captain_Number = 0;
    int Cur_Vice_Captain_Number = 0;
    int Cur_Elite_Number = 0;
    int Cur_Member_Number = 0;
    GuildInfo selfGuildInfo;
    // The member that the open appoint or remove dialog is about: the list may be replaced under it.
    std::int64_t m_appointRguid = 0;
    // Zero means that no removal is pending, as with m_appointRguid for appointments.
    std::int64_t m_kickRguid = 0;
    // Set while the toggle is moved to the server's word, which is not the player's.
    bool m_settingExamine = false;

    // When the ranking was last asked for, in seconds of the application's run, shared by every instance.
    static inline double checkClickTime = 0;
};

} // namespace client
