/*
 * Replaces emoji tokens with quad tags and draws a picture from the atlas at each tag. PreaseText
 * builds the drawn text and notes each emoji under the offset of its tag; BuildInlineQuad later
 * looks that offset up. Both must work on the same drawn text, because every PreaseText clears the
 * earlier notes.
 */
#include "client/ui/framework/UIRichText.h"

#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/format.h>

namespace client {
namespace {

constexpr std::size_t TokenLength = 4;
// An emoji is this much larger than the font.
constexpr float EmojiGrowth = 5;
// The share of its square left out at each edge, against bleeding from its neighbours in the atlas.
constexpr float EmojiInset = 1.0f / 64;
constexpr float BottomMargin = 4;

// A dot, two digits and a dot.
bool IsToken(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return text.size() == TokenLength && text[0] == '.' && isDigit(text[1]) && isDigit(text[2]) &&
           text[3] == '.';
}

} // namespace

void UIRichText::Describe(TypeBuilder<UIRichText>& type)
{
    type.Field("m_emojiTextAsset", &UIRichText::m_emojiTextAsset)
        .Field("emojiAtlas", &UIRichText::m_emojiAtlas)
        .Field("maxPreferredWidth", &UIRichText::m_maxPreferredWidth);
}

void UIRichText::SetEmojis(std::shared_ptr<TextAsset> index, std::shared_ptr<Texture> atlas)
{
    m_emojiTextAsset = std::move(index);
    m_emojiAtlas = std::move(atlas);
    InvalidateText();
}

float UIRichText::PreferredWidth() const
{
    return std::min(Text::PreferredWidth(), m_maxPreferredWidth);
}

float UIRichText::PreferredHeight() const
{
    const float height = Text::PreferredHeight();
    // The margin is added only to a text that has height, so an empty one takes no room.
    return height > 0 ? height + BottomMargin : 0;
}

bool UIRichText::LoadAsset() const
{
    if (m_emojiTextAsset)
        EmojiIndex::LoadOnce(m_emojiTextAsset->Text());
    return m_emojiTextAsset != nullptr;
}

std::string UIRichText::PreaseText() const
{
    m_emojiDic.clear();
    std::string drawn;
    for (std::string_view rest = GetText(); !rest.empty();) {
        const std::string_view token = rest.substr(0, TokenLength);
        const EmojiInfo* emoji = IsToken(token) ? EmojiIndex::Find(token) : nullptr;
        if (emoji) {
            // The offset is taken before the tag is appended, so it is where the tag starts: in
            // "hi.07." the emoji is noted under 2.
            m_emojiDic[drawn.size()] = {emoji->x, emoji->y, emoji->size, 1};
            drawn += fmt::format(quadpix, FontSize() + EmojiGrowth);
        } else {
            // A token that the index does not know loses only its first character here, and the
            // search goes on at the next one. It therefore appears as typed.
            drawn += rest.front();
        }
        rest.remove_prefix(emoji ? TokenLength : 1);
    }
    return drawn;
}

void UIRichText::BuildInlineQuad(Quads& quads, std::size_t source, const Rect& area) const
{
    const auto found = m_emojiDic.find(source);
    if (found == m_emojiDic.end() || !m_emojiAtlas)
        return;
    const EmojiInfo& emoji = found->second;
    const Vec2 corner(emoji.x, emoji.y);
    // For a size of 64 the inset is 1, which leaves 62 of the 64 across.
    const float inset = emoji.size * EmojiInset;
    // White keeps the picture's own colours, while the text's alpha lets it fade along with the
    // text.
    quads.Add(m_emojiAtlas, area, {corner + inset, corner + emoji.size - inset},
              Color::White.WithAlpha(GetColor().a));
}

} // namespace client
