/*
 * Picks an installed font for a character by having fontconfig rank the fonts, and opens each with
 * FreeType on first use. FontFor ranks them once per weight, then scans that list for the first
 * whose character set holds the character; EmojiFont keeps a single result of its own. Both start
 * the two libraries on the first call and share them through Native, which also owns the opened
 * fonts.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/ui/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr const char* Families[] = {"Noto Sans",      "Noto Sans CJK SC",  "Noto Sans Arabic",
                                    "Noto Sans Thai", "Noto Sans Symbols", "Noto Sans Symbols2"};
constexpr const char* EmojiFamily = "Noto Color Emoji";
// Any font of coloured emoji has the grinning face.
constexpr char32_t SomeEmoji = U'\U0001F600';

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

// Keeps its own hold on what it needs from a pattern, since the FcFontSet that it was found in is
// freed when the search returns. The font stays null until Open.
struct Candidate {
    std::string file;
    int faceIndex = 0;
    Owned<FcCharSet, FcCharSetDestroy> characters;
    std::unique_ptr<Font> font;
};

bool Flag(const FcPattern* font, const char* name)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(font, name, 0, &value) == FcResultMatch && value;
}

// A font of that kind that can be opened. Fonts of coloured pictures are only asked for emoji.
std::optional<Candidate> ReadCandidate(const FcPattern* font, bool coloured)
{
    FcChar8* file = nullptr;
    FcCharSet* characters = nullptr;
    const bool ofKind = coloured ? Flag(font, FC_COLOR) : Flag(font, FC_OUTLINE) && !Flag(font, FC_COLOR);
    if (!ofKind || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch)
        return std::nullopt;
    Candidate candidate{.file = reinterpret_cast<const char*>(file)};
    // A pattern without an index leaves faceIndex at 0, the file's first face.
    FcPatternGetInteger(font, FC_INDEX, 0, &candidate.faceIndex);
    // FcCharSetCopy adds a reference, which the candidate's Destroyer gives back.
    candidate.characters.reset(FcCharSetCopy(characters));
    return candidate;
}

// The installed fonts, best first for what is wanted.
Owned<FcFontSet, FcFontSetDestroy> Sort(FcConfig* config, FcPattern& wanted, bool trim)
{
    FcDefaultSubstitute(&wanted);
    FcResult result{};
    // Trimming drops fonts that add no characters to those ranked before them. That shortens the
    // list which FontFor scans, but could lose a colour font whose characters an earlier plain
    // font already covers, so the emoji search passes false.
    return Owned<FcFontSet, FcFontSetDestroy>(
        FcFontSort(config, &wanted, trim ? FcTrue : FcFalse, nullptr, &result));
}

// Best first. The user's substitution rules are left out: screens are laid out for these families.
std::vector<Candidate> FindCandidates(FcConfig* config, FontWeight weight)
{
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    // Each call appends, so the order of Families is the order of preference.
    for (const char* family : Families)
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    const Owned<FcFontSet, FcFontSetDestroy> sorted = Sort(config, *wanted, true);
    std::vector<Candidate> candidates;
    for (int i = 0; sorted && i < sorted->nfont; ++i)
        if (std::optional<Candidate> candidate = ReadCandidate(sorted->fonts[i], false))
            candidates.push_back(std::move(*candidate));
    // FontFor falls back on the first candidate and takes an empty list for one not yet searched,
    // so an empty list must not get out.
    if (candidates.empty())
        throw std::runtime_error("no font is installed");
    return candidates;
}

// The first font of coloured emoji, best first; none when none is installed.
std::optional<Candidate> FindEmoji(FcConfig* config)
{
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(EmojiFamily));
    FcPatternAddBool(wanted.get(), FC_COLOR, FcTrue);
    const Owned<FcFontSet, FcFontSetDestroy> sorted = Sort(config, *wanted, false);
    for (int i = 0; sorted && i < sorted->nfont; ++i)
        if (std::optional<Candidate> candidate = ReadCandidate(sorted->fonts[i], true);
            candidate && FcCharSetHasChar(candidate->characters.get(), SomeEmoji))
            return candidate;
    return std::nullopt;
}

Font& Open(FT_Library library, Candidate& candidate)
{
    if (!candidate.font)
        candidate.font = std::make_unique<Font>(library, candidate.file, candidate.faceIndex);
    return *candidate.font;
}

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    return library;
}

} // namespace

// Members are destroyed in reverse order, so the fonts in candidates and emoji are gone before
// FreeType shuts down. Keep freeType above both.
struct FontLibrary::Native {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType{StartFreeType()};
    std::map<FontWeight, std::vector<Candidate>> candidates;
    // Looked for once.
    std::optional<std::optional<Candidate>> emoji;
};

// Defined here because the unique_ptr can only delete Native where its type is complete.
FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

Font& FontLibrary::FontFor(char32_t character, FontWeight weight)
{
    if (!m_native)
        m_native = std::make_unique<Native>();
    std::vector<Candidate>& candidates = m_native->candidates[weight];
    if (candidates.empty())
        candidates = FindCandidates(m_native->config.get(), weight);

    const auto found = std::ranges::find_if(candidates, [&](const Candidate& candidate) {
        return FcCharSetHasChar(candidate.characters.get(), character);
    });
    // Without a match the best-ranked font is used, whatever it draws for a character that it
    // lacks.
    return Open(m_native->freeType.get(), found != candidates.end() ? *found : candidates.front());
}

Font* FontLibrary::EmojiFont()
{
    if (!m_native)
        m_native = std::make_unique<Native>();
    // The outer optional tells whether the search has run, the inner one whether it found a font,
    // so a system without emoji is not searched again at each call.
    if (!m_native->emoji)
        m_native->emoji = FindEmoji(m_native->config.get());
    return *m_native->emoji ? &Open(m_native->freeType.get(), **m_native->emoji) : nullptr;
}

} // namespace engine
