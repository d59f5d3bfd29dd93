/*
 * Holds an object's properties and records, and sends a message for each change. Both are stored
 * under their index in the schema, which also gives the types for conversion and the traits that
 * decide who sees a value and whether it is saved. Setters convert, store and then call Publish,
 * which derived classes route to clients. WriteProperties and SendRecords give a newcomer the
 * whole state instead. Save and Load use names, and Load goes through the same setters.
 */
#include "standin/Replica.h"

#include "engine/base/Json.h"
#include "standin/Peer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace standin {
namespace {

bool IsVisible(const Schema::Entry& entry, bool isOwner)
{
    // The owner sees everything, others only what is not marked Private.
    return isOwner || !(entry.traits & Private);
}

Json ToJson(const Param& value)
{
    if (value.Type() == ParamType::STRING)
        return value.GetString();
    return value.IsFloatNumber() ? Json(value.GetDouble()) : Json(value.GetLong());
}

Param ToParam(const Json& value)
{
    if (value.IsString())
        return Param(value.AsString());
    return value.IsInteger() ? Param(value.AsInteger()) : Param(value.AsNumber());
}

bool Fits(const Schema::Entry& entry, const Json::Array& values)
{
    // Ranges of different length are unequal, so a row saved with another number of columns does
    // not fit. Any number fits any column that is not a string.
    return std::ranges::equal(entry.types, values, [](SC_DATA_TYPE_ENUM type, const Json& value) {
        return type == SC_TYPE_STRING ? value.IsString() : value.IsNumber();
    });
}

} // namespace

const Param& Replica::Get(std::string_view property) const
{
    const auto found = m_properties.find(m_schema.properties.IndexOf(property));
    // A property that was never set gives Param::None and is not added to the map.
    return found != m_properties.end() ? found->second : Param::None;
}

void Replica::SetValue(int property, const Param& value)
{
    const Schema::Entry& entry = m_schema.properties[property];
    const Param converted = Schema::Convert(entry, 0, value);
    // Compared after conversion, so a value that comes out the same as the stored one sends
    // nothing.
    if (std::exchange(m_properties[property], converted) == converted)
        return;

    NetSender message = Addressed(Opcodes::StocObjectProperty);
    // The layout of WriteProperties, a count and then pairs of index and value, here with one
    // pair.
    message.WriteCount(1);
    message.WriteCount(property);
    Schema::Write(message, entry.types.front(), converted);
    Publish(message, entry.traits & Private);
}

const std::vector<Row>& Replica::Rows(std::string_view record) const
{
    // Lets a record without rows return a reference too, without adding an entry.
    static const std::vector<Row> none;
    const auto found = m_records.find(m_schema.records.IndexOf(record));
    return found != m_records.end() ? found->second : none;
}

const Param& Replica::Cell(std::string_view record, int row, int column) const
{
    // Both lookups are checked: a negative row becomes a huge index and throws std::out_of_range,
    // as does any row of an empty record.
    return Rows(record).at(row).at(column);
}

int Replica::FindValue(std::string_view record, int column, const Param& value) const
{
    const std::vector<Row>& rows = Rows(record);
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.at(column) == value; });
    // The first match wins; -1 means that no row has the value.
    return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

void Replica::AddRow(std::string_view record, Row row)
{
    const int index = m_schema.records.IndexOf(record);
    const Schema::Entry& entry = m_schema.records[index];
    // Later code indexes the schema's types by column, so each stored row must have exactly that
    // many cells.
    if (row.size() != entry.types.size())
        throw std::invalid_argument(
            fmt::format("{} has {} columns, not {}", record, entry.types.size(), row.size()));
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = Schema::Convert(entry, column, row[column]);

    std::vector<Row>& rows = m_records[index];
    // Published before it is stored, while rows.size() is still the new row's index and the row
    // has not been moved from. With three rows present, the message says first row 3, count 1.
    PublishRecord(RowsMessage(index, rows.size(), {&row, 1}), index);
    rows.push_back(std::move(row));
}

void Replica::SetCellValue(int record, int row, int column, const Param& value)
{
    const Schema::Entry& entry = m_schema.records[record];
    // Checks row and column before the column is used on the schema below.
    Param& cell = m_records[record].at(row).at(column);
    // Unlike SetValue, this publishes even when the cell keeps its value.
    cell = Schema::Convert(entry, column, value);

    NetSender message = RecordMessage(Opcodes::StocRecordSetValue, record);
    message.WriteCount(1);
    message.WriteCount(row);
    message.WriteInt8(static_cast<std::uint8_t>(column));
    Schema::Write(message, entry.types[column], cell);
    PublishRecord(message, record);
}

