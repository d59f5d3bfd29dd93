/*
 * Drives the guild screen, for a player who has a guild and for one who has none. OnStart and the
 * GuildGuid property choose between ShowMember and ShowNoGuild, and the button handlers open
 * popups or send requests. The answers come back through GuildServerCallBack, which sorts them by
 * sub-message, keeps the player's own guild in selfGuildInfo and updates the widgets concerned.
 * The documents read in Init supply the costs, levels and activity bands for the texts.
 */
#include "client/ui/social/BattlePanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/FormulaParserManager.h"
#include "client/config/RoleTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/Xml.h"
#include "engine/ui/text/Markup.h"

#include <cmath>

namespace client {
namespace {

const Color SignedIn(0.5F, 0.5F, 0.5F, 1);
const Color ToSign(0.11F, 0.73F, 0, 1);

// A text of the system's own, in the player's language, then its arguments.
std::string Own(std::string_view source, const GameItemUtil::Arguments& args = {})
{
    return GameItemUtil::FormatStringByLanguage(GameItemUtil::Translate(source), args);
}

// Both stages: the pack alone would leave every language with the Chinese source text.
std::string PositionText(int position)
{
    return GameItemUtil::Localize(fmt::format("faction_position_{}", position));
}

// The first `count` children shown, the rest hidden.
void ShowFirst(Target parent, int count)
{
    if (!parent)
        return;
    // With a count of 3, children 0 to 2 are shown. A count of 0 hides them all, and one beyond
    // the number of children shows them all.
    for (int i = 0; i < parent->ChildCount(); ++i)
        parent->Child(i).SetActive(i < count);
}

} // namespace

void BattleListItemCell::SetInfo(const GuildInfo& info)
{
    // Escaped so that markup characters in a name appear as text and do not format the label.
    SetText(Widgets().name, EscapeMarkup(info.guildname));
    SetText(Widgets().captainname, EscapeMarkup(info.captainname));
    SetText(Widgets().daily, info.daily);
    SetText(Widgets().weekly, info.weekly);
    SetText(Widgets().num, fmt::format("{}/{}", info.cur_num, info.max_num));
    SetText(Widgets().examine, Own(info.is_join_direct == 1 ? "是" : "否"));
}

void BattleListItemCell::SetSelected(bool selected)
{
    SetActive({Owner(), "bg/select"}, selected);
}

void BattleListItemCell::Reset()
{
    LoopViewPoolCell::Reset();
    // The selection mark belongs to a row, not to the cell, so it must not carry over to the next
    // guild shown here.
    SetSelected(false);
}

void BattlePlayerListItemCell::SetInfo(const GuildPlayerInfo& info, std::int64_t ownRguid, int ownPosition)
{
    SetText(Widgets().id, ShownId(info.rguid));
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetSimage(Widgets().icon, info.icon);
    SetText(Widgets().daily, info.daily);
    SetText(Widgets().weekly, info.weekly);
    SetText(Widgets().level, "Lv." + std::to_string(info.level));
    ShowFriendState(Widgets().state, info.online);
    SetSimage(Widgets().sex, RoleKeyCfgLoader::SexSpriteOf(info.role_key));
    SetText(Widgets().position, PositionText(info.position));
    const bool self = info.rguid == ownRguid;
    // Decides who may remove this member or change the position. A leader may do so with anyone
    // else, and an aide with anyone else but the leader, which includes another aide. Other
    // positions get neither button, and nobody gets them on their own row.
    const bool rules = !self && (ownPosition == static_cast<int>(guild_pos_leader) ||
                                 (ownPosition == static_cast<int>(guild_pos_aide) &&
                                  info.position != static_cast<int>(guild_pos_leader)));
    SetActive(Widgets().addfriend, !self);
    SetActive(Widgets().delmember, rules);
    SetActive(Widgets().changepos, rules);
}

void BattleApplyItemCell::SetInfo(const ApplyInfo& info)
{
    SetText(Widgets().id, ShownId(info.rguid));
    SetSimage(Widgets().icon, info.icon);
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetText(Widgets().viplevel, info.viplevel);
    SetText(Widgets().fightpower, info.fightpower);
    SetText(Widgets().level, "Lv." + std::to_string(info.level));
    SetSimage(Widgets().sex, RoleKeyCfgLoader::SexSpriteOf(info.rolekey));
}

void BattlePanel::Describe(TypeBuilder<BattlePanel>& type)
{
    HIDESEEK_HANDLERS(type, OpenCreatTraClick, OpenPlayerListClick, SignClick, SendSign, OpenDeclationClick,
                      ChangeDeclationClick, OpenChangeNameClick, SendChangeNameMsg, ExitBattleClick,
                      DissloveBattleClick, ExitSureClick, ShowDilationHint, DilationClick, CloseClick,
                      OpenGuildListClick, ClickGuildList, ApplyJoinClick, SearchBattleClick, CreatBattleClick,
                      AddFriend, MemberAppoint, AppointSelectClick, SureSelectPostClick, ShowKickOutHint,
                      KickOut, ApplyClick, AgreeApplyClick, DisagreeApplyClick, AgreeAlLClick,
                      RejectAlLClick);
}

void BattlePanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    // A document that is missing leaves its data as it was; without guild_config the cost label is
    // not written either.
    if (const std::optional<XmlNode> document = ConfigManager::GetDocument("guild_config")) {
        needInfo = GuildDocuments::ReadNeed(*document);
        SetText({m_manifest.creattra, "cost/num"}, needInfo.NeedCapital);
    }
    if (const std::optional<XmlNode> document = ConfigManager::GetDocument("guild_level_config"))
        guildLevelInfoList = GuildDocuments::ReadLevels(*document);
    if (const std::optional<XmlNode> document = ConfigManager::GetDocument("guild_active_config"))
        guildActiveList = GuildDocuments::ReadActive(*document);
    // The four views start without rows, and their handlers are in place before the first rows are
    // asked for.
    m_manifest.listview->Resume(0);
    m_manifest.listview->SetItemShowHandler(this, &BattlePanel::ListViewItemShow);
    m_manifest.playerlistview->Resume(0);
    m_manifest.playerlistview->SetItemShowHandler(this, &BattlePanel::PlayerListViewItemShow);
    m_manifest.iconsview->Resume(0);
    m_manifest.iconsview->SetItemShowHandler(this, &BattlePanel::IconViewItemShow);
    m_manifest.applyview->Resume(0);
    m_manifest.applyview->SetItemShowHandler(this, &BattlePanel::ApplyViewItemShow);
}

