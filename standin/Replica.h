#pragma once

#include "engine/base/Handle.h"
#include "standin/Schema.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace standin {

struct Peer;

using Row = std::vector<Param>;

// An object that clients keep a copy of. Each change goes, at once, to the clients that know the object.
// Values are converted to their declared types; an undeclared name, or a cell that is not there, throws.
class Replica : public Tracked {
public:
    Replica(const Replica&) = delete;
    Replica& operator=(const Replica&) = delete;

    // A property that was never set reads as 0 or as the empty text.
    const Param& Get(std::string_view property) const;
    int Int(std::string_view property) const { return Get(property).GetInt(); }
    std::int64_t Long(std::string_view property) const { return Get(property).GetLong(); }
    float Float(std::string_view property) const { return Get(property).GetFloat(); }
    std::string Text(std::string_view property) const { return Get(property).GetString(); }

    template <class T>
    void Set(std::string_view property, const T& value)
    {
        SetValue(m_schema.properties.IndexOf(property), Param::MakeForObject(value));
    }

    void Increase(std::string_view property, std::int64_t by) { Set(property, Long(property) + by); }

    const std::vector<Row>& Rows(std::string_view record) const;
    const Param& Cell(std::string_view record, int row, int column) const;

    // The first row with that value in that column, or -1.
    template <class T>
    int FindRow(std::string_view record, int column, const T& value) const
    {
        return FindValue(record, column, Param::MakeForObject(value));
    }

    // At the end, with one value for each column.
    void AddRow(std::string_view record, Row row);

    template <class... Values>
    void AddRow(std::string_view record, const Values&... values)
    {
        AddRow(record, Row{Param::MakeForObject(values)...});
    }

    template <class T>
    void SetCell(std::string_view record, int row, int column, const T& value)
    {
        SetCellValue(m_schema.records.IndexOf(record), row, column, Param::MakeForObject(value));
    }

    void RemoveRow(std::string_view record, int row);
    void ClearRecord(std::string_view record);

    // For a client that is to learn of the object. Only its owner gets what is private.
    void WriteProperties(NetSender& message, bool isOwner) const;
    void SendRecords(Peer& peer, bool isOwner) const;

    // What is marked as saved. Loading passes over whatever no longer fits the schema.
    Json Save() const;
    void Load(const Json& state);

protected:
    Replica(const Schema& schema, ObjectIDTypes kind, std::int64_t id)
        : m_schema(schema), m_kind(kind), m_id(id)
    {}

    virtual void Publish(const NetSender& message, bool isPrivate) const = 0;

    const Schema& m_schema;
    const ObjectIDTypes m_kind;
    const std::int64_t m_id;

private:
    void SetValue(int property, const Param& value);
    int FindValue(std::string_view record, int column, const Param& value) const;
    void SetCellValue(int record, int row, int column, const Param& value);

    NetSender Addressed(Opcodes opcode) const;
    NetSender RecordMessage(Opcodes opcode, int record) const;
    NetSender RowsMessage(int record, std::size_t firstRow, std::span<const Row> rows) const;
    void PublishRecord(const NetSender& message, int record) const;

    // By their indexes in the schema.
    std::map<int, Param> m_properties;
    std::map<int, std::vector<Row>> m_records;
};

} // namespace standin
