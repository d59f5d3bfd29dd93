/*
 * Keeps a mailbox list in step with the player's letter record and shows one opened letter with
 * its attachment. OnStart copies the record into letterList in reverse row order, and
 * LetterRecordChange then applies added, removed and changed rows to that copy and to the scroll
 * view. The views call back into MessageItemShow and ItemShow, which draw from letterList and
 * itemList, so a list is updated before its view is told. Button presses send requests to the
 * server; letterList itself changes through the record, not through the press.
 */
#include "client/ui/social/MessagePanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/text/Markup.h"

namespace client {

// The cell keeps its own copy of the letter, from which ReadMessage and DeleteMessage learn which
// letter a pressed button belongs to. Both texts are escaped so that markup characters in them
// show as plain characters.
void MessageItemCell::SetMessageInfo(const E_Letter& letter, std::string_view name, std::string_view title)
{
    m_letter = letter;
    SetText(Widgets().name, EscapeMarkup(name));
    SetText(Widgets().message, EscapeMarkup(title));
}

// Builds on the widgets as Reset left them: state 1 adds the delete button without touching
// looktra, and a value other than 0 or 1 changes nothing.
void MessageItemCell::SetState(int state)
{
    if (state == 1) {
        SetActive(Widgets().deletebtn, true);
    } else if (state == 0) {
        SetActive(Widgets().deletebtn, false);
        SetActive(Widgets().looktra, true);
    }
}

void MessageItemCell::Reset()
{
    LoopViewPoolCell::Reset();
    // An emptied letter makes ReadMessage and DeleteMessage ignore a press on a cell that holds
    // none.
    m_letter.reset();
    SetActive(Widgets().deletebtn, false);
    SetActive(Widgets().looktra, true);
}

void MessageStageCell::SetInfo(std::string_view icon, int num)
{
    // Clear may have hidden the icon while this pooled cell showed another item.
    SetActive(Widgets().icon, true);
    SetSimage(Widgets().icon, icon);
    SetText(Widgets().num, num);
}

// Hidden, since an icon without a sprite shows the asset's own picture.
void MessageStageCell::Clear()
{
    SetActive(Widgets().icon, false);
    SetText(Widgets().num, "");
}

void MessageStageCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetText(Widgets().num, "");
}

void MessagePanel::Describe(TypeBuilder<MessagePanel>& type)
{
    HIDESEEK_HANDLERS(type, ReadMessage, AcceptMessage, DeleteMessage, CloseShow, CloseClick);
}

// Falls back twice: a blank language lookup is replaced by the value itself, and an empty
// translation by the text that went into it.
std::string MessagePanel::ShownText(std::string_view value)
{
    std::string source = GameItemUtil::GetLanguage(value);
    if (Trim(source).empty())
        source = std::string(value);
    std::string shown = GameItemUtil::Translate(source);
    return shown.empty() ? source : shown;
}

// The part before the first "#" is looked up as the key and the rest are its arguments: "key#5#12"
// formats the text of "key" with "5" and "12". A blank result gives back the whole content,
// separators included.
std::string MessagePanel::ContentText(std::string_view content)
{
    const std::vector<std::string> parts = Split(content, '#');
    std::string text;
    if (!parts.empty()) {
        text = GameItemUtil::Translate(GameItemUtil::GetLanguage(parts.front()));
        if (parts.size() > 1) {
            try {
                text = GameItemUtil::FormatStringByLanguage(text, {parts.begin() + 1, parts.end()});
            } catch (const FormatError& error) {
                Log::Warning("a letter's text does not fit its arguments: \"{}\": {}", content, error.what());
                // Emptied so that the return below falls back to the raw content instead of
                // showing a text with unfilled placeholders.
                text.clear();
            }
        }
    }
    return Trim(text).empty() ? std::string(content) : text;
}

void MessagePanel::Init()
{
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &MessagePanel::MessageItemShow);
    m_manifest.horizontalScrollView->Resume(0);
    m_manifest.horizontalScrollView->SetItemShowHandler(this, &MessagePanel::ItemShow);
}

