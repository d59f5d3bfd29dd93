#pragma once

#include "client/core/ManagerTemplate.h"

#include <map>
#include <string>
#include <string_view>

namespace client {

// A square of the emoji atlas, in texture coordinates.
struct EmojiInfo {
    float x = 0;
    float y = 0;
    float size = 0;
    // The characters that it covers in a text; 0 in the index.
    int len = 0;
};

// Where the picture of each emoji token lies. All rich texts share the first index that one of them brings.
class EmojiIndex final : public ManagerSingleton<EmojiIndex> {
public:
    // A header line, then lines of tab-separated columns: the token in the second; x, y and size in the
    // fourth to sixth. A line that lacks them is left out, with a warning.
    static void LoadOnce(std::string_view text);
    // Null for a token that is not there.
    static const EmojiInfo* Find(std::string_view token);

private:
    bool m_loaded = false;
    std::map<std::string, EmojiInfo, std::less<>> m_emojis;
};

} // namespace client
