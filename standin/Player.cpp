/*
 * Adds to Actor what concerns the player's own client: private changes, custom messages and
 * closing its connection. Everything for that client passes through SendMessage, which drops it
 * when there is none.
 */
#include "standin/Player.h"

namespace standin {
namespace {

constexpr int ToolBoxCapacity = 32;
constexpr int ToastKind = 2;

} // namespace

Player::Player(const Schema& schema, std::int64_t id, bool isBot)
    : Actor(schema, id, EntityType::PlayerEntity), m_isBot(isBot),
      m_toolBox(schema, *this, VIEW_ID_TOOL_Box, ToolBoxCapacity)
{
    // Nothing is sent yet, because m_shownIn is still null. Properties without an initial value
    // stay unset.
    for (const Schema::Entry& property : schema.properties.Entries()) {
        if (property.initial.IsValid())
            Set(property.name, property.initial);
    }
}

void Player::Tell(std::string_view key, const std::vector<std::string>& arguments) const
{
    CustomParam args;
    args.Add(ToastKind);
    args.Add(key);
    args.AddList(arguments);
    Send(SERVER_CUSTOMMSG_SYSINFO, args);
}

void Player::SendClientRecord(std::string_view name, const std::vector<Row>& rows) const
{
    CustomParam args;
    args.Add(name);
    args.AddInt(0);
    // The width is told once, from the first row, so all rows need the same number of cells;
    // without rows it is 0.
    args.AddInt(rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (const Row& row : rows)
        args.AddList(row);
    Send(SERVER_CUSTOMMSG_VIRTUAL_RECORD_FINISH, args);
}

void Player::SendMessage(const NetSender& message) const
{
    if (m_peer)
        m_peer->Send(message);
}

void Player::Drop() const
{
    if (m_peer) {
        // Closing discards what is still queued, so the flush comes first.
        m_peer->connection->Flush();
        m_peer->connection->Close();
    }
}

void Player::Publish(const NetSender& message, bool isPrivate) const
{
    // Before the actor is shown nothing is sent, as Introduce will carry the current values.
    // Actor::Publish ignores private messages, so none goes out twice.
    if (m_shownIn && isPrivate)
        SendMessage(message);
    Actor::Publish(message, isPrivate);
}

} // namespace standin
