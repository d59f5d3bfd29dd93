/*
 * Decodes the values whose type is known only at run time. The two schema tables say how each
 * property and record column travels, and ReadData reads a value by such a type. Custom messages
 * need no schema, since each argument brings its own tag.
 */
#include "client/net/wire/RvNetDefine.h"

#include "client/core/CustomParam.h"
#include "client/net/wire/NetReceiver.h"
#include "engine/base/Log.h"

namespace client::RvNetDefine {

Param ReadData(SC_DATA_TYPE_ENUM colType, NetReceiver& message)
{
    switch (colType) {
    case SC_TYPE_BYTE: return Param(message.ReadByte());
    case SC_TYPE_WORD: return Param(message.ReadInt16());
    case SC_TYPE_DWORD: return Param(message.ReadInt32());
    case SC_TYPE_QWORD: return Param(message.ReadInt64());
    case SC_TYPE_FLOAT: return Param::MakeForFloat(message.ReadFloat());
    case SC_TYPE_DOUBLE: return Param(message.ReadDouble());
    case SC_TYPE_STRING: return Param(message.ReadString());
    case SC_TYPE_OBJECT: return Param(message.ReadObject());
    // Also reached by type bytes outside the enum, because the table readers cast them unchecked.
    default: return {};
    }
}

// For an unknown tag only the tag byte is consumed, as nothing tells the length of its value; the
// next byte is then taken for a tag. An object id is stored as a plain long.
void ReadCustomArg(NetReceiver& msg, CustomParam& varList)
{
    switch (static_cast<ArgTag>(msg.ReadByte())) {
    case ArgTag::Bool: return varList.AddBool(msg.ReadInt8() != 0);
    case ArgTag::Byte: return varList.AddByte(msg.ReadByte());
    case ArgTag::Int16: return varList.AddInt16(msg.ReadInt16());
    case ArgTag::Int32: return varList.AddInt(msg.ReadInt32());
    case ArgTag::Int64: return varList.AddLong(msg.ReadInt64());
    case ArgTag::Float: return varList.AddFloat(msg.ReadFloat());
    case ArgTag::Double: return varList.AddDouble(msg.ReadDouble());
    case ArgTag::String: return varList.AddString(msg.ReadString());
    case ArgTag::Object: return varList.AddLong(msg.ReadObject());
    }
}

// The count is of arguments: a tag this client does not know adds none, so it takes none of the count.
void ReadCustomArgs(NetReceiver& msg, CustomParam& varList)
{
    const int count = msg.ReadUInt16();
    // The list may already hold values: with 2 in it and a count of 3, reading goes on until it
    // holds 5.
    const int first = varList.Count();
    // The end check is needed because NetSender::WriteCustom counts empty values that it does not
    // write.
    while (varList.Count() - first < count && !msg.IsEnd())
        ReadCustomArg(msg, varList);
}

std::vector<RvPropertyEntry> ReadPropertyTable(NetReceiver& message)
{
    std::vector<RvPropertyEntry> entries;
    message.ReadEntries([&] {
        RvPropertyEntry& entry = entries.emplace_back();
        entry.PropName = message.ReadStringNoLen();
        // The byte is not checked here; ReadData gives the empty value for a type it cannot read.
        entry.PropType = static_cast<SC_DATA_TYPE_ENUM>(message.ReadByte());
    });
    return entries;
}

std::vector<RvRecordTableEntry> ReadRecordTable(NetReceiver& message)
{
    std::vector<RvRecordTableEntry> entries;
    message.ReadEntries([&] {
        RvRecordTableEntry& entry = entries.emplace_back();
        entry.RecordName = message.ReadStringNoLen();
        // Sizing the list first fixes the column count, and a column whose type has not been read
        // stays SC_TYPE_UNKNOWN.
        entry.ColumnTypes.resize(message.ReadUInt16(), SC_TYPE_UNKNOWN);
        Guarded(entry.RecordName, [&] {
            for (SC_DATA_TYPE_ENUM& type : entry.ColumnTypes)
                type = static_cast<SC_DATA_TYPE_ENUM>(message.ReadByte());
        });
    });
    return entries;
}

} // namespace client::RvNetDefine