void BattlePanel::OnStart()
{
    // Fetched again rather than kept from Init, so that the panel starts with the current player
    // object.
    m_player = KzNetObjectManager::MainPlayer();
    if (!m_player)
        return;
    SetText(m_manifest.diamond, m_player->GetPropInt("Diamonds"));
    SetText(m_manifest.goldcoin, m_player->GetPropInt("GoldCoin"));
    // A guild id of 0 or less counts as having no guild.
    if (m_player->GetPropLong("GuildGuid") <= 0) {
        ShowNoGuild();
    } else {
        ShowMember();
        SetActive(m_manifest.listra, false);
        const std::int64_t guild = m_player->GetPropLong("GuildGuid");
        const std::int64_t self = m_player->GetPropLong("RGuid");
        // ShowMember only arranges the widgets; the guild's data, the members and the number of
        // applicants come with the answers to these three requests.
        SendGuild(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO, guild, self);
        SendGuild(SUB_CUSTOMMSG_REQUEST_MEMBER_LIST);
        SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_CANDIDATE_NUM);
    }
    ShowSignIcon();
}

void BattlePanel::Register()
{
    ListenToProperties(m_player, {this, &BattlePanel::PlayerPropCallBack});
    Listen(m_manifest.battlename->ValueChanged(), {this, &BattlePanel::NameChangeCallBack});
    Listen(m_manifest.battledeclar->ValueChanged(), {this, &BattlePanel::DeclartionChangeCallBack});
    Listen(m_manifest.searchInput->ValueChanged(), {this, &BattlePanel::SearchValueCallBack});
    Listen(m_manifest.examinetoggle->ValueChanged(), {this, &BattlePanel::ExamineValueCallBack});
    Listen(SERVER_CUSTOMMSG_GUILD, {this, &BattlePanel::GuildServerCallBack});
}

// Tells the group first, if there is one, and then selects the tab itself. An empty handle changes
// nothing.
void BattlePanel::SelectTab(const Handle<TriggerListener>& tab)
{
    if (!tab)
        return;
    if (m_manifest.listengroup)
        m_manifest.listengroup->SelectTrigger(*tab);
    tab->DoSelect();
}

// The counterpart of ShowMember. The player can go from one to the other while the panel exists,
// so whatever one of them switches on, the other has to switch off.
void BattlePanel::ShowNoGuild()
{
    SetActive({m_manifest.lefttable, "mybattle"}, false);
    SetActive({m_manifest.lefttable, "creat"}, true);
    SelectTab(m_manifest.creat);
    SetActive(m_manifest.creattra, true);
    SetActive(m_manifest.infotra, false);
    SetActive(m_manifest.listra, false);
}

