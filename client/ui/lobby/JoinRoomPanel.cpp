/*
 * Collects a room number of up to four digits and sends it to the server as a join request. Pad
 * and keyboard end in the same methods, Type, CancleClick and SureClick, so the checks there hold
 * for both. The digits live in m_currentRoomName alone, and each change is followed by SetRoomName
 * to redraw the slots.
 */
#include "client/ui/lobby/JoinRoomPanel.h"

#include "client/net/NetworkManager.h"
#include "client/net/wire/MatchCommands.h"
#include "engine/host/Input.h"

namespace client {

void JoinRoomPanel::Describe(TypeBuilder<JoinRoomPanel>& type)
{
    HIDESEEK_HANDLERS(type, NumClick, CancleClick, SureClick, CloseClick);
}

void JoinRoomPanel::OnStart()
{
    m_currentRoomName.clear();
    SetRoomName(m_currentRoomName);
}

void JoinRoomPanel::OnUpdate()
{
    // Digits are handled before backspace and enter, so a digit that goes down in the same frame
    // as enter is still part of the number sent.
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Digit1 to Digit9 must be consecutive in Key: '7' gives Digit1 + 6. Zero is looked up by
        // its own name, so its place in the enum does not matter.
        const Key key =
            digit == '0' ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit1) + digit - '1');
        if (Input::WentDown(key))
            Type(digit);
    }
    if (Input::WentDown(Key::Backspace))
        CancleClick();
    if (Input::WentDown(Key::Enter) || Input::WentDown(Key::KeypadEnter))
        SureClick();
}

void JoinRoomPanel::NumClick(Object& pressed)
{
    if (const std::string& name = pressed.Name(); !name.empty())
        Type(name.back());
}

void JoinRoomPanel::Type(char digit)
{
    // Pad names can end in something other than a digit. Keeping those out also means SureClick's
    // conversion only meets digits.
    if (digit < '0' || digit > '9')
        return;
    // With maxnum at 4, a fourth digit is taken while three are present and a fifth is dropped.
    if (static_cast<int>(m_currentRoomName.size()) > maxnum - 1)
        return;
    m_currentRoomName += digit;
    SetRoomName(m_currentRoomName);
}

void JoinRoomPanel::CancleClick()
{
    if (m_currentRoomName.empty())
        return;
    m_currentRoomName.pop_back();
    SetRoomName(m_currentRoomName);
}

void JoinRoomPanel::SureClick()
{
    // std::stoll throws on an empty string. Leading zeros are lost in the conversion: "0042" is
    // sent as 42.
    if (m_currentRoomName.empty())
        return;
    // At most four digits, so the number always fits.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_JOIN_ROOM),
                               std::int64_t{std::stoll(m_currentRoomName)});
    PanelManager::ClosePanel("JoinPanel");
}

void JoinRoomPanel::CloseClick()
{
    PanelManager::ClosePanel("JoinPanel");
    PanelManager::OpenPanel("SelectModelPanel");
}

void JoinRoomPanel::JoinRoomResultCallback(const CustomParam& varlist)
{
    Pooled<CustomParam> room =
        CustomParam::Of(2, varlist.GetLong(2), varlist.GetInt(4), varlist.GetInt(3), varlist.GetInt(5));
    for (int first = 6; first < varlist.Count(); first += 6) {
        room->Add(varlist.GetLong(first));
        room->Add(varlist.GetString(first + 1));
        for (int i = 2; i < 6; ++i)
            room->Add(varlist.GetInt(first + i));
    }
    PanelManager::OpenPanel("RoomReadyPanel", UILAYER::NORMAL, std::move(room));
}

void JoinRoomPanel::SetRoomName(const std::string& name)
{
    if (!m_manifest.nametra)
        return;
    Object& slots = m_manifest.nametra->Owner();
    // Goes through all the slots, not just the filled ones, so a deleted digit disappears: "42"
    // fills the first two slots and blanks the rest.
    for (int i = 0; i < slots.ChildCount(); ++i) {
        Object& slot = slots.Child(i);
        if (slot.ChildCount() == 0)
            continue;
        SetText(slot.Child(0), i < static_cast<int>(name.size()) ? name.substr(i, 1) : "");
    }
}

} // namespace client
