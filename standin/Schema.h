#pragma once

#include "client/net/wire/NetSender.h"
#include "client/net/wire/RvNetDefine.h"
#include "standin/StandIn.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// Bits that say how a player's property or record is treated.
enum Traits : unsigned {
    // Sent to every client in the stage, and forgotten when the server stops.
    Plain = 0,
    // Sent to the player's own client only.
    Private = 1,
    // Kept in the state file.
    Saved = 2,
};

// The properties and records that the topics have declared, in the order of their indexes on the wire.
class Schema {
public:
    struct Entry {
        std::string name;
        // A property's one type, or those of a record's columns.
        std::vector<SC_DATA_TYPE_ENUM> types;
        unsigned traits = Plain;
        // A property's value on every new player; empty for none.
        Param initial;
    };

    class Table {
    public:
        // Several topics may declare one name, if they agree on its types. Their traits add up.
        void Declare(Entry entry);

        const std::vector<Entry>& Entries() const { return m_entries; }
        const Entry& operator[](int index) const { return m_entries[static_cast<std::size_t>(index)]; }
        std::optional<int> Find(std::string_view name) const;
        // Throws for a name that nobody declared.
        int IndexOf(std::string_view name) const;

    private:
        std::vector<Entry> m_entries;
    };

    Table properties;
    Table records;

    NetSender PropertyMessage() const;
    NetSender RecordMessage() const;

    // The value as the client will read it. Throws for a text in place of a number, or the reverse.
    static Param Convert(const Entry& entry, std::size_t column, const Param& value);
    // Of a converted value.
    static void Write(NetSender& message, SC_DATA_TYPE_ENUM type, const Param& value);
};

} // namespace standin