void BattlePanel::ShowMember()
{
    SetActive({m_manifest.lefttable, "creat"}, false);
    SetActive({m_manifest.lefttable, "mybattle"}, true);
    SelectTab(m_manifest.playerlist);
    SetActive(m_manifest.infotra, true);
    SetActive(m_manifest.creattra, false);
    SetActive(m_manifest.listra, false);
    SetPositionControls(m_player ? m_player->GetPropInt("GuildPosition") : 0);
}

// Sets the controls by rank: disbanding and the joining toggle are for the leader, widening and
// the edit icons for leader and aide, and the applications for the elite as well. Each control is
// set on or off, not just switched on, so that a demotion takes away what the old position had.
void BattlePanel::SetPositionControls(int position)
{
    const bool leader = position == static_cast<int>(guild_pos_leader);
    const bool aide = position == static_cast<int>(guild_pos_aide);
    const bool elite = position == static_cast<int>(guild_pos_elite);
    SetActive({m_manifest.bottom, "apply"}, leader || aide || elite);
    SetActive({m_manifest.bottom, "disslove"}, leader);
    SetActive(m_manifest.examinetoggle, leader);
    // The toggle's label goes with it, and widening, which spends the guild's diamonds, with the notice.
    if (m_manifest.examinetoggle)
        SetActive(m_manifest.examinetoggle->Owner().Parent(), leader);
    SetActive({m_manifest.bottom, "widen"}, leader || aide);
    SetActive(m_manifest.changedeclrationIcon, leader || aide);
    SetActive(m_manifest.changenameicon, leader || aide);
}

void BattlePanel::ShowSignIcon()
{
    if (!m_manifest.signicontra || !m_player)
        return;
    const bool signedIn = m_player->GetPropInt("GuildSignIn") > 0;
    m_manifest.signicontra->SetColor(signedIn ? SignedIn : ToSign);
    // A signed-in player's click would do nothing, so the button says so.
    if (const Handle<TriggerListener> button =
            m_manifest.signicontra->Owner().GetComponentInParents<TriggerListener>())
        button->SetDisabled(signedIn);
}

// Turns the weekly activity into a band of guildActiveList. A band with a GuildStar of 2 and a
// GoldAddPercent of 10 shows two stars and the text "10%".
void BattlePanel::ShowBand(Target stars, Target gold, Target exp, int weekly)
{
    const GuildActiveInfo band = GuildDocuments::BandOf(guildActiveList, weekly);
    ShowFirst(stars, band.GuildStar);
    SetText(gold, std::to_string(band.GoldAddPercent) + "%");
    SetText(exp, std::to_string(band.ExpAddPercent) + "%");
}

// Makes the toggle match the guild's setting without asking the server to change it. While
// m_settingExamine is up, ExamineValueCallBack sends nothing; otherwise merely showing the setting
// could send a request to alter it.
void BattlePanel::ShowExamine(bool isOn)
{
    if (!m_manifest.examinetoggle)
        return;
    m_settingExamine = true;
    m_manifest.examinetoggle->Set(isOn, false);
    m_settingExamine = false;
}

// Closed panels stay subscribed, so this can arrive while hidden.
void BattlePanel::PlayerPropCallBack(std::string_view name, const Param& /*old*/, const Param& now)
{
    if (name == "Diamonds")
        SetText(m_manifest.diamond, now.GetInt());
    else if (name == "GoldCoin")
        SetText(m_manifest.goldcoin, now.GetInt());
    else if (name == "GuildGuid" && now.GetLong() > 0) {
        // The switch to the member page hangs on the property, not on a button, so it also happens
        // when the guild id changes without a press on this panel.
        ShowMember();
        SendGuild(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO, now.GetLong(), m_player->GetPropLong("RGuid"));
        SendGuild(SUB_CUSTOMMSG_REQUEST_MEMBER_LIST);
    } else if (name == "GuildGuid") {
        // The branch above takes ids over 0, so here the player is no longer in a guild.
        ShowNoGuild();
    } else if (name == "GuildPosition") {
        SetPositionControls(now.GetInt());
        // The remove and change buttons of a member row depend on the player's own position, so
        // the rows have to be drawn again.
        m_manifest.playerlistview->Refresh(0);
    } else if (name == "GuildName") {
        SetText(m_manifest.infotra_name, EscapeMarkup(now.GetString()));
    } else if (name == "GuildSignIn") {
        ShowSignIcon();
    }
}

