/*
 * Turns the bytes from the socket into events on the bus and recycles the message buffers.
 * FeedData cuts the bytes into frames, DispatchMsg looks up the event for a frame's opcode, and
 * FetchNetReceiver puts the frame into a pooled receiver and unpacks it if it is compressed. The
 * receiver then belongs to the event. A Pooled pointer gives its item back through PutSender or
 * PutNetReceiver. The pools are shared by the whole process, and each has its own mutex.
 */
#include "client/net/RvProtocolAdapter.h"

#include "client/core/GameEventManager.h"
#include "client/net/RingQueue.h"
#include "client/net/wire/BlockCodec.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>

namespace client {
namespace {

struct HandlerInfo {
    Opcodes opcode;
    GameEventTypes gameEvent;
};

// A compressed message raises the same event as its plain twin.
constexpr HandlerInfo handlerTable[] = {
    {Opcodes::StocLoginSuccess, GameEventTypes::EngineLoginSuccess},
    {Opcodes::StocPropertyTable, GameEventTypes::EngineDeclarePropertyTable},
    {Opcodes::StocRecordTable, GameEventTypes::EngineDeclareRecordTable},
    {Opcodes::StocEnterScene, GameEventTypes::EngineEnterScene},
    {Opcodes::StocAddSceneObject, GameEventTypes::EngineAddSceneObject},
    {Opcodes::StocRemoveSceneObject, GameEventTypes::EngineRemoveSceneObject},
    {Opcodes::StocSceneProperty, GameEventTypes::EngineSetSceneProperty},
    {Opcodes::StocObjectProperty, GameEventTypes::EngineSetObjectProperty},
    {Opcodes::StocCreateView, GameEventTypes::EngineCreateView},
    {Opcodes::StocDeleteView, GameEventTypes::EngineDeleteView},
    {Opcodes::StocViewProperty, GameEventTypes::EngineSetViewPropery},
    {Opcodes::StocViewAdd, GameEventTypes::EngineViewAdd},
    {Opcodes::StocViewRemove, GameEventTypes::EngineViewRemove},
    {Opcodes::StocViewChange, GameEventTypes::EngineViewChange},
    {Opcodes::StocRecordAddRow, GameEventTypes::EngineRecordAddRow},
    {Opcodes::StocRecordRemoveRow, GameEventTypes::EngineRecordRemoveRow},
    {Opcodes::StocRecordSetValue, GameEventTypes::EngineRecordSetValue},
    {Opcodes::StocRecordClear, GameEventTypes::EngineRecordClear},
    {Opcodes::StocCustom, GameEventTypes::EngineServerCustom},
    {Opcodes::StocRelocate, GameEventTypes::EngineRelocate},
    {Opcodes::StocMove, GameEventTypes::EngineMove},
    {Opcodes::StocMultiMove, GameEventTypes::EngineMultiMove},
    {Opcodes::StocMultiObjectProp, GameEventTypes::EngineSetMultiObjectProp},
    {Opcodes::StocAddMultiSceneObject, GameEventTypes::EngineAddMultiSceneObject},
    {Opcodes::StocRemoveMultiSceneObject, GameEventTypes::EngineRemoveMultiSceneObject},
    {Opcodes::StocErrorCode, GameEventTypes::EngineServerErrorCode},
    {Opcodes::StocIdle, GameEventTypes::EngineIdle},
    {Opcodes::StocQueue, GameEventTypes::EngineLoginQueue},
    {Opcodes::StocCpAddObject, GameEventTypes::EngineAddSceneObject},
    {Opcodes::StocCpRecordAddRow, GameEventTypes::EngineRecordAddRow},
    {Opcodes::StocCpViewAdd, GameEventTypes::EngineViewAdd},
    {Opcodes::StocCpCustom, GameEventTypes::EngineServerCustom},
    {Opcodes::StocCpStocMultiMove, GameEventTypes::EngineMultiMove},
    {Opcodes::StocCpStocMultiProp, GameEventTypes::EngineSetMultiObjectProp},
    {Opcodes::StocCpAddMultiObject, GameEventTypes::EngineAddMultiSceneObject},
};

// Compares each row with the rows after it, at compile time. DispatchMsg takes the first match, so
// a second row for an opcode would never be reached.
constexpr bool MapsEachOpcodeOnce()
{
    for (auto row = std::begin(handlerTable); row != std::end(handlerTable); ++row) {
        if (std::ranges::find(std::next(row), std::end(handlerTable), row->opcode, &HandlerInfo::opcode) !=
            std::end(handlerTable))
            return false;
    }
    return true;
}
static_assert(MapsEachOpcodeOnce(), "an opcode is mapped to several events");

// Keeps idle items for reuse. It owns only these: Fetch releases an item to the caller, and Put
// takes ownership back. An item is built only when none is idle, and the pool shrinks only in
// Clear.
template <class T>
class Pool {
public:
    // The sizes count only when a new item is built. An idle one keeps those it was made with, so
    // the calls for one pool must all pass the same sizes.
    template <class... Sizes>
    T* Fetch(Sizes... sizes)
    {
        const std::lock_guard lock(m_mutex);
        return (m_idle.IsEmpty() ? std::make_unique<T>(sizes...) : m_idle.Pop()).release();
    }