void MessagePanel::OnStart()
{
    m_player = KzNetObjectManager::MainPlayer();
    m_selectIndex = 0;
    m_selectId = 0;
    itemList.clear();
    letterList.clear();
    // Walks from the last row to the first, so three rows land as row 2, 1, 0 at positions 0, 1,
    // 2. PositionOfRow relies on exactly this mirroring.
    if (m_player)
        for (int row = m_player->GetRecordRowNum(recordName) - 1; row >= 0; --row)
            letterList.emplace_back(*m_player, row);
    SetActive(m_manifest.hint, letterList.empty());
    SetActive(m_manifest.showtra, false);
    m_manifest.scrollView->Resume(static_cast<int>(letterList.size()));
    m_manifest.horizontalScrollView->Resume(0);
}

void MessagePanel::Register()
{
    ListenToRecord(m_player, recordName, {this, &MessagePanel::LetterRecordChange});
    Listen(GameEventTypes::ChangeLanguage, {this, &MessagePanel::ChangeLangCallBack});
}

int MessagePanel::IndexOf(std::int64_t id) const
{
    const auto found = std::ranges::find(letterList, id, &E_Letter::letter_id);
    return found == letterList.end() ? -1 : static_cast<int>(found - letterList.begin());
}

void MessagePanel::MessageItemShow(MessageItemCell& cell, int index)
{
    // Reset comes before the range check, so an index outside the list leaves an empty cell rather
    // than the previous letter.
    cell.Reset();
    if (index < 0 || index >= static_cast<int>(letterList.size()))
        return;
    const E_Letter& letter = letterList[index];
    cell.SetMessageInfo(letter, ShownText(letter.letter_sender), ShownText(letter.letter_title));
    // A letter that is not yet read passes its flag on as the state. A read one can be deleted
    // unless it still has an attachment with letter_apdix at 0, so an unclaimed attachment keeps
    // the delete button hidden.
    if (letter.read_flag != E_Letter::Read)
        cell.SetState(letter.read_flag);
    else
        cell.SetState(E_Letter::HasAccessory(letter.letter_appendix) && letter.letter_apdix == 0 ? 0 : 1);
}

// Called when a letter is opened and again when its read or taken column changes, so it redraws
// the whole pane each time. The texts go to the first child of the showtra object, addressed by
// path.
void MessagePanel::ShowLetter(const E_Letter& letter)
{
    Object* first = m_manifest.showtra && m_manifest.showtra->Owner().ChildCount() > 0
                        ? &m_manifest.showtra->Owner().Child(0)
                        : nullptr;
    const Target pane(first);
    SetText({pane, "name/Text"}, EscapeMarkup(ShownText(letter.letter_sender)));
    SetText({pane, "title/Text"}, EscapeMarkup(ShownText(letter.letter_title)));
    SetText({pane, "content/Text"}, EscapeMarkup(ContentText(letter.letter_content)));
    // A letter without an attachment counts as taken, which also makes AcceptMessage return early.
    const bool taken = !E_Letter::HasAccessory(letter.letter_appendix) || letter.letter_apdix != 0;
    SetActive({m_manifest.getbtn, "select"}, taken);
    // Filled before Resume, since ItemShow reads itemList for the cells that the view asks for.
    itemList = E_Letter::ItemsOf(letter.letter_appendix);
    m_manifest.horizontalScrollView->Resume(static_cast<int>(itemList.size()));
}

void MessagePanel::ItemShow(MessageStageCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(itemList.size()))
        return;
    const MailItem& item = itemList[index];
    // The equipment table is asked first: an id found there leaves the cell blank, and the item
    // table is consulted only for the others.
    const Handle<EquipMainCfgLoader> equips = ConfigManager::Get<EquipMainCfgLoader>();
    if (equips && equips->GetValue(item.id))
        return cell.Clear();
    const Handle<ItemMainCfgLoader> items = ConfigManager::Get<ItemMainCfgLoader>();
    if (const ItemMainCfg* row = items ? items->GetValue(item.id) : nullptr)
        cell.SetInfo(row->Photo, item.num);
    else
        cell.Clear();
}

