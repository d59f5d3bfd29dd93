// The guild panel's list of guilds, its search and the founding page.
#include "client/core/GameItemUtil.h"
#include "client/ui/social/BattlePanel.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/ui/text/Markup.h"

namespace client {

// The side pane's heading gives the selected guild's whole name, which its row may have to cut.
Target BattlePanel::SidePaneName() const
{
    // Reached by path, as the heading has no entry of its own in the manifest.
    return {m_manifest.listra, "row/card/guildname"};
}

void BattlePanel::ClearSidePane()
{
    SetText(SidePaneName(), "");
    SetText(m_manifest.listtra_notice, "");
    SetText(m_manifest.listtra_goldadd, "");
    SetText(m_manifest.listtra_expadd, "");
    SetText(m_manifest.listtra_level, "");
    // Turns off the stars one by one and leaves their parent alone, so that single stars can be
    // lit again later.
    if (const Target stars = m_manifest.listtra_grade)
        for (int i = 0; i < stars->ChildCount(); ++i)
            stars->Child(i).SetActive(false);
}

// The selection goes with the rows: row 0 is drawn as selected, and "apply" must mean that one.
void BattlePanel::ClearList(RefreshType type)
{
    // Zero keeps OnUpdate from paging until a reply gives the new total.
    MaxNum = 0;
    guildList.clear();
    // A request still open for the old rows must not block paging in the new list.
    IsRequest = false;
    Cur_SelectIndex = 0;
    m_manifest.listview->StopMovement();
    m_manifest.listview->Resume(0);
    m_manifest.listview->SetNormalizedPosition(AxisY, 1);
    refreshType = type;
}

// Only the ranking has pages; the search command carries its text and no range.
void BattlePanel::RequestListInfo(int front, int end)
{
    if (refreshType == RefreshType::GuildRankList)
        SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_RANK_LIST, front, end);
}

// Asks for one page at a time. With 10 of 25 guilds loaded it requests 10 to 19, then with 20
// loaded 20 to 29, and at 25 it stops, so the end of a range may lie beyond the last guild.
void BattlePanel::OnUpdate()
{
    if (!m_manifest.listview || IsRequest || !m_manifest.listview->IsBottom() || MaxNum == 0 ||
        static_cast<int>(guildList.size()) >= MaxNum)
        return;
    const int front = static_cast<int>(guildList.size());
    RequestListInfo(front, front + requestNum - 1);
    IsRequest = true;
}

// The total stands at argument 2 and the guilds run from argument 5 to the end. The loop ends
// because reading a guild moves the position on, so GuildInfo::Read has to take exactly the fields
// the server wrote.
void BattlePanel::HandleRankListCallBack(CustomParam& args)
{
    MaxNum = args.GetInt(2);
    int added = 0;
    args.SetPosition(5);
    while (!args.IsEnd()) {
        GuildInfo info = GuildInfo::Read(args);
        // The ranking can shift between two requests, so a guild may turn up on two pages. With 10
        // rows held, a page of 10 that repeats one adds 9; the list is then 19 long and the next
        // request starts at 19.
        if (std::ranges::find(guildList, info.guildrguid, &GuildInfo::guildrguid) != guildList.end())
            continue;
        guildList.push_back(std::move(info));
        ++added;
    }
    // Counts the guilds really added, not those received, so that the view has as many rows as
    // guildList.
    m_manifest.listview->AddNum(added);
    IsRequest = false;
}

void BattlePanel::ShowGuildDetails(const GuildInfo& info)
{
    // Name and notice are free text from players; unescaped, markup characters in them would be
    // read as formatting.
    SetText(SidePaneName(), EscapeMarkup(info.guildname));
    SetText(m_manifest.listtra_notice, EscapeMarkup(info.notice));
    ShowBand(m_manifest.listtra_grade, m_manifest.listtra_goldadd, m_manifest.listtra_expadd, info.weekly);
    SetText(m_manifest.listtra_level, "Lv." + std::to_string(info.guildlevel));
}

void BattlePanel::ListViewItemShow(BattleListItemCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(guildList.size()))
        return;
    cell.Reset();
    cell.SetInfo(guildList[index]);
    // Drawing the selected row also fills the side pane. After ClearList that is row 0, so the
    // pane follows the first guild to arrive without a click.
    const bool selected = index == Cur_SelectIndex;
    cell.SetSelected(selected);
    if (selected) {
        ShowGuildDetails(guildList[index]);
        if (const auto row = cell.Owner().GetComponent<TriggerListener>(); row && m_manifest.listgroup)
            m_manifest.listgroup->SelectTrigger(*row);
    }
}

