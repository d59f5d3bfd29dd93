/*
 * Asks the server for another player's card by name and fills the widgets from the XML answer.
 * OnStart sends the request, and the answer reaches ResolverXML through the listener set in
 * Register. ResolverXML keeps the id in rguid, which AddFriend needs, while the chat and report
 * buttons work from m_targetName alone.
 */
#include "client/ui/social/FriendInfoPanel.h"

#include "client/config/RoleTables.h"
#include "client/net/ServerTimeManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>

namespace client {

// 3723000 milliseconds are one hour, two minutes and three seconds, shown as "1:2:3".
std::string FriendInfoPanel::PlayTime(std::int64_t milliseconds)
{
    return ServerTimeManager::ConvertLongToString(milliseconds);
}

void FriendInfoPanel::Describe(TypeBuilder<FriendInfoPanel>& type)
{
    HIDESEEK_HANDLERS(type, AddFriend, ChatFriend, ReportChat, CloseClick);
}

// The id of the last answer would otherwise send a request to the previous player.
void FriendInfoPanel::OnStart()
{
    rguid.clear();
    const CustomParam* data = Data();
    // Without both a name and a friend flag nothing is requested, and the emptied rguid keeps
    // AddFriend from sending.
    if (!data || data->Count() < 2)
        return;
    IsFriend = data->GetBool(1);
    SetActive(m_manifest.msg, IsFriend);
    SetActive(m_manifest.addfriend, !IsFriend);
    m_targetName = data->GetString(0);
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OTHER_ROLE_INFO, m_targetName);
}

void FriendInfoPanel::Register()
{
    Listen(SERVER_CUSTOMMSG_CHECK_ROLE_INFO, {this, &FriendInfoPanel::CheckRoleCallBack});
}

void FriendInfoPanel::ResolverXML(std::string_view msg)
{
    XmlNode document;
    try {
        document = ParseXml(msg);
    } catch (const XmlError& error) {
        Log::Warning("the player's card cannot be read: {}", error.what());
        return;
    }
    const XmlNode& root = document.Root();
    if (root.name != "object") {
        Log::Info("root is null");
        return;
    }
    const XmlNode* player = root.Child("PlayerInfo");
    const XmlNode* prop = player ? player->Child("PropInfo") : nullptr;
    if (!prop)
        return;

    SetText(m_manifest.name, EscapeMarkup(prop->AttributeOr("Name")));
    SetText(m_manifest.level, "LV." + EscapeMarkup(prop->AttributeOr("Level")));
    // Kept whole, since AddFriend sends the full id; only the label drops the last four digits, so
    // 123456789 shows as 12345.
    rguid = prop->AttributeOr("RGuid");
    if (rguid.size() >= 4)
        SetText(m_manifest.id, EscapeMarkup(rguid.substr(0, rguid.size() - 4)));
    if (const std::string sex = prop->AttributeOr("Sex"); !sex.empty())
        SetSimage(m_manifest.sex, RoleKeyCfgLoader::SexSpriteName(sex == "0" ? 0 : 1));
    // Only "1" and "0" count as states; any other value leaves the label as it is.
    if (const std::string online = prop->AttributeOr("Online"); online == "1" || online == "0")
        ShowFriendState(m_manifest.state, online == "1" ? 1 : 0);
    // An empty text counts as 0 without a warning; a text that is no number also counts as 0 but
    // is logged.
    const auto number = [&](std::string_view attribute) {
        const std::string text = prop->AttributeOr(attribute);
        const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(text);
        if (!value && !text.empty())
            Log::Warning("the player's card has a {} that is no number: \"{}\"", attribute, text);
        return value.value_or(0);
    };
    SetText(m_manifest.totalnum, number("SeekerGames") + number("HiderGames"));
    SetText(m_manifest.time, PlayTime(number("TotalGameTime")));
    SetSimage(m_manifest.icon, prop->AttributeOr("Hat"));
    const std::string guild = prop->AttributeOr("GuildName");
    SetText(m_manifest.teamname, guild.empty() ? "-" : EscapeMarkup(guild));
}

void FriendInfoPanel::AddFriend()
{
    if (rguid.empty())
        return;
    // The request carries the id as a 64-bit number, so a text that does not parse is logged and
    // nothing is sent.
    const std::optional<std::int64_t> id = ParseNumber<std::int64_t>(rguid);
    if (!id) {
        Log::Warning("the player's card has an id that is no number: \"{}\"", rguid);
        return;
    }
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), *id);
}

void FriendInfoPanel::ChatFriend()
{
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 2, m_targetName);
}

void FriendInfoPanel::ReportChat()
{
    PanelManager::OpenPanel("ReportChatPanel", UILAYER::HIGH, 2, m_targetName);
}

} // namespace client
