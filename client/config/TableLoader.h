#pragma once

#include "client/config/ConfigLoaderBase.h"
#include "client/config/ConfigTable.h"

namespace client {

// A string literal as a template argument.
template <std::size_t Size>
struct TableName {
    constexpr TableName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size]{};
};

// Reads the binary table of that name.
template <class Row, TableName Name>
class BinaryLoader : public ConfigLoaderBase {
public:
    using Record = Row;
    static constexpr std::string_view AssetName = Name.text;

    // Storing a row may move those that were handed out before.
    virtual void OnReadRow(Row row) = 0;

protected:
    void OnLoad() override
    {
        ReadBinary(AssetName, RowSink::To<Row>([this](Row row) { OnReadRow(std::move(row)); }));
    }
};

// What a second row with the same key does: take the first one's place, or end the parse.
enum class RepeatedKey { Replaces, Fails };

// Keeps a binary table's rows under one of their members. A query for a missing row gives null.
template <class Row, TableName Name, auto Member = &Row::ID, RepeatedKey Repeat = RepeatedKey::Replaces>
class TableLoader : public BinaryLoader<Row, Name> {
public:
    static constexpr auto KeyMember = Member;
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*Member)>;

    const ConfigTable<Key, Row>& GetData() const { return m_data; }

    void OnReadRow(Row row) override
    {
        if constexpr (Repeat == RepeatedKey::Replaces)
            m_data.Replace(row.*Member, std::move(row));
        else
            m_data.Add(row.*Member, std::move(row));
    }

protected:
    void OnUnload() override { m_data.Clear(); }

    ConfigTable<Key, Row> m_data;
};

// The commonest loader: one that is asked by key with GetValue.
template <class Row, TableName Name, auto Member = &Row::ID>
class ValueLoader : public TableLoader<Row, Name, Member> {
public:
    const Row* GetValue(int id) const { return this->m_data.Find(id); }
};

} // namespace client