// Switches to the list page first and only then decides whether to ask the server, so a quick
// return still shows the page with the rows it had.
void BattlePanel::OpenGuildListClick()
{
    SelectTab(m_manifest.guildlist);
    SetActive(m_manifest.listra, true);
    // A GuildGuid of 0 means no guild. The answer picks the page to hide, the own guild's or the
    // founding one, and whether the join button shows.
    const bool inGuild = m_player && m_player->GetPropLong("GuildGuid") >= 1;
    SetActive(inGuild ? m_manifest.infotra : m_manifest.creattra, false);
    // A member asks to join nothing: not the own guild, nor another while in one.
    SetActive({m_manifest.listra, "row/card/join"}, !inGuild);
    // With the last request at 10.0 seconds, a click at 12.5 or at exactly 13.0 keeps the list and
    // one at 13.1 asks again.
    const double now = Time::Real();
    // A clock that went back belongs to an earlier run.
    if (now - checkClickTime <= CHECK_CLICK_TIME && now >= checkClickTime)
        return;
    ClearSidePane();
    ClearList(RefreshType::GuildRankList);
    SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_RANK_LIST, startIndex, endIndex);
    checkClickTime = now;
}

// Finds the row from the pressed object upwards. Without a row the index is -1, and the selection
// stays as it was.
void BattlePanel::ClickGuildList(Object& pressed)
{
    const auto row = pressed.GetComponentInParents<BattleListItemCell>();
    const int index = row ? m_manifest.listview->GetIndex(*row) : -1;
    if (index < 0 || index >= static_cast<int>(guildList.size()))
        return;
    Cur_SelectIndex = index;
    ShowGuildDetails(guildList[index]);
    // Redraws the rows so that ListViewItemShow takes the mark off the old row and puts it on the
    // new one.
    m_manifest.listview->Refresh(m_manifest.listview->ItemTypeStart());
}

// The range check covers an empty list, where Cur_SelectIndex is still 0.
void BattlePanel::ApplyJoinClick()
{
    if (Cur_SelectIndex >= 0 && Cur_SelectIndex < static_cast<int>(guildList.size()))
        SendGuild(SUB_CUSTOMMSG_REQUEST_JOIN_GUILD, guildList[Cur_SelectIndex].guildrguid);
}

void BattlePanel::SearchBattleClick()
{
    const std::string text = m_manifest.searchInput->GetText();
    if (text.empty())
        return;
    // Cleared before sending, so that the results do not land below rows of the ranking.
    ClearList(RefreshType::GuildSearch);
    SendGuild(SUB_CUSTOMMSG_SEARCH_GUILD, text);
}

// Acts only when the field has been emptied, which brings the ranking back at once: this path
// neither checks nor renews checkClickTime.
void BattlePanel::SearchValueCallBack(const std::string& text)
{
    if (!text.empty())
        return;
    ClearList(RefreshType::GuildRankList);
    SendGuild(SUB_CUSTOMMSG_REQUEST_GUILD_RANK_LIST, startIndex, endIndex);
}

// Mirrors the typed name in a text widget, escaped so that it appears as typed.
void BattlePanel::NameChangeCallBack(const std::string& text)
{
    SetText(m_manifest.richname, EscapeMarkup(text));
}

void BattlePanel::DeclartionChangeCallBack(const std::string& text)
{
    SetText(m_manifest.richdeclar, EscapeMarkup(text));
}

void BattlePanel::CreatBattleClick()
{
    const std::string name = m_manifest.battlename->GetText();
    const std::string notice = m_manifest.battledeclar->GetText();
    // Both stages, as the pack alone holds only the Chinese source text. A name of spaces alone is none:
    // the server would drop it without a word.
    if (Trim(name).empty())
        return GameItemUtil::ShowSystemMessageByLanguage("guildname_empty");
    if (notice.empty())
        return GameItemUtil::ShowSystemMessageByLanguage("guildxy_empty");
    // Trimming served the test alone; the name goes out as typed, followed by the notice.
    SendGuild(SUB_CUSTOMMSG_CREATE_GUILD, name, notice);
}

} // namespace client
