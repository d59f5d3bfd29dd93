/*
 * Stores an object's tables of cells, with one map for what the server sent and one for what the
 * client made, and tells the listeners of a name about changes. Reads go through FindRecord, which
 * chooses the table that counts. Writes go to one of the two maps and then to NotifyRecord, which
 * runs last because a callback may change the same record. Server calls name a record by its index
 * in the shared schema, so DeclareRecords has to come before them.
 */
#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/NetReceiver.h"
#include "engine/base/Bytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace client {
namespace {

using enum KzNetobjectRecordChangeTypes;

// The pointer survives adding other entries, since std::map does not move its nodes, and ends when
// its own entry is erased.
template <class Map>
typename Map::mapped_type* Find(Map& map, std::string_view name)
{
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

// Builds a std::string only for a new name; an existing one is found by the view.
template <class Map>
typename Map::mapped_type& FindOrAdd(Map& map, std::string_view name)
{
    auto* found = Find(map, name);
    return found ? *found : map[std::string(name)];
}

// The message is made only on failure, for example "record Bag has no row 7".
void Require(bool condition, std::string_view record, std::string_view what, int index)
{
    if (!condition)
        throw std::out_of_range(fmt::format("record {} has no {} {}", record, what, index));
}

// Never shrinks. New rows come out absent and new cells empty.
template <class Items>
void GrowTo(Items& items, int size)
{
    if (std::ssize(items) < size)
        items.resize(static_cast<std::size_t>(size));
}

Param ReadCell(const RvRecordTableEntry& entry, int column, NetReceiver& message)
{
    // Must come before the column is used as an index into ColumnTypes.
    Require(column < entry.ColumnCount(), entry.RecordName, "column", column);
    Param value = RvNetDefine::ReadData(entry.ColumnTypes[column], message);
    if (value.IsEmpty())
        throw DataError(fmt::format("record {} column {} type not define:{}", entry.RecordName, column,
                                    static_cast<int>(entry.ColumnTypes[column])));
    return value;
}

} // namespace

void KzNetObject::DeclareRecords(std::vector<RvRecordTableEntry> entries)
{
    KzNetObjectManager::Self().m_recordTable = std::move(entries);
}

// The reference is good until the next DeclareRecords, which replaces the whole table.
const RvRecordTableEntry& KzNetObject::GetRecordEntry(int recordIndex)
{
    const auto& entries = KzNetObjectManager::Self().m_recordTable;
    if (recordIndex < 0 || recordIndex >= std::ssize(entries))
        throw std::out_of_range(fmt::format("Record index:{} not found", recordIndex));
    return entries[recordIndex];
}

int KzNetObject::GetRecordColumnNum(int recordIndex, bool /*flag*/)
{
    return GetRecordEntry(recordIndex).ColumnCount();
}

int KzNetObject::GetRecordColumnNum(std::string_view recordName)
{
    // Of two records with one name, the later counts.
    const auto& entries = KzNetObjectManager::Self().m_recordTable;
    const auto found =
        std::ranges::find(entries.rbegin(), entries.rend(), recordName, &RvRecordTableEntry::RecordName);
    return found != entries.rend() ? found->ColumnCount() : 0;
}

// The names are built once and never erased, so the reference stays valid for the rest of the run.
// "Bag" gives "REC_Bag".
const std::string& KzNetObject::GetClientRecordName(std::string_view name)
{
    static ByName<std::string> clientRecordNameDic;
    std::string& property = FindOrAdd(clientRecordNameDic, name);
    if (property.empty())
        property = fmt::format("REC_{}", name);
    return property;
}

// A client record with no rows still hides the server's, because only its presence counts. When
// neither map has the name, the object's REC_ property chooses a default record. Reading that
// property may store its fallback, which is why this method is not const.
const RecordRows* KzNetObject::FindRecord(std::string_view name)
{
    if (const RecordRows* rows = Find(m_clientRecords, name))
        return rows;
    if (const RecordRows* rows = Find(m_records, name))
        return rows;
    return EntityDefaultPropManager::GetDefaultRecord(name, GetPropInt(GetClientRecordName(name)));
}

// An absent row gives null, just like a row out of range. The pointer must not be kept across a
// change to the record.
const RecordRow* KzNetObject::FindRow(std::string_view name, int row)
{
    const RecordRows* rows = row >= 0 ? FindRecord(name) : nullptr;
    if (!rows || row >= std::ssize(*rows))
        return nullptr;
    const std::optional<RecordRow>& cells = (*rows)[row];
    return cells ? &*cells : nullptr;
}

// Absent rows count too: after a write to row 4 of an empty record, this gives 5.
int KzNetObject::GetRecordRowNum(std::string_view name)
{
    const RecordRows* rows = FindRecord(name);
    return rows ? static_cast<int>(rows->size()) : 0;
}

Param KzNetObject::GetRecordValue(std::string_view name, int row, int column)
{
    const RecordRow* cells = FindRow(name, row);
    return cells && column >= 0 && column < std::ssize(*cells) ? (*cells)[column] : Param();
}

bool KzNetObject::GetRecordRow(std::string_view name, int row, RecordRow& cells)
{
    // Done before the lookup, so a false result leaves no cells from an earlier call.
    cells.clear();
    const RecordRow* found = FindRow(name, row);
    if (found)
        cells = *found;
    return found != nullptr;
}

void KzNetObject::RegisterRecordChange(std::string_view name, NetObjectRecordChangeCallback callback)
{
    FindOrAdd(m_recordChangeCallbacks, name).push_back(std::move(callback));
}

void KzNetObject::UnregisterRecordChange(std::string_view name, const NetObjectRecordChangeCallback& callback)
{
    if (auto* callbacks = Find(m_recordChangeCallbacks, name))
        RemoveFirst(*callbacks, callback);
}

void KzNetObject::NotifyRecord(std::string_view name, KzNetobjectRecordChangeTypes change, int row,
                               int column, std::span<const Param> oldValue, int rowCount)
{
    // Keeps the object alive if a callback drops the last other reference. Unlike
    // shared_from_this, this gives null instead of throwing when no shared_ptr owns the object.
    const auto self = weak_from_this().lock();
    const auto* callbacks = Find(m_recordChangeCallbacks, name);
    for (std::size_t i = 0; callbacks && i < callbacks->size(); ++i) {
        // A copy, because a callback that registers another one can reallocate the list while this
        // one is still running.
        const NetObjectRecordChangeCallback callback = (*callbacks)[i];
        for (int k = 0; k < rowCount; ++k)
            callback(*this, name, change, row + k, column, oldValue);
    }
}

// The server passes the schema's column count as the width, so a new row gets all its cells at
// once. The client passes column + 1, so a row grows only as far as needed. Writing row 2, column
// 1 with width 2 into an empty record leaves rows 0 and 1 absent and makes row 2 an empty cell and
// the value.
void KzNetObject::SetCell(std::string_view name, RecordRows& rows, int row, int column, int width,
                          Param value)
{
    // Both checks come before any growth, so a refused write leaves the rows as they were.
    Require(row >= 0, name, "row", row);
    Require(column >= 0 && column < width, name, "column", column);
    GrowTo(rows, row + 1);
    RecordRow& cells = rows[row] ? *rows[row] : rows[row].emplace();
    GrowTo(cells, width);
    // The old value is moved into a local, so it outlasts whatever a callback does to the row.
    const Param oldValue = std::exchange(cells[column], std::move(value));
    NotifyRecord(name, SetValue, row, column, {&oldValue, 1});
}

void KzNetObject::RemoveRow(std::string_view name, RecordRows& rows, int rowIndex)
{
    Require(rowIndex >= 0 && rowIndex < std::ssize(rows), name, "row", rowIndex);
    // Taken out before the erase, because the callbacks receive a span over these cells. An absent
    // row is reported with an empty span.
    const RecordRow removed = std::move(rows[rowIndex]).value_or(RecordRow());
    rows.erase(rows.begin() + rowIndex);
    // The enumerator needs its full name here, since plain RemoveRow means this method.
    NotifyRecord(name, KzNetobjectRecordChangeTypes::RemoveRow, rowIndex, -1, removed);
}

void KzNetObject::AddRecordRow(int recordIndex, int rowIndex, int rowCount, NetReceiver& message)
{
    const RvRecordTableEntry& entry = GetRecordEntry(recordIndex);
    // All rows are read first: ones that went in before a failure would never be announced.
    RecordRows added;
    for (int k = 0; k < rowCount; ++k) {
        RecordRow& cells = added.emplace_back().emplace();
        for (int column = 0; column < entry.ColumnCount(); ++column)
            cells.push_back(ReadCell(entry, column, message));
    }
    RecordRows& rows = FindOrAdd(m_records, entry.RecordName);
    // Fills the gap when the rows start beyond the end. With 2 rows present, adding 2 at index 4
    // leaves rows 2 and 3 absent and puts the new ones at 4 and 5.
    GrowTo(rows, rowIndex);
    rows.insert(rows.begin() + rowIndex, std::move_iterator(added.begin()), std::move_iterator(added.end()));
    NotifyRecord(entry.RecordName, AddRow, rowIndex, -1, {}, rowCount);
}

// A record that holds nothing yet is passed over without a callback, but a bad row in an existing
// one throws.
void KzNetObject::RemoveRecordRow(int recordIndex, int rowIndex)
{
    const std::string& name = GetRecordEntry(recordIndex).RecordName;
    if (RecordRows* rows = Find(m_records, name))
        RemoveRow(name, *rows, rowIndex);
}

void KzNetObject::SetRecordValue(int recordIndex, NetReceiver& message)
{
    const RvRecordTableEntry& entry = GetRecordEntry(recordIndex);
    message.ReadEntries([&] {
        // Row and column are read in statements of their own because the order in which arguments
        // are evaluated is not fixed. Each cell is stored and announced as it is read, so the
        // cells before a failure stay.
        const int row = message.ReadUInt16();
        const int column = message.ReadByte();
        SetRecordValueFromServer(entry.RecordName, row, column, ReadCell(entry, column, message));
    });
}

// The name has to be in the schema: an undeclared one has 0 columns, and SetCell then refuses
// every column.
void KzNetObject::SetRecordValueFromServer(std::string_view name, int row, int column, Param value)
{
    SetCell(name, FindOrAdd(m_records, name), row, column, GetRecordColumnNum(name), std::move(value));
}

// Listeners hear of the clear even when there was no record to erase. The name belongs to the
// schema, so it survives the erase.
void KzNetObject::ClearRecord(int recordIndex)
{
    const std::string& name = GetRecordEntry(recordIndex).RecordName;
    if (name.empty())
        return;
    m_records.erase(name);
    NotifyRecord(name, Clear);
}

// Creates the record if needed, so callers that must not create one check for it first.
RecordRows& KzNetObject::ChangeClientRecord(std::string_view name)
{
    AddChangedClientRecord(name);
    return FindOrAdd(m_clientRecords, name);
}

void KzNetObject::AddRecordRow(std::string_view name, int rowIndex, RecordRow cells)
{
    // Checked first, so that a bad index neither creates the record nor marks it as changed.
    Require(rowIndex >= 0, name, "row", rowIndex);
    RecordRows& rows = ChangeClientRecord(name);
    GrowTo(rows, rowIndex);
    rows.emplace(rows.begin() + rowIndex, std::move(cells));
    NotifyRecord(name, AddRow, rowIndex);
}

// Appends a row made of the list's items from index on: index 4 and count 3 take items 4, 5 and 6.
void KzNetObject::AddRecordRow(std::string_view name, const CustomParam& list, int index, int count)
{
    RecordRow cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(list.GetParam(index + i));
    AddRecordRow(name, static_cast<int>(ChangeClientRecord(name).size()), std::move(cells));
}

bool KzNetObject::SetRecordRow(std::string_view name, int rowIndex, const CustomParam& list, int index,
                               int count)
{
    RecordRows* rows = Find(m_clientRecords, name);
    if (!rows || rowIndex < 0 || rowIndex >= std::ssize(*rows))
        return false;
    std::optional<RecordRow>& cells = (*rows)[rowIndex];
    // An absent row or one shorter than count throws before any cell is written. A count of 5 on a
    // row of 3 cells reports column 4, the last one needed.
    Require(cells && count <= std::ssize(*cells), name, "column", count - 1);
    for (int i = 0; i < count; ++i)
        (*cells)[i] = list.GetParam(index + i);
    // One call covers the whole row, with column -1 and no old value. Cells past count keep what
    // they had.
    NotifyRecord(name, SetValue, rowIndex);
    return true;
}

void KzNetObject::SetRecordValue(std::string_view name, int row, int column, Param value)
{
    SetCell(name, ChangeClientRecord(name), row, column, column + 1, std::move(value));
}

void KzNetObject::RemoveRecordRow(std::string_view name, int rowIndex)
{
    // Without this check, ChangeClientRecord would create the record that is to lose a row.
    if (m_clientRecords.contains(name))
        RemoveRow(name, ChangeClientRecord(name), rowIndex);
}

// Erasing the entry, not just its rows, lets the server's record or the default show again.
void KzNetObject::ClearRecord(std::string_view name)
{
    if (m_clientRecords.erase(std::string(name)) == 0)
        return;
    AddChangedClientRecord(name);
    NotifyRecord(name, Clear);
}

void KzNetObject::AddChangedClientRecord(std::string_view name)
{
    if (std::ranges::count(m_changedClientRecords, name) == 0)
        m_changedClientRecords.emplace_back(name);
}

void KzNetObject::OnClientRecordRefreshed(std::string_view name)
{
    // The mark goes before the callbacks run, so a change made by one of them marks the record
    // again for the next refresh.
    if (std::erase(m_changedClientRecords, name) > 0)
        NotifyRecord(name, ClientRefresh);
}

// The destination keeps its own callbacks and change marks.
void KzNetObject::CopyRecords(KzNetObject& destination, const KzNetObject& source)
{
    destination.m_records = source.m_records;
    destination.m_clientRecords = source.m_clientRecords;
}

} // namespace client
