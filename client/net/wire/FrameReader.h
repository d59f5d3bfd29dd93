#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

// Cuts a stream into unescaped frames, wherever its pieces happen to end.
class FrameReader {
public:
    static constexpr std::size_t MaxPayloadSize = 2'048'000;

    // Consumes bytes up to the next end marker and gives that frame, which is good until the next call.
    // Nothing once the bytes have run out. An empty or overlong frame is logged and passed over.
    std::optional<std::string_view> Next(std::string_view& bytes);

private:
    void Append(std::string_view data);
    bool Finish();

    std::string m_frame;
    // The last byte was an escape, whose meaning depends on the next one.
    bool m_afterEscape = false;
    bool m_complete = false;
    bool m_tooLong = false;
};

} // namespace client
