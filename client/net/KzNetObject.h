#pragma once

#include "client/core/CustomParam.h"
#include "client/net/wire/RvNetDefine.h"
#include "engine/base/Delegate.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class KzNetObject;

enum class KzNetobjectRecordChangeTypes { AddRow, RemoveRow, SetValue, Clear, ClientRefresh };

// The object, the property's name, the old value (empty for a new property) and the new one.
using WqObjectPropChangeCallback = Delegate<void(KzNetObject&, std::string_view, const Param&, const Param&)>;

// The object, the record's name, the change, its row and column (-1 for all), and the old value: the cells
// of a removed row, or the one cell that was overwritten.
using NetObjectRecordChangeCallback = Delegate<void(
    KzNetObject&, std::string_view, KzNetobjectRecordChangeTypes, int, int, std::span<const Param>)>;

using RecordRow = std::vector<Param>;
// Absent rows fill the gap before a row that was written beyond the end.
using RecordRows = std::vector<std::optional<RecordRow>>;

// The client's copy of an object of the server, or an object that the client made for itself: named
// properties and named tables of records. Held by shared_ptr; main thread only.
class KzNetObject : public Tracked, public std::enable_shared_from_this<KzNetObject> {
public:
    KzNetObject() = default;
    explicit KzNetObject(std::int64_t objID, int configID = 0) : m_objectID(objID), m_configID(configID) {}
    explicit KzNetObject(int configID) : m_configID(configID) {}
    KzNetObject(const KzNetObject&) = delete;
    KzNetObject& operator=(const KzNetObject&) = delete;

    std::int64_t ID() const { return m_objectID; }
    int ConfigID() const { return m_configID; }
    void SetConfigID(int configID) { m_configID = configID; }

    // A missing property takes the default as its value, without a callback.
    bool GetPropBool(std::string_view name, bool fallback = false);
    std::uint8_t GetPropByte(std::string_view name, std::uint8_t fallback = 0);
    std::int16_t GetPropShort(std::string_view name, std::int16_t fallback = 0);
    int GetPropInt(std::string_view name, int fallback = 0);
    std::int64_t GetPropLong(std::string_view name, std::int64_t fallback = 0);
    float GetPropFloat(std::string_view name, float fallback = 0);
    double GetPropDouble(std::string_view name, double fallback = 0);
    std::string GetPropString(std::string_view name, std::string_view fallback = {});

    Param GetProperty(std::string_view name) const;
    // Also logs an error when the property is missing.
    Param GetPropertyUnsafe(std::string_view name) const;
    std::optional<std::string> GetPropToString(std::string_view name) const;
    bool HasProperty(std::string_view name);

    // Calls the callbacks when the value changes. The empty value is ignored.
    void SetProperty(std::string_view name, Param value);
    void SetPropBool(std::string_view name, bool value) { SetProperty(name, Param(value)); }
    void SetPropByte(std::string_view name, std::uint8_t value) { SetProperty(name, Param(value)); }
    void SetPropInt(std::string_view name, int value) { SetProperty(name, Param(value)); }
    void SetPropLong(std::string_view name, std::int64_t value) { SetProperty(name, Param(value)); }
    void SetPropFloat(std::string_view name, float value) { SetProperty(name, Param::MakeForFloat(value)); }
    void SetPropDouble(std::string_view name, double value) { SetProperty(name, Param(value)); }
    void SetPropString(std::string_view name, std::string_view value) { SetProperty(name, Param(value)); }

    template <class T>
    void SetPropObject(std::string_view name, const T& value)
    {
        SetProperty(name, Param::MakeForObject(value));
    }

    // For every property. One registered during a change misses that change; the first equal one is removed.
    void RegisterPropertyChange(WqObjectPropChangeCallback callback);
    void UnregisterPropertyChange(const WqObjectPropChangeCallback& callback);
    // Those whose targets are gone too: a listener that forgets to unregister leaves one behind.
    std::size_t PropertyChangeCount() const { return m_propChangeCallbacks.size(); }

