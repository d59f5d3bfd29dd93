/*
 * Keeps declared properties and records in ordered lists and prepares their values for the wire.
 * An entry's position is its index there, so Declare only appends or merges, and nothing here
 * moves or removes an entry. The two message builders send names and types in that same order.
 * Convert brings a value to its column's type, and Write then encodes it by that type, so their
 * two switches must stay in step.
 */
#include "standin/Schema.h"

#include "engine/base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace standin {

void Schema::Table::Declare(Entry entry)
{
    // A linear search, so a repeated name lands on its first entry and keeps that entry's index.
    const auto known = std::ranges::find(m_entries, entry.name, &Entry::name);
    if (known == m_entries.end())
        return m_entries.push_back(std::move(entry));
    if (known->types != entry.types)
        throw std::logic_error(fmt::format("{} is declared twice, with different types", entry.name));
    // Bits are only ever added: Private from one topic and Saved from another give 3, and a later
    // Plain clears neither.
    known->traits |= entry.traits;
    // An invalid initial means none was given and leaves the earlier value alone. Of two that were
    // given, the later wins.
    if (entry.initial.IsValid())
        known->initial = entry.initial;
}

std::optional<int> Schema::Table::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found == m_entries.end())
        return std::nullopt;
    return static_cast<int>(found - m_entries.begin());
}

int Schema::Table::IndexOf(std::string_view name) const
{
    if (const auto index = Find(name))
        return *index;
    throw std::out_of_range(fmt::format("{} is not declared", name));
}

NetSender Schema::PropertyMessage() const
{
    NetSender message(Opcodes::StocPropertyTable);
    message.WriteCount(properties.Entries().size());
    for (const Entry& property : properties.Entries()) {
        message.WriteStringNoLen(property.name);
        // Only the first type is sent, and front() needs the list not to be empty.
        message.WriteInt8(static_cast<std::uint8_t>(property.types.front()));
    }
    return message;
}

NetSender Schema::RecordMessage() const
{
    NetSender message(Opcodes::StocRecordTable);
    message.WriteCount(records.Entries().size());
    for (const Entry& record : records.Entries()) {
        message.WriteStringNoLen(record.name);
        message.WriteCount(record.types.size());
        for (const SC_DATA_TYPE_ENUM type : record.types)
            message.WriteInt8(static_cast<std::uint8_t>(type));
    }
    return message;
}

Param Schema::Convert(const Entry& entry, std::size_t column, const Param& value)
{
    const SC_DATA_TYPE_ENUM type = entry.types.at(column);
    // Both sides must be text or both must be numbers. Numbers may still change their kind in the
    // switch below.
    if ((type == SC_TYPE_STRING) != (value.Type() == ParamType::STRING))
        throw std::invalid_argument(fmt::format("{} cannot hold \"{}\"", entry.name, value.ToString()));
    switch (type) {
    case SC_TYPE_BYTE: return Param(value.GetByte());
    case SC_TYPE_WORD: return Param(value.GetInt16());
    case SC_TYPE_DWORD: return Param(value.GetInt());
    case SC_TYPE_FLOAT: return Param::MakeForFloat(value.GetFloat());
    case SC_TYPE_DOUBLE: return Param(value.GetDouble());
    // A malformed text from a client must not reach the state file.
    case SC_TYPE_STRING: return Param(Utf8::Encode(Utf8::Decode(value.GetString())));
    // Types without a case of their own, such as SC_TYPE_QWORD, travel as 64-bit integers, here
    // and in Write.
    default: return Param(value.GetLong());
    }
}

void Schema::Write(NetSender& message, SC_DATA_TYPE_ENUM type, const Param& value)
{
    switch (type) {
    case SC_TYPE_BYTE: return message.WriteInt8(value.GetByte());
    case SC_TYPE_WORD: return message.WriteInt16(value.GetInt16());
    case SC_TYPE_DWORD: return message.WriteInt32(value.GetInt());
    case SC_TYPE_FLOAT: return message.WriteFloat(value.GetFloat());
    case SC_TYPE_DOUBLE: return message.WriteDouble(value.GetDouble());
    case SC_TYPE_STRING: return message.WriteString(value.GetString());
    default: return message.WriteInt64(value.GetLong());
    }
}

} // namespace standin
