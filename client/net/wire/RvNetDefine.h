#pragma once

#include "client/core/Param.h"

#include <cstdint>
#include <string>
#include <vector>

namespace client {

class CustomParam;
class NetReceiver;

// How a property or a record column travels.
enum class SC_DATA_TYPE_ENUM : std::uint8_t {
    SC_TYPE_UNKNOWN,
    SC_TYPE_BYTE,
    SC_TYPE_WORD,
    SC_TYPE_DWORD,
    SC_TYPE_QWORD,
    SC_TYPE_FLOAT,
    SC_TYPE_DOUBLE,
    SC_TYPE_STRING,
    SC_TYPE_WIDESTR,
    SC_TYPE_OBJECT,
    SC_TYPE_MAX,
};
using enum SC_DATA_TYPE_ENUM;

// What precedes each argument of a custom message. The client never writes Bool, Float or Object.
enum class ArgTag : std::uint8_t { Bool = 1, Byte, Int16, Int32, Int64, Float, Double, String, Object = 10 };

// What the id in a property or record message means. A ViewObject's id holds the view's id in its low 32
// bits and the slot in its high ones.
enum class ObjectIDTypes : std::int8_t { SceneObject, ViewObject, Scene, View };

enum class E_VIEW_ID_DEF { VIEW_ID_TOOL_Box = 1, VIEW_ID_EQUIP = 2 };
using enum E_VIEW_ID_DEF;

// The store or platform that a login request comes through; 0 when there is none.
enum class E_LOGIN_TYPE {
    LOGIN_ANDROID = 1,
    LOGIN_UC = 2,
    LOGIN_DRAVOLEN_IOS = 3,
    LOGIN_YSDK_QQ = 11,
    LOGIN_YSDK_WECHAT = 12,
};
using enum E_LOGIN_TYPE;

// The config id of a scene object names the class of the entity that shows it.
enum class EntityType { PlayerEntity, NpcEntity, ItemEntity, ClientEntity };

struct RvPropertyEntry {
    std::string PropName;
    SC_DATA_TYPE_ENUM PropType = SC_TYPE_UNKNOWN;
};

struct RvRecordTableEntry {
    std::string RecordName;
    std::vector<SC_DATA_TYPE_ENUM> ColumnTypes;

    int ColumnCount() const { return static_cast<int>(ColumnTypes.size()); }
};

namespace RvNetDefine {

inline constexpr char MESSAGE_ESCAPE = '\xEE';
inline constexpr char MESSAGE_ESCAPE_ESCAPE = '\x00';
inline constexpr char MESSAGE_END = '\xEE';

// Opens the login request.
inline constexpr std::int32_t LOGIN_CONSTANT = 0x0300;
// After an added object's position and heading come this many bytes that the client has no use for.
inline constexpr int UNUSED_OBJECT_BYTES = 7 * sizeof(float) + sizeof(std::int32_t);

// Reads nothing and gives the empty value for a type that has no wire form.
Param ReadData(SC_DATA_TYPE_ENUM colType, NetReceiver& message);

// Appends one tagged argument; an unknown tag appends nothing.
void ReadCustomArg(NetReceiver& msg, CustomParam& varList);
// A count, then up to that many tagged arguments.
void ReadCustomArgs(NetReceiver& msg, CustomParam& varList);

// The payloads of the two schema messages.
std::vector<RvPropertyEntry> ReadPropertyTable(NetReceiver& message);
std::vector<RvRecordTableEntry> ReadRecordTable(NetReceiver& message);

} // namespace RvNetDefine
} // namespace client
