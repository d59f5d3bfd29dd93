/*
 * Collects unescaped bytes in m_frame until an escape followed by the end marker completes a
 * frame. The flags carry an unfinished escape or an overlong frame from one call to the next.
 */
#include "client/net/wire/FrameReader.h"

#include "client/net/wire/RvNetDefine.h"
#include "engine/base/Log.h"

#include <utility>

namespace client {

using namespace RvNetDefine;

std::optional<std::string_view> FrameReader::Next(std::string_view& bytes)
{
    // The frame is cleared only now because the caller's view pointed into it.
    if (std::exchange(m_complete, false))
        m_frame.clear();

    while (!bytes.empty()) {
        if (!std::exchange(m_afterEscape, false)) {
            const std::string_view data = bytes.substr(0, bytes.find(MESSAGE_ESCAPE));
            Append(data);
            m_afterEscape = data.size() < bytes.size();
            bytes.remove_prefix(data.size() + (m_afterEscape ? 1 : 0));
        } else if (bytes.front() == MESSAGE_END) {
            bytes.remove_prefix(1);
            if (Finish())
                return m_frame;
        } else {
            // An escape pair yields one escape byte. Before any other byte the escape is kept, and
            // that byte is handled in the next round.
            Append({&MESSAGE_ESCAPE, 1});
            if (bytes.front() == MESSAGE_ESCAPE_ESCAPE)
                bytes.remove_prefix(1);
        }
    }
    return std::nullopt;
}

void FrameReader::Append(std::string_view data)
{
    if (m_tooLong)
        return;
    // The extra byte is the opcode ahead of the payload.
    m_tooLong = m_frame.size() + data.size() > MaxPayloadSize + 1;
    if (m_tooLong) {
        Log::Error("message is too long:{}", MaxPayloadSize);
        m_frame.clear();
    } else {
        m_frame += data;
    }
}

bool FrameReader::Finish()
{
    if (std::exchange(m_tooLong, false))
        return false;
    m_complete = !m_frame.empty();
    if (!m_complete)
        Log::Error("message is empty");
    return m_complete;
}

} // namespace client
