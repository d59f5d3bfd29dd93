// The guild panel's members, their positions and the applications.
#include "client/core/GameItemUtil.h"
#include "client/ui/social/BattlePanel.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Markup.h"

namespace client {
namespace {

// The rows of the appoint dialog, by the names of their objects.
struct PositionRow {
    std::string_view name;
    GuildType position;
};
// The names serve two lookups: AppointSelectClick compares them with the pressed object's name,
// and MemberAppoint builds paths such as "bg/elite" from them. A name changed here or in the
// dialog has to change in both places.
constexpr PositionRow PositionRows[] = {
    {"caption", guild_pos_leader},
    {"vice-caption", guild_pos_aide},
    {"elite", guild_pos_elite},
    {"member", guild_pos_member},
};

} // namespace

// Replaces the whole list, so the counts restart from zero with it; keeping them would count
// members twice at the next message. The members begin at argument 3.
void BattlePanel::HandleMemberCallBack(CustomParam& args)
{
    playerList.clear();
    Cur_Captain_Number = Cur_Vice_Captain_Number = Cur_Elite_Number = Cur_Member_Number = 0;
    args.SetPosition(3);
    while (!args.IsEnd()) {
        GuildPlayerInfo member = GuildPlayerInfo::Read(args);
        // A position outside these four raises no count, yet the member still gets a row.
        switch (static_cast<GuildType>(member.position)) {
        case guild_pos_leader: ++Cur_Captain_Number; break;
        case guild_pos_aide: ++Cur_Vice_Captain_Number; break;
        case guild_pos_elite: ++Cur_Elite_Number; break;
        case guild_pos_member: ++Cur_Member_Number; break;
        }
        playerList.push_back(std::move(member));
    }
    // Comes last, because drawing a row reads playerList by index.
    m_manifest.playerlistview->Resume(static_cast<int>(playerList.size()), 0);
}

void BattlePanel::PlayerListViewItemShow(BattlePlayerListItemCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(playerList.size()) || !m_player)
        return;
    // The player's guid and position are read as the row is drawn, so the row's buttons fit the
    // position held at that moment.
    cell.SetInfo(playerList[index], m_player->GetPropLong("RGuid"), m_player->GetPropInt("GuildPosition"));
}

void BattlePanel::ApplyViewItemShow(BattleApplyItemCell& cell, int index)
{
    if (index >= 0 && index < static_cast<int>(applyList.size()))
        cell.SetInfo(applyList[index]);
}

void BattlePanel::IconViewItemShow(BattleIconItemCell& cell, int index)
{
    if (index >= 0 && index < static_cast<int>(iconList.size()))
        cell.SetIcon(iconList[index]);
}

// Also records the index in Cur_PlayerIndex, though only when a member is found.
const GuildPlayerInfo* BattlePanel::MemberOf(Object& pressed)
{
    const auto row = pressed.GetComponentInParents<BattlePlayerListItemCell>();
    const int index = row ? m_manifest.playerlistview->GetIndex(*row) : -1;
    if (index < 0 || index >= static_cast<int>(playerList.size()))
        return nullptr;
    Cur_PlayerIndex = index;
    // Points into the vector, so it must not outlive the next HandleMemberCallBack. The dialogs
    // copy the guid out instead of keeping the pointer.
    return &playerList[index];
}

// Unlike MemberOf it stores nothing, as accepting and refusing act at once without a dialog.
const ApplyInfo* BattlePanel::ApplicantOf(Object& pressed)
{
    const auto row = pressed.GetComponentInParents<BattleApplyItemCell>();
    const int index = row ? m_manifest.applyview->GetIndex(*row) : -1;
    return index >= 0 && index < static_cast<int>(applyList.size()) ? &applyList[index] : nullptr;
}

// Goes out as a friend message, not through SendGuild, which always sends the guild one.
void BattlePanel::AddFriend(Object& pressed)
{
    if (const GuildPlayerInfo* member = MemberOf(pressed))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND),
                                   member->rguid);
}

