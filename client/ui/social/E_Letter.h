#pragma once

#include "client/core/Client.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class KzNetObject;

struct MailItem {
    int id = 0;
    int num = 0;
};

// A copy of one row of the player's mail record.
struct E_Letter {
    static constexpr std::string_view recordName = "RecvLetterRec";
    static constexpr int Unread = 0;
    static constexpr int Read = 1;

    E_Letter(KzNetObject& player, int index);

    // The items of an attachment. A text that is no such document has none.
    static std::vector<MailItem> ItemsOf(std::string_view document);
    static bool HasAccessory(std::string_view document) { return !ItemsOf(document).empty(); }

    std::int64_t letter_id = 0;
    // Each is a language key or a plain text. The content's arguments follow it, after "#".
    std::string letter_sender;
    std::string letter_title;
    std::string letter_content;
    // 0 until the attachment has been taken.
    int letter_apdix = 0;
    std::string letter_appendix;
    // "yyyy-MM-dd HH:mm:ss"; empty for a date that cannot be.
    std::string letter_date;
    int read_flag = Unread;
};

} // namespace client
