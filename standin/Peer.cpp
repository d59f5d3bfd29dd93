/*
 * Turns a message into a frame and queues it on the peer's connection, compressed if it is large
 * and its opcode has a compressed twin.
 */
#include "standin/Peer.h"

#include "standin/BlockEncoder.h"

#include <optional>

namespace standin {
namespace {

constexpr std::size_t CompressFrom = 200;

// Other opcodes go out plain at any size.
std::optional<Opcodes> CompressedTwin(Opcodes opcode)
{
    switch (opcode) {
    case Opcodes::StocAddSceneObject: return Opcodes::StocCpAddObject;
    case Opcodes::StocRecordAddRow: return Opcodes::StocCpRecordAddRow;
    case Opcodes::StocViewAdd: return Opcodes::StocCpViewAdd;
    case Opcodes::StocCustom: return Opcodes::StocCpCustom;
    default: return std::nullopt;
    }
}

} // namespace

void Peer::Send(const NetSender& message)
{
    const std::string_view bytes = message.Message();
    NetSender frame;
    if (const auto twin = CompressedTwin(OpcodeOf(bytes)); twin && bytes.size() >= CompressFrom) {
        frame.WriteOpcode(*twin);
        // The twin replaces the opcode byte, so only what follows is compressed: a message of 200
        // bytes gives a block of 199. The count moves only here, so levels 1 and 3 alternate over
        // compressed messages alone.
        frame.WriteBytes(EncodeBlock(bytes.substr(1), compressedCount++ % 2 == 0 ? 1 : 3));
    } else {
        frame.WriteBytes(bytes);
    }
    frame.Transfer();
    connection->Write(frame.GetBuffer());
}

// The template overload leaves a ready CustomParam to this one, which sends it as it is.
NetSender CustomMessage(SERVER_CUSTOM_MESSAGE_ENUM id, const CustomParam& args)
{
    NetSender message(Opcodes::StocCustom);
    message.WriteCustom(static_cast<int>(id), args);
    return message;
}

} // namespace standin