void Replica::RemoveRow(std::string_view record, int row)
{
    const int index = m_schema.records.IndexOf(record);
    std::vector<Row>& rows = m_records[index];
    // Has to be tested by hand, since erasing past the end is undefined.
    if (row < 0 || row >= std::ssize(rows))
        throw std::out_of_range(fmt::format("{} has no row {}", record, row));
    // Later rows move up: with row 1 gone, the old row 2 is row 1, so clients must apply these
    // messages in order.
    rows.erase(rows.begin() + row);

    NetSender message = RecordMessage(Opcodes::StocRecordRemoveRow, index);
    message.WriteCount(row);
    PublishRecord(message, index);
}

void Replica::ClearRecord(std::string_view record)
{
    const int index = m_schema.records.IndexOf(record);
    // The entry stays in the map without rows, and SendRecords passes over it.
    m_records[index].clear();
    PublishRecord(RecordMessage(Opcodes::StocRecordClear, index), index);
}

void Replica::WriteProperties(NetSender& message, bool isOwner) const
{
    const auto isVisible = [&](const auto& each) {
        return IsVisible(m_schema.properties[each.first], isOwner);
    };
    // The count goes ahead of the values, so it must use the same test as the loop, or the reader
    // would lose its place.
    message.WriteCount(std::ranges::count_if(m_properties, isVisible));
    for (const auto& property : m_properties) {
        if (isVisible(property)) {
            message.WriteCount(property.first);
            Schema::Write(message, m_schema.properties[property.first].types.front(), property.second);
        }
    }
}

void Replica::SendRecords(Peer& peer, bool isOwner) const
{
    for (const auto& [record, rows] : m_records) {
        // Each record goes whole in one message, starting at row 0.
        if (!rows.empty() && IsVisible(m_schema.records[record], isOwner))
            peer.Send(RowsMessage(record, 0, rows));
    }
}

Json Replica::Save() const
{
    // Starts as an empty object, so that Load can walk it even when no property is saved.
    Json properties = Json::Members();
    for (const auto& [index, value] : m_properties) {
        if (const Schema::Entry& entry = m_schema.properties[index]; entry.traits & Saved)
            properties.Set(entry.name, ToJson(value));
    }
    Json records = Json::Members();
    for (const auto& [index, rows] : m_records) {
        if (const Schema::Entry& entry = m_schema.records[index]; entry.traits & Saved) {
            Json::Array savedRows;
            for (const Row& row : rows) {
                Json::Array cells;
                std::ranges::transform(row, std::back_inserter(cells), ToJson);
                savedRows.emplace_back(std::move(cells));
            }
            records.Set(entry.name, std::move(savedRows));
        }
    }
    return Json::Members{{"properties", std::move(properties)}, {"records", std::move(records)}};
}

void Replica::Load(const Json& state)
{
    for (const auto& [name, value] : state.At("properties").AsObject()) {
        const auto index = m_schema.properties.Find(name);
        // Names that the schema lacks and values of the wrong kind are skipped, and the property
        // keeps what it had. The parentheses make an array of one value, to match the property's
        // single type.
        if (index && Fits(m_schema.properties[*index], Json::Array(1, value)))
            SetValue(*index, ToParam(value));
    }
    for (const auto& [name, rows] : state.At("records").AsObject()) {
        const auto index = m_schema.records.Find(name);
        for (const Json& cells : rows.AsArray()) {
            if (index && Fits(m_schema.records[*index], cells.AsArray())) {
                Row row;
                std::ranges::transform(cells.AsArray(), std::back_inserter(row), ToParam);
                // Appends, so rows already in the record stay in front of the loaded ones.
                AddRow(name, std::move(row));
            }
        }
    }
}

// Each change message starts with the kind and id of its object.
NetSender Replica::Addressed(Opcodes opcode) const
{
    NetSender message(opcode);
    message.WriteInt8(static_cast<std::uint8_t>(m_kind));
    message.WriteInt64(m_id);
    return message;
}

NetSender Replica::RecordMessage(Opcodes opcode, int record) const
{
    NetSender message = Addressed(opcode);
    message.WriteCount(record);
    return message;
}

NetSender Replica::RowsMessage(int record, std::size_t firstRow, std::span<const Row> rows) const
{
    NetSender message = RecordMessage(Opcodes::StocRecordAddRow, record);
    message.WriteCount(firstRow);
    message.WriteCount(rows.size());
    // Cells follow row by row with no column count, which the schema implies. Two rows of three
    // columns from the start are written as 0, 2 and six values.
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            Schema::Write(message, m_schema.records[record].types[column], row[column]);
    }
    return message;
}

void Replica::PublishRecord(const NetSender& message, int record) const
{
    // The trait belongs to the whole record, so all its changes go to the same audience.
    Publish(message, m_schema.records[record].traits & Private);
}

} // namespace standin
