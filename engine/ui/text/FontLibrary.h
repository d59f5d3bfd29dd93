#pragma once

#include "engine/base/Service.h"

#include <memory>

namespace engine {

class Font;

enum class FontWeight { Regular, Bold };

// The installed fonts: Noto Sans, then whatever else has a character. Nothing is looked up or opened before
// a text needs it.
class FontLibrary : public Service<FontLibrary> {
public:
    FontLibrary();
    ~FontLibrary();

    // The first font that has the character, or the first of all. It lasts as long as the library.
    // Throws when no font is installed.
    Font& FontFor(char32_t character, FontWeight weight);
    // The installed font of coloured emoji, or null.
    Font* EmojiFont();

private:
    struct Native;

    std::unique_ptr<Native> m_native;
};

} // namespace engine
