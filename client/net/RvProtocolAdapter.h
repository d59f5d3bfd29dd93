#pragma once

#include "client/net/wire/FrameReader.h"
#include "client/net/wire/NetReceiver.h"
#include "client/net/wire/NetSender.h"
#include "engine/base/Pooled.h"

#include <stop_token>
#include <string_view>

namespace client {

// Turns the bytes of one connection into bus events. The pools serve all connections and any thread.
class RvProtocolAdapter {
public:
    static constexpr std::size_t RECV_BUF_SIZE_1 = 128;
    static constexpr std::size_t RECV_BUF_SIZE_2 = 1024;
    static constexpr std::size_t RECV_BUF_SIZE_MAX = FrameReader::MaxPayloadSize;
    static constexpr std::size_t RECV_BUF_SIZE_ZIP_1 = 2048;
    static constexpr std::size_t RECV_BUF_SIZE_ZIP_2 = 8192;
    static constexpr std::size_t RECV_BUF_SIZE_ZIP_MAX = FrameReader::MaxPayloadSize;

    // After a schema message this waits until the main thread has handled it, unless it is told to stop.
    // A message that cannot be read is logged and dropped.
    void FeedData(std::string_view bytes, const std::stop_token& stop = {});

    static Pooled<NetSender> FetchSender();
    // A reader of the frame's size class with its payload, decompressed; null when that failed.
    static Pooled<NetReceiver> FetchNetReceiver(std::string_view frame);
    // Frees the idle readers and writers.
    static void Clear();

private:
    FrameReader m_frames;
};

} // namespace client
