/*
 * Turns the server's chat messages into ChatData lines and files them by channel, partner or
 * group, at most MAXCOUNT to a list. A live line is decoded, stored and only then announced, so a
 * handler of the ChatData event finds it already in its list. The lists are handed out as shared
 * pointers and changed in place, so holders see new lines without asking. InitPlayerName has to
 * run before lines arrive, because own lines are recognised, and own whispers filed, by the name
 * it notes.
 */
#include "client/ui/social/ChatModuleManager.h"

#include "client/config/ConfigManager.h"
#include "client/config/SensitiveCfgLoader.h"
#include "client/core/GameConvert.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameItemUtil.h"
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <regex>

namespace client {
namespace {

// The arguments are the colour as RRGGBBAA without its hash, the item id, the colour as #RRGGBB,
// and the escaped name.
constexpr std::string_view chatItemFormat = "<href color={0} content=3,{1}><color={2}>{3}</color></href>";
constexpr std::string_view positionFormat =
    "<href color=7FFF00FF content=10,{0}_{1}_{2}><color=#7FFF00>{3}</color></href>";

// Appends under the cap, dropping the oldest line first.
void Append(std::vector<ChatData>& history, ChatData line)
{
    // A full list goes from 30 lines to 29 and back to 30. Every remaining line moves down one
    // index, which is the shift that ChatControl::NewItemAtEnd allows for.
    if (history.size() >= static_cast<std::size_t>(ChatModuleManager::MAXCOUNT))
        history.erase(history.begin());
    history.push_back(std::move(line));
}

// Accepts only the form #RRGGBB, such as #7FFF00. ItemLink cuts off the first character and relies
// on six digits being left.
bool IsColour(std::string_view colour)
{
    // The cast matters for bytes above 127: a negative char passed to isxdigit is undefined
    // behaviour.
    return colour.size() == 7 && colour[0] == '#' &&
           std::all_of(colour.begin() + 1, colour.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// An item link, or nothing when its quality has no colour: a link without one would not parse.
std::optional<std::string> ItemLink(int id, int quality, std::string_view name)
{
    // A quality of 0 or less looks up color_1. A result of #FF8800 then appears in the link twice,
    // as FF8800FF and as #FF8800.
    const std::string colour = GameItemUtil::GetLanguage("color_" + std::to_string(std::max(quality, 1)));
    if (!IsColour(colour))
        return std::nullopt;
    return fmt::format(fmt::runtime(chatItemFormat), std::string(colour.substr(1)) + "FF", id, colour,
                       EscapeMarkup(name));
}

// Needs all six parts, which both callers check. For psi_3_1_10_0_20 the link's content is
// 10,3_1_10_0_20 and its label is the name of map 3 followed by (10,20).
std::string PositionLink(std::span<const std::string> parts)
{
    const int map = GameConvert::IntConvert(parts[1]);
    const int b = GameConvert::IntConvert(parts[2]);
    const std::string label =
        GameItemUtil::GetLanguage(fmt::format("minmap_name_{}", map)) + "(" + parts[3] + "," + parts[5] + ")";
    // The map and the second number have been through IntConvert, but the last three parts are
    // still the sender's strings and are escaped here.
    return fmt::format(fmt::runtime(positionFormat), map, b,
                       EscapeMarkup(parts[3] + "_" + parts[4] + "_" + parts[5]), EscapeMarkup(label));
}

std::string PlayerName()
{
    const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
    return player ? player->GetPropString("Name") : "";
}

} // namespace

void ChatModuleManager::InitManager()
{
    // Fetched before the first Listen, so that it is in place when a line arrives. The handlers
    // test it before use, and without it the text stays unfiltered.
    m_sensitiveLoader = ConfigManager::Get<SensitiveCfgLoader>();
    Listen(SERVER_CUSTOMMSG_CHECK_CHAT_WORLD, {this, &ChatModuleManager::OnServerChatWorld});
    Listen(SERVER_CUSTOMMSG_CHAT, {this, &ChatModuleManager::OnServerChat});
    Listen(SERVER_CUSTOMMSG_CHAT_EXTAND, {this, &ChatModuleManager::OnServerChatExtand});
    Listen(GameEventTypes::MainUIReady, {this, &ChatModuleManager::StartShowSysMsg});
    Listen(GameEventTypes::ExitScene, {this, &ChatModuleManager::ExitCallBack});
}

ChatHistory ChatModuleManager::GetChatData(ClientChat_ChildMsg channel)
{
    ChatHistory& history = Self().m_chatDatas[channel];
    if (!history)
        history = NewHistory();
    return history;
}

ChatHistory ChatModuleManager::GetSecretChatData(const std::string& name)
{
    ChatHistory& history = Self().m_secretDatas[name];
    if (!history)
        history = NewHistory();
    // Reading also prunes: a whisper that neither names the present role as speaker nor as target
    // is erased from the stored list. After a change of role from Old to New, the lines between
    // Old and this partner go. Indexes may shift, so a view must take its count from the list
    // returned here.
    const std::string me = PlayerName();
    std::erase_if(*history,
                  [&](const ChatData& line) { return line.targetName != me && line.speakerName != me; });
    return history;
}

// The names come in the map's sorted order, not by time. A partner whose history was merely asked
// for is among them, because GetSecretChatData creates the list it returns.
std::vector<std::string> ChatModuleManager::GetAllSelfChatName()
{
    std::vector<std::string> names;
    for (const auto& [name, history] : Self().m_secretDatas)
        names.push_back(name);
    return names;
}

void ChatModuleManager::AddChatData(ClientChat_ChildMsg channel, ChatData data)
{
    Append(*GetChatData(channel), std::move(data));
}

void ChatModuleManager::AddSecrectChatData(const std::string& name, ChatData data)
{
    // Looks the list up directly, because GetSecretChatData would prune it as well.
    ChatHistory& history = Self().m_secretDatas[name];
    if (!history)
        history = NewHistory();
    Append(*history, std::move(data));
}

void ChatModuleManager::AddSceneData(ChatData data)
{
    Append(*Self().m_sceneDatas, std::move(data));
}

void ChatModuleManager::AddTeamData(ChatData data)
{
    Append(*Self().m_teamDatas, std::move(data));
}

void ChatModuleManager::AddCloneData(ChatData data)
{
    Append(*Self().m_cloneDatas, std::move(data));
}

void ChatModuleManager::AddSystemMsg(std::string_view msg, ClientChat_ChildMsg position)
{
    ChatData line;
    line.speaker = CHAT_SPEAKER::SYSTEM;
    line.channel = position;
    // The stored line is drawn as markup and so is escaped, while the toast gets the message as it
    // came. The line is stored before the event, so that a handler can read it.
    line.text = EscapeMarkup(msg);
    AddChatData(position, std::move(line));
    GameItemUtil::ShowSystemMessage(msg);
    GameEventManager::RaiseEvent(GameEventTypes::SystemMessage, static_cast<int>(position));
}

void ChatModuleManager::ClearAllChatDatas()
{
    Self().m_chatOnReady = false;
    // The lists are let go, not emptied. The next GetChatData makes a different list, so a panel
    // has to fetch again instead of going on with its old pointer.
    Self().m_chatDatas.clear();
}

void ChatModuleManager::InitCheckChatDatas()
{
    // OnServerChatWorld appends what it receives, so without this step the requested history would
    // land behind lines already held.
    ClearAllChatDatas();
    SendToServerCheckChat(CHATTYPE_WORLD);
}

void ChatModuleManager::InitPlayerName()
{
    Self().m_userName = PlayerName();
}

void ChatModuleManager::SendToServerChat(const CustomParam& varlist)
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHAT, varlist);
}

void ChatModuleManager::SendToServerCheckChat(ClientChat_ChildMsg channel)
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHECK_CHAT, static_cast<int>(channel));
}