    void Put(T* item)
    {
        // Done outside the lock, since the item is not yet in the queue and no other thread can
        // fetch it.
        item->Reset();
        const std::lock_guard lock(m_mutex);
        m_idle.Push(std::unique_ptr<T>(item));
    }

    void Clear()
    {
        const std::lock_guard lock(m_mutex);
        // Frees the idle items only. One that is in use comes back through Put later and is kept
        // again.
        m_idle = {};
    }

private:
    std::mutex m_mutex;
    RingQueue<std::unique_ptr<T>> m_idle;
};

// One pool for each buffer size, separate for plain and compressed messages, so that the receivers
// in a pool are interchangeable.
struct SizeClass {
    std::size_t size;
    bool zip;
    Pool<NetReceiver> pool;
};

Pool<NetSender> senderPool;

// Within each kind the sizes must ascend, because ClassFor takes the first that fits, and the last
// must be at least MaxPayloadSize, because ClassFor does not check for a failed search.
SizeClass sizeClasses[] = {
    {RvProtocolAdapter::RECV_BUF_SIZE_1, false},    {RvProtocolAdapter::RECV_BUF_SIZE_2, false},
    {RvProtocolAdapter::RECV_BUF_SIZE_MAX, false},  {RvProtocolAdapter::RECV_BUF_SIZE_ZIP_1, true},
    {RvProtocolAdapter::RECV_BUF_SIZE_ZIP_2, true}, {RvProtocolAdapter::RECV_BUF_SIZE_ZIP_MAX, true},
};

// The smallest class of that kind with at least that much room, or else the largest.
SizeClass& ClassFor(std::size_t room, bool zip)
{
    // With the cap, a frame that is too long still gets the largest class, and it is left to Init
    // to refuse it.
    room = std::min(room, FrameReader::MaxPayloadSize);
    return *std::ranges::find_if(sizeClasses,
                                 [&](const SizeClass& each) { return each.zip == zip && each.size >= room; });
}

void PutSender(NetSender* sender)
{
    senderPool.Put(sender);
}

void PutNetReceiver(NetReceiver* receiver)
{
    // The receiver was built with the size of its class, so its own size and kind lead back to the
    // pool it came from.
    ClassFor(receiver->BufferSize(), receiver->NeedZip()).pool.Put(receiver);
}

void DispatchMsg(std::string_view frame, const std::stop_token& stop)
{
    const auto* handler = std::ranges::find(handlerTable, OpcodeOf(frame), &HandlerInfo::opcode);
    // An opcode without a row is dropped silently, before any receiver is fetched.
    if (handler == std::end(handlerTable))
        return;
    Pooled<NetReceiver> receiver = RvProtocolAdapter::FetchNetReceiver(frame);
    // Null when the frame did not fit or could not be unpacked.
    if (!receiver)
        return;

    if (handler->opcode == Opcodes::StocPropertyTable || handler->opcode == Opcodes::StocRecordTable)
        GameEventManager::RaiseEventSocketSync(handler->gameEvent, std::move(receiver), stop);
    else
        GameEventManager::RaiseEventSocket(handler->gameEvent, std::move(receiver));
}

} // namespace

void RvProtocolAdapter::FeedData(std::string_view bytes, const std::stop_token& stop)
{
    // One call may bring several frames or none, so this goes on until Next has no more to give.
    while (const auto frame = m_frames.Next(bytes)) {
        // Checked before each frame: after a stop request, the remaining frames raise no events.
        if (stop.stop_requested())
            return;
        // Guarded separately for each frame, so that one message that fails does not take the
        // following ones with it.
        Guarded("Dropped a message", [&] { DispatchMsg(*frame, stop); });
    }
}

Pooled<NetSender> RvProtocolAdapter::FetchSender()
{
    return {senderPool.Fetch(), {&PutSender}};
}

Pooled<NetReceiver> RvProtocolAdapter::FetchNetReceiver(std::string_view frame)
{
    // Decided by number alone, so the opcodes of compressed messages must be numbered from
    // StocCompressedMsgBegin up and those of plain ones below it.
    const bool zip = OpcodeOf(frame) >= Opcodes::StocCompressedMsgBegin;
    const std::size_t unzipSize = zip ? BlockCodec::sizeDecompressed(frame, 1) : 0;
    // The room must do for the frame both as it came and unpacked: 300 bytes that unpack to 2000
    // ask for 2001, while a plain frame of 300 asks for 301.
    SizeClass& sizeClass = ClassFor(std::max(frame.size(), unzipSize) + 1, zip);

    // The sizes are those of the class and not of the frame, since the receiver will be reused for
    // other frames. The second is zero for plain messages, which are not unpacked.
    Pooled<NetReceiver> receiver(sizeClass.pool.Fetch(sizeClass.size, zip ? sizeClass.size : 0),
                                 {&PutNetReceiver});
    // The receiver is already held by a Pooled pointer, so both failing paths return it to its
    // pool. The number logged is the size of the class, not the length of the frame.
    if (!receiver->Init(frame)) {
        Log::Error("message is too long:{}", sizeClass.size);
        return nullptr;
    }
    // The move is spelled out because a local inside a conditional expression is not moved
    // implicitly.
    return receiver->CheckDecompress(unzipSize) ? std::move(receiver) : nullptr;
}

void RvProtocolAdapter::Clear()
{
    senderPool.Clear();
    for (SizeClass& sizeClass : sizeClasses)
        sizeClass.pool.Clear();
}

} // namespace client
