#pragma once

#include <string_view>

namespace client {

// The first byte of a message: Ctos from client to server, Stoc the other way, StocCp with a compressed
// payload.
enum class Opcodes {
    CtosMsgBegin = 0,
    CtosLogin = 1,
    CtosCreateRole = 2,
    CtosDeleteRole = 3,
    CtosChooseRole = 4,
    CtosReady = 6,
    CtosCustom = 7,
    CtosMsgEnd = 99,
    StocMsgBegin = 100,
    StocLoginSuccess = 101,
    StocPropertyTable = 102,
    StocRecordTable = 103,
    StocEnterScene = 104,
    StocAddSceneObject = 106,
    StocRemoveSceneObject = 107,
    StocSceneProperty = 108,
    StocObjectProperty = 109,
    StocCreateView = 110,
    StocDeleteView = 111,
    StocViewProperty = 112,
    StocViewAdd = 113,
    StocViewRemove = 114,
    StocViewChange = 115,
    StocRecordAddRow = 116,
    StocRecordRemoveRow = 117,
    StocRecordSetValue = 118,
    StocRecordClear = 119,
    StocCustom = 124,
    StocRelocate = 125,
    StocMove = 126,
    StocMultiMove = 127,
    StocMultiObjectProp = 130,
    StocAddMultiSceneObject = 131,
    StocRemoveMultiSceneObject = 132,
    StocErrorCode = 136,
    StocIdle = 138,
    StocQueue = 139,
    StocMsgEnd = 199,
    StocCompressedMsgBegin = 200,
    StocCpAddObject = 201,
    StocCpRecordAddRow = 202,
    StocCpViewAdd = 203,
    StocCpCustom = 204,
    StocCpStocMultiMove = 205,
    StocCpStocMultiProp = 206,
    StocCpAddMultiObject = 207,
    StocCompressedMsgEnd = 299,
};

// Of an unescaped frame, which must not be empty.
inline Opcodes OpcodeOf(std::string_view frame)
{
    return static_cast<Opcodes>(static_cast<unsigned char>(frame.front()));
}

} // namespace client