// Fills the dialog with the counts and limits, then selects the row of the member's present
// position. Nothing is sent until SureSelectPostClick.
void BattlePanel::MemberAppoint(Object& pressed)
{
    const GuildPlayerInfo* member = MemberOf(pressed);
    if (!member)
        return;
    m_appointRguid = member->rguid;
    // The level may be unknown. The dialog then still opens, with 0 as the limit for elites and
    // members.
    const GuildLevelInfo* level = GuildDocuments::LevelOf(guildLevelInfoList, selfGuildInfo.guildlevel);
    if (!level)
        Log::Warning("the guild's levels have no level {}", selfGuildInfo.guildlevel);
    // Turns 3 into the text key "faction_position_3" and looks it up.
    const auto position = [](int number) {
        return GameItemUtil::Localize(fmt::format("faction_position_{}", number));
    };
    const Target dialog = m_manifest.appoint;
    // Leader and deputy have a fixed limit of one, while the two lower positions take theirs from
    // the guild's level: two elites with a limit of five read "(2/5)" after the position's name.
    SetText({dialog, "bg/caption/Text"}, position(1) + fmt::format("({0}/1)", Cur_Captain_Number));
    SetText({dialog, "bg/vice-caption/Text"}, position(2) + fmt::format("({0}/1)", Cur_Vice_Captain_Number));
    SetText({dialog, "bg/elite/Text"},
            position(3) + fmt::format("({0}/{1})", Cur_Elite_Number, level ? level->MaxEliteMember : 0));
    SetText({dialog, "bg/member/Text"},
            position(4) + fmt::format("({0}/{1})", Cur_Member_Number, level ? level->MaxMember : 0));
    SetActive(m_manifest.appoint, true);
    // The dialog opens on the member's own position, so that confirming at once changes nothing; opening on
    // the leader's would hand the guild over at a careless press.
    const auto own =
        std::ranges::find(PositionRows, static_cast<GuildType>(member->position), &PositionRow::position);
    // An elite member leads to the object "bg/elite". The result can be null if that object has no
    // listener, hence the check before it is selected.
    const Handle<TriggerListener> chosen =
        own != std::end(PositionRows) ? Target(dialog, fmt::format("bg/{}", own->name)).Get<TriggerListener>()
                                      : m_manifest.appointlistener;
    if (m_manifest.appointgroup && chosen) {
        m_manifest.appointgroup->SelectTrigger(*chosen);
        chosen->DoSelect();
    }
    // Set after the selection, so the value fits the member even if there was no row to select or
    // if selecting one has already run AppointSelectClick.
    Cur_SelectPos = own != std::end(PositionRows) ? own->position : guild_pos_leader;
}

// Only notes the choice; an object whose name is not in PositionRows leaves the earlier choice
// standing.
void BattlePanel::AppointSelectClick(Object& pressed)
{
    const auto row = std::ranges::find(PositionRows, pressed.Name(), &PositionRow::name);
    if (row != std::end(PositionRows))
        Cur_SelectPos = row->position;
}

// Sends the guid noted when the dialog opened, so a member list that arrived meanwhile cannot
// redirect the change to someone else. Clearing it makes a second press do nothing.
void BattlePanel::SureSelectPostClick()
{
    if (m_appointRguid == 0)
        return;
    SendGuild(SUB_CUSTOMMSG_REQUEST_CHANGE_POSITION, m_appointRguid, static_cast<int>(Cur_SelectPos));
    m_appointRguid = 0;
    SetActive(m_manifest.appoint, false);
}

void BattlePanel::ShowKickOutHint(Object& pressed)
{
    const GuildPlayerInfo* member = MemberOf(pressed);
    if (!member)
        return;
    m_kickRguid = member->rguid;
    // The question is two separately translated halves with the name between them, so a
    // translation has to work in that order.
    SetText({m_manifest.kickouttra, "bg/msg"}, GameItemUtil::Translate("您确定将") +
                                                   IsolatedText(member->name) +
                                                   GameItemUtil::Translate("踢出战队吗?"));
    SetActive(m_manifest.kickouttra, true);
}

// Removes the member noted by ShowKickOutHint and closes the dialog. The row goes when a new
// member list arrives, as playerList is not touched here.
void BattlePanel::KickOut()
{
    if (m_kickRguid == 0)
        return;
    SendGuild(SUB_CUSTOMMSG_REQUEST_DEL_MEMBER, m_kickRguid);
    m_kickRguid = 0;
    SetActive(m_manifest.kickouttra, false);
}

// Reads the applicants from argument 2 to the end, in place of the old ones, and opens the page
// even if there are none.
void BattlePanel::ApplyCallBack(CustomParam& args)
{
    applyList.clear();
    args.SetPosition(2);
    while (!args.IsEnd())
        applyList.push_back(ApplyInfo::Read(args));
    // One value drives the red mark, the two buttons for all applicants and the note for an empty
    // list, so they cannot contradict each other.
    const bool any = !applyList.empty();
    SetActive({m_manifest.bottom, "apply/red"}, any);
    SetActive(m_manifest.applytra, true);
    SetActive({m_manifest.applytra, "agree"}, any);
    SetActive({m_manifest.applytra, "reject"}, any);
    // An empty list says so, rather than leaving a blank well.
    SetActive({m_manifest.applytra, "bg/box/well/none"}, !any);
    m_manifest.applyview->Resume(static_cast<int>(applyList.size()), 0);
}

// Sends nothing if the row no longer matches an applicant. After sending, the row stays until the
// server's next list replaces applyList.
void BattlePanel::AgreeApplyClick(Object& pressed)
{
    if (const ApplyInfo* applicant = ApplicantOf(pressed))
        SendGuild(SUB_CUSTOMMSG_REQUEST_ACCEPT_GUILD_MEMBER, applicant->rguid);
}

void BattlePanel::DisagreeApplyClick(Object& pressed)
{
    if (const ApplyInfo* applicant = ApplicantOf(pressed))
        SendGuild(SUB_CUSTOMMSG_REQUEST_REJECT_GUILD_MEMBER, applicant->rguid);
}

} // namespace client