// Closed panels stay subscribed, so this can arrive while hidden.
void MessagePanel::LetterRecordChange(KzNetobjectRecordChangeTypes change, int row, int column,
                                      std::span<const Param> old)
{
    if (!m_player)
        return;
    switch (change) {
    case KzNetobjectRecordChangeTypes::AddRow: {
        // PositionOfRow still counts the old size here, hence the + 1. With three letters, new row
        // 3 gives 3 - 1 - 3 + 1 = 0, the top of the list. The clamp keeps the insertion inside the
        // list for any other row number.
        const int position = std::clamp(PositionOfRow(row) + 1, 0, static_cast<int>(letterList.size()));
        letterList.emplace(letterList.begin() + position, *m_player, row);
        m_manifest.scrollView->Add(position);
        SetActive(m_manifest.hint, false);
        break;
    }
    case KzNetobjectRecordChangeTypes::RemoveRow: {
        // The removed letter is found by the id in the first old value, not by its row number.
        // Without old values, or with an unknown id, the list stays as it is.
        const int position = old.empty() ? -1 : IndexOf(old.front().GetLong());
        if (position < 0)
            return;
        // Closes the detail pane along with its letter; with the id back at 0, AcceptMessage has
        // nothing to act on.
        if (letterList[position].letter_id == m_selectId) {
            m_selectId = 0;
            SetActive(m_manifest.showtra, false);
        }
        letterList.erase(letterList.begin() + position);
        m_manifest.scrollView->Remove(position);
        if (letterList.empty())
            SetActive(m_manifest.hint, true);
        break;
    }
    case KzNetobjectRecordChangeTypes::SetValue: {
        const int position = PositionOfRow(row);
        if (position < 0 || position >= static_cast<int>(letterList.size()))
            return;
        letterList[position] = E_Letter(*m_player, row);
        m_manifest.scrollView->Change(position);
        // Only the read and taken columns redraw the open letter; a change in another column
        // updates the list entry alone.
        if ((column == ReadColumn || column == TakenColumn) && letterList[position].letter_id == m_selectId) {
            m_selectIndex = position;
            ShowLetter(letterList[position]);
        }
        break;
    }
    default: break;
    }
}

// The letter's read flag is not changed here. It arrives as a SetValue change, which redraws the
// list entry and the open pane.
void MessagePanel::ReadMessage(Object& pressed)
{
    const auto cell = pressed.GetComponentInParents<MessageItemCell>();
    if (!cell || !cell->GetLetter())
        return;
    const std::int64_t id = cell->GetLetter()->letter_id;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_READ_LETTER, id);
    SetActive(m_manifest.showtra, true);
    const int position = IndexOf(id);
    if (position < 0)
        return;
    m_selectId = id;
    m_selectIndex = position;
    ShowLetter(letterList[position]);
}

void MessagePanel::AcceptMessage()
{
    const int position = IndexOf(m_selectId);
    // 0 stands for no open letter, so it is refused even if the search finds an entry.
    if (m_selectId == 0 || position < 0)
        return;
    // The mark doubles as a guard against repeated requests: it is set right after the first
    // press, and ShowLetter later sets it again from the letter's own data.
    const Target mark(m_manifest.getbtn, "select");
    if (mark && mark->IsActiveSelf())
        return;
    const E_Letter& letter = letterList[position];
    if (letter.letter_apdix <= 0 && !letter.letter_appendix.empty())
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_LETTER_APPENDIX, letter.letter_id);
    SetActive(mark, true);
}

// The entry stays in the list until the record reports the removed row.
void MessagePanel::DeleteMessage(Object& pressed)
{
    const auto cell = pressed.GetComponentInParents<MessageItemCell>();
    if (cell && cell->GetLetter())
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_DEL_LETTER, 1, cell->GetLetter()->letter_id);
}

} // namespace client
