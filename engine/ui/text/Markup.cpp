/*
 * Turns marked-up source into a StyledText, and escapes or lists markup. Reader walks the source
 * once, taking a known tag or else one character at each step, and keeps the open colours on a
 * stack whose top styles each character added. LeadingTag and IsKnownTag decide for both Reader
 * and MarkupTags what counts as a tag, so the two agree.
 */
#include "engine/ui/text/Markup.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/ui/text/Unicode.h"

namespace engine {
namespace {

// An invisible word joiner after the bracket keeps it from opening a tag.
constexpr std::string_view LiteralBracket = "<\u2060";
constexpr float MaxQuadSize = 512;

// What stands between the brackets of the tag that the text begins with.
std::optional<std::string_view> LeadingTag(std::string_view text)
{
    if (!text.starts_with('<'))
        return std::nullopt;
    // A second opening bracket or a line feed before the closing one means plain text: in "a < b
    // <quad/>" only the second bracket opens a tag.
    const std::size_t end = text.find_first_of("<>\n", 1);
    if (end == std::string_view::npos || text[end] != '>')
        return std::nullopt;
    return text.substr(1, end - 1);
}

// Whether the reader takes what stands between a tag's brackets as markup rather than as text.
bool IsKnownTag(std::string_view tag)
{
    // Searched from 1 so that the slash of "/href" stays in the name; "quad size=29/" gives
    // "quad".
    const std::string_view name = tag.substr(0, tag.find_first_of(" =/", 1));
    return tag.starts_with("color=") || tag == "/color" || name == "quad" || name == "href" ||
           name == "/href";
}

float QuadSize(std::string_view tag)
{
    constexpr std::string_view Attribute = " size=";
    const std::size_t start = tag.find(Attribute);
    if (start == std::string_view::npos)
        return 0;
    tag.remove_prefix(start + Attribute.size());
    // "quad size=29/" leaves "29" to parse. An unreadable or negative size gives 0, as a missing
    // one does, and 600 is cut to 512.
    const float size = ParseNumber<float>(tag.substr(0, tag.find_first_of(" /"))).value_or(0);
    return size > 0 ? std::min(size, MaxQuadSize) : 0;
}

class Reader {
public:
    explicit Reader(std::string_view source) : m_source(source) { m_text.sourceSize = source.size(); }

    StyledText Read(bool markup) &&
    {
        while (m_offset < m_source.size())
            if (!markup || !ReadTag())
                ReadCharacter();
        return std::move(m_text);
    }

private:
    std::optional<Color> CurrentColor() const { return m_colors.empty() ? std::nullopt : m_colors.back(); }

    void Add(char32_t character, std::size_t source, std::optional<float> quadSize = std::nullopt)
    {
        // Both grow together here, because readers of a StyledText use one index for characters
        // and styles.
        m_text.characters.push_back(character);
        m_text.styles.push_back({source, CurrentColor(), quadSize});
    }

    void ReadCharacter()
    {
        const std::size_t start = m_offset;
        // A carriage return with its line feed becomes one line feed, whose source is the carriage
        // return.
        if (m_source.substr(start).starts_with("\r\n"))
            ++m_offset;
        const char32_t character = Unicode::Drawable(Utf8::Next(m_source, m_offset));
        Add(character == U'\r' ? U'\n' : character, start);
    }

    bool ReadTag()
    {
        const std::string_view rest = m_source.substr(m_offset);
        // Takes the bracket and its joiner in one step, so that the joiner is not added as a
        // character.
        if (rest.starts_with(LiteralBracket)) {
            Add(U'<', m_offset);
            m_offset += LiteralBracket.size();
            return true;
        }
        const std::optional<std::string_view> tag = LeadingTag(rest);
        if (!tag || !IsKnownTag(*tag))
            return false;
        // Apply records m_offset as the place of a quad's tag, so the offset moves on only
        // afterwards, past the tag and its two brackets.
        Apply(*tag);
        m_offset += tag->size() + 2;
        return true;
    }

    // The tags of a link match no branch and so leave nothing in the text.
    void Apply(std::string_view tag)
    {
        constexpr std::string_view ColorTag = "color=";
        if (tag.starts_with(ColorTag)) {
            const std::optional<Color> color = Color::Parse(Trim(tag.substr(ColorTag.size())));
            // A bad value is pushed too, so that its closing tag takes off this entry and not the
            // colour around it.
            m_colors.push_back(color ? color : CurrentColor());
        } else if (tag == "/color") {
            if (!m_colors.empty())
                m_colors.pop_back();
        } else if (tag.starts_with("quad")) {
            Add(StyledText::QuadCharacter, m_offset, QuadSize(tag));
        }
    }

    std::string_view m_source;
    std::size_t m_offset = 0;
    std::vector<std::optional<Color>> m_colors;
    StyledText m_text;
};

} // namespace

StyledText StyledText::FromMarkup(std::string_view source)
{
    return Reader(source).Read(true);
}

StyledText StyledText::FromPlain(std::string_view source)
{
    return Reader(source).Read(false);
}

std::string EscapeMarkup(std::string_view text)
{
    return ReplaceAll(text, "<", LiteralBracket);
}

std::string IsolatedText(std::string_view text)
{
    std::string isolated;
    Utf8::Append(isolated, Unicode::FirstStrongIsolate);
    isolated += EscapeMarkup(text);
    Utf8::Append(isolated, Unicode::PopDirectionalIsolate);
    return isolated;
}

// The views point into the source, which has to outlive them.
std::vector<std::string_view> MarkupTags(std::string_view source)
{
    std::vector<std::string_view> tags;
    for (std::size_t offset = 0; offset < source.size();) {
        const std::string_view rest = source.substr(offset);
        const std::optional<std::string_view> tag = LeadingTag(rest);
        if (rest.starts_with(LiteralBracket)) {
            offset += LiteralBracket.size();
        } else if (tag && IsKnownTag(*tag)) {
            tags.push_back(*tag);
            offset += tag->size() + 2;
        } else {
            // Stepping by single bytes is enough, since no byte inside a longer UTF-8 character
            // equals a bracket.
            ++offset;
        }
    }
    return tags;
}

std::string StyledText::Readable() const
{
    std::u32string readable = characters;
    std::erase_if(readable, Unicode::IsIsolateMark);
    return Utf8::Encode(readable);
}

std::string StripMarkup(std::string_view text)
{
    return StyledText::FromMarkup(text).Readable();
}

} // namespace engine
