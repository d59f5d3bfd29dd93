#pragma once

#include "client/core/Client.h"
#include "client/net/wire/SocialCommands.h"

#include <memory>
#include <string>
#include <vector>

namespace client {

// ROLE is the player, and SYSTEM the client itself.
enum class CHAT_SPEAKER { OTHER, ROLE, SYSTEM };

// One chat line.
struct ChatData {
    CHAT_SPEAKER speaker = CHAT_SPEAKER::OTHER;
    ClientChat_ChildMsg channel = CHATTYPE_SILENCE;
    // Markup for a UIRichText, in which the only tags are those of the client's own links.
    std::string text;
    // The names are as they were sent: escape them before they are drawn.
    std::string speakerName;
    // Of a whisper.
    std::string targetName;
    double time = 0;
    int vipLevel = 0;
    int level = 0;
    int rolekey = 0;
    std::string hat;
    // Of a line in a match.
    int camp = 0;
    std::string guildName;
    bool isVoice = false;
    std::string voiceDuration;
    std::string voiceURL;

    // "name:text", ready to draw.
    std::string Summary() const;
};

// Oldest first. The chat model shares its lists with the panels.
using ChatHistory = std::shared_ptr<std::vector<ChatData>>;

} // namespace client