void BattlePanel::GuildServerCallBack(CustomParam& args)
{
    // Argument 1 is the sub-message and the payload begins at 2. The position is set there for the
    // handlers that read values in sequence.
    args.SetPosition(2);
    switch (static_cast<Server_GuildChidlMsg>(args.GetInt(1))) {
    // A page of the ranking that comes after a search began, or a search result after the search field
    // emptied, answers a list no longer shown, and would mix the two.
    case SUB_SERVERMSG_REFRESH_GUILD_LIST:
        if (refreshType == RefreshType::GuildRankList)
            HandleRankListCallBack(args);
        break;
    case SUB_SERVERMSG_SEARCH_GUILD_RECEIVE:
        if (refreshType == RefreshType::GuildSearch)
            HandleRankListCallBack(args);
        break;
    case SUB_SERVERMSG_REFRESH_CANDIDATE_LIST: ApplyCallBack(args); break;
    case SUB_SERVERMSG_REFRESH_MEMBER_LIST: HandleMemberCallBack(args); break;
    case SUB_SERVERMSG_REFRESH_GUILD_NOTICE:
        // Stored as received; only the label gets the escaped text.
        selfGuildInfo.notice = args.GetString(2);
        SetText(m_manifest.infotra_notice, EscapeMarkup(selfGuildInfo.notice));
        break;
    // This message brings no members itself; it makes the client ask for the list again.
    case SUB_SERVERMSG_REQ_REFRESH_MEMBER_LIST: SendGuild(SUB_CUSTOMMSG_REQUEST_MEMBER_LIST); break;
    case SUB_SERVERMSG_ADD_LEVEL_SUCCESS:
        selfGuildInfo.guildlevel = args.GetInt(2);
        SetText(m_manifest.infotra_level, GameItemUtil::Localize("gamelv") + std::to_string(args.GetInt(2)));
        break;
    case SUB_SERVERMSG_REQ_BASIC_GUILD_INFO:
        if (m_player)
            SendGuild(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO, m_player->GetPropLong("GuildGuid"),
                      m_player->GetPropLong("RGuid"));
        break;
    case SUB_SERVERMSG_BASIC_GUILD_INFO: CreatSuccessCallBack(args); break;
    case SUB_SERVERMSG_REFRESH_CANDIDATE_LIST_NUM:
        SetActive({m_manifest.bottom, "apply/red"}, args.GetInt(2) > 0);
        break;
    case SUB_SERVERMSG_CHANGE_AUTO_AGREE_ACK:
        // The answer decides what the toggle shows: with a value other than 1 it is switched off,
        // whatever state the press left it in.
        selfGuildInfo.is_join_direct = args.GetInt(2);
        ShowExamine(selfGuildInfo.is_join_direct == 1);
        break;
    default: break;
    }
}

// Serves every arrival of the basic guild data, not just that of a new guild: the requests from
// OnStart, from a changed GuildGuid and from the server's prompt are for the same data. It
// replaces selfGuildInfo as a whole, including the notice, level and joining rule that other
// messages update singly.
void BattlePanel::CreatSuccessCallBack(CustomParam& args)
{
    args.SetPosition(2);
    selfGuildInfo = GuildInfo::Read(args);
    SetText(m_manifest.infotra_name, EscapeMarkup(selfGuildInfo.guildname));
    SetSimage(m_manifest.infotra_icon, selfGuildInfo.guildicon);
    SetText(m_manifest.infotra_notice, EscapeMarkup(selfGuildInfo.notice));
    // With 12 members and room for 30, {0} becomes 12 and {1} becomes 30.
    SetText(m_manifest.playernum, Own("战队成员数{0}/{1}", {std::to_string(selfGuildInfo.cur_num),
                                                            std::to_string(selfGuildInfo.max_num)}));
    SetText(m_manifest.infotra_level,
            GameItemUtil::Localize("gamelv") + std::to_string(selfGuildInfo.guildlevel));
    ShowBand(m_manifest.starsTra, m_manifest.goldcoinadd, m_manifest.expadd, selfGuildInfo.weekly);
    ShowExamine(selfGuildInfo.is_join_direct == 1);
}

void BattlePanel::OpenCreatTraClick()
{
    SelectTab(m_manifest.creat);
    SetActive(m_manifest.creattra, true);
    SetActive(m_manifest.listra, false);
}

void BattlePanel::OpenPlayerListClick()
{
    SelectTab(m_manifest.playerlist);
    SetActive(m_manifest.infotra, true);
    ShowExamine(selfGuildInfo.is_join_direct == 1);
    SetActive(m_manifest.listra, false);
    // The answer sets the red mark on the applications button, which is on for a count above 0.
    SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_CANDIDATE_NUM);
}