void ChatModuleManager::OnServerChatCheck()
{
    GameEventManager::RaiseEvent(GameEventTypes::ChatPlayerInfo);
}

void ChatModuleManager::OnServerClearChat()
{
    GameEventManager::RaiseEvent(GameEventTypes::ChatClear);
}

// A three-way result, not a less-than: times 5 and 3 give 1, and equal times give 0. Passed to
// std::sort as it is, both 1 and -1 would count as true.
int ChatModuleManager::SortIntegratedData(const ChatData& a, const ChatData& b)
{
    return a.time > b.time ? 1 : a.time < b.time ? -1 : 0;
}

// What a player typed is shown as typed: only the links made here are markup.
void ChatModuleManager::FormatSpecialChatdata(ChatData& data, std::string_view raw)
{
    // A whole-message form needs both its tag and its exact number of parts: cit_12_3_Sword has
    // four and becomes a link to item 12 of quality 3. Anything else goes to FormatSpecial, which
    // looks for escapes inside ordinary text. The flag is reset first, so that only the voice form
    // leaves it set.
    data.isVoice = false;
    const std::vector<std::string> parts = Split(raw, '_');
    if (parts.size() == 4 && parts[0] == "pvif") {
        data.isVoice = true;
        data.text = EscapeMarkup(parts[1]);
        data.voiceDuration = parts[2];
        data.voiceURL = parts[3];
        Log::Info("receive ------- voice data");
    } else if (parts.size() == 4 && parts[0] == "cit") {
        const std::optional<std::string> link =
            ItemLink(GameConvert::IntConvert(parts[1]), GameConvert::IntConvert(parts[2]), parts[3]);
        // Without a link the whole raw message is shown, not just the item's name, so the reader
        // sees what was sent.
        data.text = link ? *link : EscapeMarkup(raw);
        Log::Info("receive ------- item data");
    } else if (parts.size() == 6 && parts[0] == "psi") {
        data.text = PositionLink(parts);
        Log::Info("receive ------- position data");
    } else {
        data.text = FormatSpecial(raw);
    }
}

