/*
 * Stores letters as rows of the receiver's record and pays out what is attached to them. Every
 * letter is made by Post, which writes the items as a small XML text through Appendix; ItemsOf
 * reads that text back when the player takes them, so the two must agree on its form. The client
 * names a letter by its id, which RowOf turns into a row at each request, since row numbers shift
 * when a letter is deleted.
 */
#include "standin/topics/MailTopic.h"

#include "client/net/wire/SocialCommands.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "standin/Player.h"
#include "standin/Server.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::string_view Letters = "RecvLetterRec";
// Positions in the constructor's type list, counted from 0.
constexpr int IdColumn = 0;
constexpr int ContentColumn = 6;
constexpr int TakenColumn = 7;
constexpr int AppendixColumn = 8;
constexpr int ReadColumn = 10;
// Item ids of letters; the reward tables' ids in Purse.h are different numbers for the same
// currencies.
constexpr int GoldCoin = 1001;
constexpr int Diamonds = 1002;
// Days from 1899-12-30 to 1970-01-01.
constexpr double UnixEpochDay = 25569;

// The welcome's text, a key and the name it greets.
std::string Greeting(std::string_view name)
{
    // OnRenamed finds a greeting by comparing the whole text, so letters stored in an older form
    // would no longer match if this one changed.
    return fmt::format("mail_welcome_content#{}", name);
}

std::string Appendix(const std::vector<MailTopic::Item>& items)
{
    // No items give an empty text, which ItemsOf reads back as no items. Otherwise each item
    // becomes one obj element, such as cfg 1001 with amount 500.
    if (items.empty())
        return {};
    std::string document = "<mail>";
    for (const MailTopic::Item& item : items)
        document += fmt::format(R"(<obj cfg="{}" amount="{}"/>)", item.cfg, item.amount);
    return document + "</mail>";
}

// A stored letter's items, which this topic wrote itself.
std::vector<MailTopic::Item> ItemsOf(const std::string& appendix)
{
    std::vector<MailTopic::Item> items;
    if (appendix.empty())
        return items;
    const XmlNode document = ParseXml(appendix);
    // A missing or unreadable number becomes 0; a cfg of 0 matches neither currency in OnTake and
    // pays nothing.
    for (const XmlNode& obj : document.Root().children)
        if (obj.IsElement() && obj.name == "obj")
            items.push_back({ParseNumber<int>(obj.AttributeOr("cfg")).value_or(0),
                             ParseNumber<int>(obj.AttributeOr("amount")).value_or(0)});
    return items;
}

} // namespace

MailTopic::MailTopic(Server& server) : Topic(server)
{
    Property("GoldCoin", SC_TYPE_DWORD, Saved);
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    // Eleven columns; Post must pass its values in this order and with these types, hence its
    // explicit 64-bit zero and empty string.
    Record(std::string(Letters),
           {SC_TYPE_QWORD, SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_QWORD, SC_TYPE_STRING, SC_TYPE_STRING,
            SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_DOUBLE, SC_TYPE_DWORD},
           Private | Saved);
    On(CLIENT_CUSTOMMSG_READ_LETTER, &MailTopic::OnRead);
    On(CLIENT_CUSTOMMSG_GET_LETTER_APPENDIX, &MailTopic::OnTake);
    On(CLIENT_CUSTOMMSG_DEL_LETTER, &MailTopic::OnDelete);
    Command("mail TITLE", "sends you a letter with 100 gold", &MailTopic::OnSend);
}

void MailTopic::OnPlayerCreated(Player& player)
{
    if (player.IsBot())
        return;
    Post(player, {"mail_sender_system",
                  "mail_welcome_title",
                  Greeting(player.Name()),
                  {{GoldCoin, 500}, {Diamonds, 20}}});
}

void MailTopic::OnRenamed(Player& player, std::string_view oldName)
{
    // The player already bears the new name here, so the old greeting can only be built from the
    // argument. Letters sent by the command carry the same greeting and are changed too.
    const std::string old = Greeting(oldName);
    const std::string greeting = Greeting(player.Name());
    const std::vector<Row>& rows = player.Rows(Letters);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        if (player.Cell(Letters, row, ContentColumn).GetString() == old)
            player.SetCell(Letters, row, ContentColumn, greeting);
}

void MailTopic::Post(Player& to, const Letter& letter)
{
    // Days as a fraction, from milliseconds: noon on 1970-01-01 gives 25569.5.
    const double date = UnixEpochDay + static_cast<double>(m_server.Now()) / 86'400'000;
    // The counter starts at 0 with the topic, while saved letters keep their ids. Raising it to
    // the highest one present keeps ids unique within the record: with 4 and 9 stored, the next is
    // 10.
    for (const auto& row : to.Rows(Letters))
        m_lastId = std::max(m_lastId, row[IdColumn].GetLong());
    to.AddRow(Letters, ++m_lastId, letter.sender, static_cast<int>(client::E_LETTER_FROM_SYS),
              std::int64_t{0}, std::string(), letter.title, letter.content, 0, Appendix(letter.items), date,
              0);
}

int MailTopic::RowOf(const Player& player, std::int64_t id) const
{
    return player.FindRow(Letters, IdColumn, id);
}

void MailTopic::OnRead(Player& player, CustomParam& args)
{
    if (const int row = RowOf(player, args.ReadNextInt64());
        row >= 0 && player.Cell(Letters, row, ReadColumn).GetInt() == 0)
        player.SetCell(Letters, row, ReadColumn, 1);
}

// Gold and diamonds go to the purse; other items have no place here yet.
void MailTopic::OnTake(Player& player, CustomParam& args)
{
    const int row = RowOf(player, args.ReadNextInt64());
    // The mark set below stops a second request from paying the same letter again.
    if (row < 0 || player.Cell(Letters, row, TakenColumn).GetInt() != 0)
        return;
    for (const Item& item : ItemsOf(player.Cell(Letters, row, AppendixColumn).GetString())) {
        if (item.cfg == GoldCoin)
            player.Increase("GoldCoin", item.amount);
        else if (item.cfg == Diamonds)
            player.Increase("Diamonds", item.amount);
    }
    player.SetCell(Letters, row, TakenColumn, 1);
    player.Tell("mail_taken_toast");
}

void MailTopic::OnDelete(Player& player, CustomParam& args)
{
    // Stepped over, because the id is the second argument.
    args.ReadNextInt32();
    // The attachment goes with the row, taken or not.
    if (const int row = RowOf(player, args.ReadNextInt64()); row >= 0)
        player.RemoveRow(Letters, row);
}

std::string MailTopic::OnSend(Player& player, const std::vector<std::string>& words)
{
    // The command line was split into words, so a title of several is joined again with single
    // spaces.
    std::string title = words.empty() ? "mail_welcome_title" : words.front();
    for (std::size_t i = 1; i < words.size(); ++i)
        title += " " + words[i];
    Post(player, {"mail_sender_system", title, Greeting(player.Name()), {{GoldCoin, 100}}});
    return "sent";
}

} // namespace standin