    // A client record hides a server record of the same name. What is missing reads as empty.
    int GetRecordRowNum(std::string_view name);
    Param GetRecordValue(std::string_view name, int row, int column);
    bool GetRecordRow(std::string_view name, int row, RecordRow& cells);

    // For every write, changed or not. One registered during a change is called for it too.
    void RegisterRecordChange(std::string_view name, NetObjectRecordChangeCallback callback);
    void UnregisterRecordChange(std::string_view name, const NetObjectRecordChangeCallback& callback);

    // Client records, by name. A row or column that cannot be meant throws std::out_of_range.
    void AddRecordRow(std::string_view name, int rowIndex, RecordRow cells);
    void AddRecordRow(std::string_view name, const CustomParam& list, int index, int count);
    bool SetRecordRow(std::string_view name, int rowIndex, const CustomParam& list, int index, int count);
    void SetRecordValue(std::string_view name, int row, int column, Param value);
    void RemoveRecordRow(std::string_view name, int rowIndex);
    void ClearRecord(std::string_view name);
    void AddChangedClientRecord(std::string_view name);
    // Reports ClientRefresh when the record has changed since it was last refreshed.
    void OnClientRecordRefreshed(std::string_view name);
    static const std::string& GetClientRecordName(std::string_view name);

    // Both replace what the destination had, without callbacks.
    static void CopyProperties(KzNetObject& destination, const KzNetObject& source);
    static void CopyRecords(KzNetObject& destination, const KzNetObject& source);

    // The schema, which all objects share. Each declaration replaces the one before.
    static void DeclareProperties(std::vector<RvPropertyEntry> entries);
    static void DeclareRecords(std::vector<RvRecordTableEntry> entries);
    // Null for an index that is not declared.
    static const RvPropertyEntry* GetProperty(int index);
    static int GetRecordColumnNum(int recordIndex, bool flag);
    static int GetRecordColumnNum(std::string_view recordName);

    // False, after logging why, when the rest of the message can no longer be read.
    bool SetProperites(NetReceiver& message, int count);

    // Server records, by their index in the schema. What does not fit the schema or the record throws.
    void AddRecordRow(int recordIndex, int rowIndex, int rowCount, NetReceiver& message);
    void RemoveRecordRow(int recordIndex, int rowIndex);
    void SetRecordValue(int recordIndex, NetReceiver& message);
    void SetRecordValueFromServer(std::string_view name, int row, int column, Param value);
    void ClearRecord(int recordIndex);

protected:
    template <class Item>
    static void RemoveFirst(std::vector<Item>& items, const Item& item)
    {
        if (const auto found = std::ranges::find(items, item); found != items.end())
            items.erase(found);
    }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static const RvRecordTableEntry& GetRecordEntry(int recordIndex);

    template <class T>
    const Param& GetOrStore(std::string_view name, T fallback);
    const RecordRows* FindRecord(std::string_view name);
    const RecordRow* FindRow(std::string_view name, int row);
    RecordRows& ChangeClientRecord(std::string_view name);
    void SetCell(std::string_view name, RecordRows& rows, int row, int column, int width, Param value);
    void RemoveRow(std::string_view name, RecordRows& rows, int rowIndex);
    // Each callback hears of all the rows, from `row` on, before the next one hears of any.
    void NotifyRecord(std::string_view name, KzNetobjectRecordChangeTypes change, int row = -1,
                      int column = -1, std::span<const Param> oldValue = {}, int rowCount = 1);

    std::int64_t m_objectID = 0;
    int m_configID = 0;
    ByName<Param> m_propTable;
    std::vector<WqObjectPropChangeCallback> m_propChangeCallbacks;
    ByName<RecordRows> m_records;
    ByName<RecordRows> m_clientRecords;
    ByName<std::vector<NetObjectRecordChangeCallback>> m_recordChangeCallbacks;
    std::vector<std::string> m_changedClientRecords;
};

} // namespace client
