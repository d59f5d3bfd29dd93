/*
 * Keeps each waiting invitation as a row in the invited player's record and passes the outcome
 * back to the sender. A player's message and the bot command both end in Invite, which adds the
 * row and announces it; an answer takes the row out again. Sender and kind together identify a
 * row, so both must be compared wherever a single one is looked up.
 */
#include "standin/topics/InviteTopic.h"

#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/FriendTopic.h"

namespace standin {
namespace {

constexpr std::string_view Answers = "AnswerRec";
// Column numbers count from 0 in the constructor's type list, and Invite fills the row in that
// same order; the three must change together.
constexpr int KindColumn = 0;
constexpr int NameColumn = 2;
constexpr int SenderColumn = 3;

} // namespace

InviteTopic::InviteTopic(Server& server) : Topic(server)
{
    Record(std::string(Answers),
           {SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_QWORD, SC_TYPE_QWORD, SC_TYPE_DWORD,
            SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_STRING},
           Private);
    On(CLIENT_CUSTOMMSG_REQUEST, &InviteTopic::OnInvite);
    On(CLIENT_CUSTOMMSG_REQUEST_ANSWER, &InviteTopic::OnAnswer);
    On(CLIENT_CUSTOMMSG_REJECT_ALL, &InviteTopic::OnRejectAll);
    Command("invite [team|room|clone]", "has a bot invite you", &InviteTopic::OnCommand);
}

// The row first: the client reads the record when the message arrives.
void InviteTopic::Invite(const Player& from, Player& to, int kind) const
{
    // One sender can have one waiting row of a kind: asking for a room (2) twice leaves one row
    // and sends one message, while asking for a team (1) adds another.
    for (std::size_t row = 0; row < to.Rows(Answers).size(); ++row)
        if (to.Cell(Answers, static_cast<int>(row), SenderColumn).GetLong() == from.Guid() &&
            to.Cell(Answers, static_cast<int>(row), KindColumn).GetInt() == kind)
            return;
    to.AddRow(Answers, kind, static_cast<int>(client::E_INVITE_SUBTYPE_FRIEND), from.Name(), from.Guid(),
              to.Guid(), from.Int("Level"), from.Int("RoleKey"),
              m_server.GetTopic<FriendTopic>().HeadOf(from), 0,
              std::string("Lv.") + std::to_string(from.Int("Level")));
    to.Send(SERVER_CUSTOMMSG_REQUEST);
}

// A sender may wait in several rows of one player, one for each kind of invitation.
void InviteTopic::OnRenamed(Player& player, std::string_view /*oldName*/)
{
    // The rows lie with the invited, not with the sender, so all players have to be searched.
    for (Player* other : m_server.Players())
        for (int row = 0; row < static_cast<int>(other->Rows(Answers).size()); ++row)
            if (other->Cell(Answers, row, SenderColumn).GetLong() == player.Guid())
                other->SetCell(Answers, row, NameColumn, player.Name());
}

void InviteTopic::OnInvite(Player& player, CustomParam& args)
{
    const int kind = args.ReadNextInt32();
    // Arguments are read in sequence; this one is only stepped over to reach the guid.
    args.ReadNextInt32();
    Player* other = m_server.FindPlayer(args.ReadNextInt64());
    if (!other || other == &player)
        return;
    if (other->IsBot())
        return player.Tell("invite_taken", {other->Name()});
    Invite(player, *other, kind);
}

void InviteTopic::OnAnswer(Player& player, CustomParam& args)
{
    const int kind = args.ReadNextInt32();
    args.ReadNextInt32();
    const std::int64_t sender = args.ReadNextInt64();
    // Any number but 1 is a refusal.
    const bool accepted = args.ReadNextInt32() == 1;
    for (int row = 0; row < static_cast<int>(player.Rows(Answers).size()); ++row)
        if (player.Cell(Answers, row, SenderColumn).GetLong() == sender &&
            player.Cell(Answers, row, KindColumn).GetInt() == kind) {
            // Invite lets in no second row of this sender and kind, so the search can end here.
            player.RemoveRow(Answers, row);
            break;
        }
    if (const Player* from = m_server.FindPlayer(sender); from && !from->IsBot())
        from->Tell(accepted ? "invite_taken" : "invite_refused", {player.Name()});
}

void InviteTopic::OnRejectAll(Player& player)
{
    // Unlike after a single refusal, no sender is told.
    player.ClearRecord(Answers);
}

std::string InviteTopic::OnCommand(Player& player, const std::vector<std::string>& words)
{
    const std::string kind = words.empty() ? "room" : words.front();
    // No word at all and an unknown word both mean a room, 2.
    const int type = kind == "team" ? 1 : kind == "clone" ? 3 : 2;
    const Player* bella = m_server.FindPlayer("Bella");
    if (!bella)
        return "Bella is not here";
    Invite(*bella, player, type);
    return "invited";
}

} // namespace standin