// Walks the matches from left to right, adding the escaped text before each one and then its link.
// In a message with cit_12 between yen signs, the words on both sides are kept as typed and only
// the middle becomes a link.
std::string ChatModuleManager::FormatSpecial(std::string_view content)
{
    if (content.empty())
        return "";
    // C2 A5 is the yen sign in UTF-8. The lazy match stops at the nearest closing sign, so two
    // escapes on one line stay separate. Being static, the expression is built only once.
    static const std::regex escape("\xC2\xA5[^\\n]*?\xC2\xA5");
    const std::string text(content);
    std::string result;
    std::size_t done = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), escape); match != std::sregex_iterator();
         ++match) {
        const std::string value = match->str();
        // Each yen sign takes two bytes: cit_12 with its signs is ten bytes long, and the six from
        // offset 2 are the inner text.
        const std::string inner = value.substr(2, value.size() - 4);
        const std::vector<std::string> parts = Split(inner, '_');
        std::optional<std::string> link;
        if (parts.size() == 2 && parts[0] == "cit") {
            const int cfg = GameConvert::IntConvert(parts[1]);
            // This short form carries only an id, so the quality and the name are looked up here;
            // the four-part form in FormatSpecialChatdata brings both with it.
            const int quality =
                GameConvert::IntConvert(EntityDefaultPropManager::GetDefaultProperty(cfg, "Color"));
            link = ItemLink(cfg, quality, GameItemUtil::GetLanguage("name_" + std::to_string(cfg)));
        } else if (parts.size() == 6 && parts[0] == "psi") {
            link = PositionLink(parts);
        }
        result += EscapeMarkup(std::string_view(text).substr(done, match->position() - done));
        // An escape that makes no link is put back whole, yen signs included.
        result += link ? *link : EscapeMarkup(value);
        done = match->position() + value.size();
    }
    // The text after the last match. When nothing matched, done is still 0 and this is the whole
    // message.
    result += EscapeMarkup(std::string_view(text).substr(done));
    return result;
}

// Positions 2 and 3 hold the speaker and the raw text for every channel that OnServerChat handles.
// The later positions differ by channel and are left to the caller.
ChatData ChatModuleManager::ReadLine(ClientChat_ChildMsg channel, CustomParam& args) const
{
    ChatData line;
    line.channel = channel;
    line.speakerName = args.GetString(2);
    // Until InitPlayerName has run there is no name to compare, and the line keeps the speaker
    // OTHER.
    if (m_userName && line.speakerName == *m_userName)
        line.speaker = CHAT_SPEAKER::ROLE;
    FormatSpecialChatdata(line, args.GetString(3));
    return line;
}