// Only opens the popup with the expected points; SendSign does the signing. A player who has
// signed in, or an empty formula, opens nothing.
void BattlePanel::SignClick()
{
    if (!m_player || m_player->GetPropInt("GuildSignIn") > 0 || needInfo.SignInActiveValue.empty())
        return;
    const float value =
        FormulaParserManager::Instance().CalcFormula(m_player.get(), needInfo.SignInActiveValue);
    // The fraction is dropped, so 12.7 shows as 12. An infinite or undefined result shows as 0,
    // because converting such a float to int is undefined behaviour.
    const int points = std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
    SetText({m_manifest.signtra, "bg/msg"}, Own("签到会获得{0}点活跃值", {std::to_string(points)}));
    SetActive(m_manifest.signtra, true);
}

void BattlePanel::SendSign()
{
    // Tested again, as the player's state may have changed while the popup was open. The icon is
    // not touched here; it follows the GuildSignIn property.
    if (!m_player || m_player->GetPropInt("GuildSignIn") > 0)
        return;
    SendGuild(SUB_CUSTOMMSG_MEMBER_SIGN_IN);
    SetActive(m_manifest.signtra, false);
}

// An empty text sends nothing and leaves the popup open. The notice on the page stays as it is
// until the server sends the new one.
void BattlePanel::ChangeDeclationClick()
{
    const std::string text = m_manifest.changedeclrationInput->GetText();
    if (text.empty())
        return;
    SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_SET_NOTICE, text);
    SetActive(m_manifest.changedeclrationTra, false);
}

void BattlePanel::SendChangeNameMsg()
{
    const std::string text = m_manifest.changenameinput->GetText();
    if (text.empty())
        return;
    // Renaming has a message of its own and does not go through SendGuild. The name on the page
    // changes with the GuildName property or with fresh basic data.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHANGE_GUILD_NAME, text);
    SetActive(m_manifest.changenametra, false);
}

void BattlePanel::ExitBattleClick()
{
    // Leaving and disbanding share one popup, so exitType has to say which of the two
    // ExitSureClick is confirming.
    exitType = ExitType::ExitGuild;
    SetText({m_manifest.exithinttra, "bg/msg"}, Own("您确定退出战队吗?"));
    SetActive(m_manifest.exithinttra, true);
}

void BattlePanel::DissloveBattleClick()
{
    exitType = ExitType::DisbandGuild;
    SetText({m_manifest.exithinttra, "bg/msg"}, Own("您确定解散公会吗?"));
    SetActive(m_manifest.exithinttra, true);
}

void BattlePanel::ExitSureClick()
{
    // Leaving is sent without a further check. Disbanding is sent only if the player is the leader
    // at this moment, since the position may have changed after the popup opened. The popup closes
    // either way.
    if (exitType == ExitType::ExitGuild)
        SendGuild(SUB_CUSTOMMSG_REQUEST_QUIT_GUILD);
    else if (m_player && m_player->GetPropInt("GuildPosition") == static_cast<int>(guild_pos_leader))
        SendGuild(SUB_CUSTOMMSG_REQUEST_DISBAND_GUILD);
    SetActive(m_manifest.exithinttra, false);
}

// The price is read from the row of the guild's current level. If the table has no such row, the
// popup stays shut, so the player is not asked to confirm an unknown cost.
void BattlePanel::ShowDilationHint()
{
    const GuildLevelInfo* level = GuildDocuments::LevelOf(guildLevelInfoList, selfGuildInfo.guildlevel);
    if (!level) {
        Log::Warning("the guild's levels have no level {}", selfGuildInfo.guildlevel);
        return;
    }
    SetText({m_manifest.dilationtra, "bg/msg"},
            Own("您确定花费{0}钻石扩大战队容量吗?", {std::to_string(level->UpgradeCost)}));
    SetActive(m_manifest.dilationtra, true);
}

// Sends neither price nor level. The level shown changes when SUB_SERVERMSG_ADD_LEVEL_SUCCESS
// brings the new one.
void BattlePanel::DilationClick()
{
    SendGuild(SUB_CUSTOMMSG_REQUEST_UPGRADE_GUILD);
    SetActive(m_manifest.dilationtra, false);
}

void BattlePanel::ExamineValueCallBack(bool /*isOn*/)
{
    // The request does not carry the toggle's new state. The setting that then holds comes back
    // with SUB_SERVERMSG_CHANGE_AUTO_AGREE_ACK, and ShowExamine applies it under the flag tested
    // here, so the answer does not set off another request.
    if (!m_settingExamine)
        SendGuild(SUB_CUSTOMMSG_REQUEST_CHANGE_AUTO_AGREE);
}

} // namespace client
