#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace client {

// A list that the caller owns, of rows that last as long as their table.
template <class Record>
using ConfigRows = std::vector<const Record*>;

// Rows by key, which walk in the order in which their keys were first stored.
template <class Key, class Record>
class ConfigTable {
public:
    // A row that replaces another takes its place.
    void Replace(Key key, Record&& row)
    {
        const auto [entry, isNew] = m_places.try_emplace(key, m_rows.size());
        if (isNew) {
            m_keys.push_back(std::move(key));
            m_rows.push_back(std::move(row));
        } else {
            m_rows[entry->second] = std::move(row);
        }
    }

    // Throws when the key is taken.
    void Add(Key key, Record&& row)
    {
        if (Find(key))
            throw std::invalid_argument(fmt::format("the key {} is stored twice", key));
        Replace(std::move(key), std::move(row));
    }

    void Clear() { *this = {}; }

    int Count() const { return static_cast<int>(m_rows.size()); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    const std::vector<Key>& Keys() const { return m_keys; }

    const Record* Find(const Key& key) const
    {
        const auto found = m_places.find(key);
        return found == m_places.end() ? nullptr : &m_rows[found->second];
    }

    ConfigRows<Record> All() const
    {
        ConfigRows<Record> rows;
        for (const Record& row : m_rows)
            rows.push_back(&row);
        return rows;
    }

    // The scans look for rows whose member equals the value.
    ConfigRows<Record> Where(auto member, const auto& value) const
    {
        ConfigRows<Record> rows;
        for (const Record& row : m_rows)
            if (row.*member == value)
                rows.push_back(&row);
        return rows;
    }

    const Record* First(auto member, const auto& value) const
    {
        for (const Record& row : m_rows)
            if (row.*member == value)
                return &row;
        return nullptr;
    }

    const Record* Last(auto member, const auto& value) const
    {
        const ConfigRows<Record> rows = Where(member, value);
        return rows.empty() ? nullptr : rows.back();
    }

private:
    std::vector<Key> m_keys;
    std::vector<Record> m_rows;
    std::unordered_map<Key, std::size_t> m_places;
};

// The member of a row that may be missing.
template <class Record, class Value>
Value ValueOr(const Record* row, Value Record::*member, std::type_identity_t<Value> missing = {})
{
    return row ? row->*member : missing;
}

} // namespace client