void ChatModuleManager::OnServerChat(CustomParam& args)
{
    const auto channel = static_cast<ClientChat_ChildMsg>(args.GetInt(1));
    ChatData line = ReadLine(channel, args);
    const auto filter = [this](std::string& text) {
        if (m_sensitiveLoader)
            text = m_sensitiveLoader->FromatDirtyLanguage(text);
    };
    // A scene message has its camp and guild at positions 4 and 5, where the others have the time
    // and the role key, so the scene case must not call this.
    const auto readCommon = [&] {
        line.time = args.GetDouble(4);
        line.rolekey = args.GetInt(5);
        line.hat = args.GetString(6);
        line.level = args.GetInt(7);
    };
    // Copied now because the switch moves the line into a list, while the event at the end still
    // needs the name.
    const std::string speaker = line.speakerName;
    switch (channel) {
    case CHATTYPE_SCENE:
        filter(line.text);
        line.camp = args.GetInt(4);
        line.guildName = args.GetString(5);
        AddSceneData(std::move(line));
        break;
    case CHATTYPE_TEAM:
    case CHATTYPE_ROOM:
    case CHATTYPE_CLONING:
        readCommon();
        line.guildName = args.GetString(8);
        channel == CHATTYPE_CLONING ? AddCloneData(std::move(line)) : AddTeamData(std::move(line));
        break;
    case CHATTYPE_WHISPER: {
        filter(line.text);
        readCommon();
        line.targetName = args.GetString(8);
        line.guildName = args.GetString(9);
        // An own whisper is filed under its receiver and an incoming one under its sender. A line
        // from the player to Ann and her answer therefore both land in Ann's list.
        const std::string partner = line.speaker == CHAT_SPEAKER::ROLE ? line.targetName : line.speakerName;
        AddSecrectChatData(partner, std::move(line));
        break;
    }
    default:
        filter(line.text);
        readCommon();
        line.guildName = args.GetString(8);
        AddChatData(channel, std::move(line));
        break;
    }
    // Raised after the line is stored, since handlers fetch the list and count on finding it
    // there.
    GameEventManager::RaiseEvent(GameEventTypes::ChatData, static_cast<int>(channel), speaker);
}

void ChatModuleManager::OnServerChatWorld(CustomParam& args)
{
    constexpr int RunLength = 7;
    // The lines are runs of seven values from position 1 on: a list of 15 values holds two, at 1
    // and 8. A field added to the message must change RunLength along with the offsets below.
    for (int index = 1; index < args.Count(); index += RunLength) {
        ChatData line;
        line.channel = CHATTYPE_WORLD;
        line.speakerName = args.GetString(index);
        if (m_userName && line.speakerName == *m_userName)
            line.speaker = CHAT_SPEAKER::ROLE;
        FormatSpecialChatdata(line, args.GetString(index + 1));
        if (m_sensitiveLoader)
            line.text = m_sensitiveLoader->FromatDirtyLanguage(line.text);
        line.time = args.GetDouble(index + 2);
        line.rolekey = args.GetInt(index + 3);
        line.hat = args.GetString(index + 4);
        line.level = args.GetInt(index + 5);
        line.guildName = args.GetString(index + 6);
        AddChatData(CHATTYPE_WORLD, std::move(line));
    }
    const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
    // Raised once for the whole batch, and only when there is a main player whose GuildGuid is
    // zero or less. The stored lines raise no ChatData events of their own.
    if (player && player->GetPropLong("GuildGuid") <= 0) {
        m_chatOnReady = true;
        GameEventManager::RaiseEvent(GameEventTypes::ChatDatasReady);
    }
}

void ChatModuleManager::OnServerChatExtand(CustomParam& args)
{
    // A message for any channel but the scene is ignored here.
    if (args.GetInt(1) != static_cast<int>(CHATTYPE_SCENE))
        return;
    ChatData line;
    line.channel = CHATTYPE_SCENE;
    line.speakerName = args.GetString(2);
    FormatSpecialChatdata(line, args.GetString(3));
    if (m_sensitiveLoader)
        line.text = m_sensitiveLoader->FromatDirtyLanguage(line.text);
    line.camp = args.GetInt(4);
    line.guildName = args.GetString(5);
    const std::string speaker = line.speakerName;
    AddSceneData(std::move(line));
    GameEventManager::RaiseEvent(GameEventTypes::ChatData, static_cast<int>(CHATTYPE_SCENE), speaker);
}

} // namespace client
