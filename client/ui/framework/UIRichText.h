#pragma once

#include "client/ui/framework/EmojiIndex.h"
#include "engine/ui/text/Text.h"

namespace engine {
class TextAsset;
class Texture;
} // namespace engine

namespace client {

// A text for chat lines and notices, which draws a token such as ".07." as its emoji. Without an emoji index
// it draws nothing at all.
class UIRichText final : public Text {
public:
    static constexpr std::string_view hrefpix = "<href color={0} content={1}>{2}</href>";
    static constexpr std::string_view quadpix = "<quad material=2 size={0} x=0.1 y=0.1 width=1 height=1/>";
    static constexpr bool EMOJI_LARGE = true;

    static void Describe(TypeBuilder<UIRichText>& type);

    void SetEmojis(std::shared_ptr<TextAsset> index, std::shared_ptr<Texture> atlas);
    float MaxPreferredWidth() const { return m_maxPreferredWidth; }
    void SetMaxPreferredWidth(float width) { SetForLayout(m_maxPreferredWidth, width); }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float GetStringLen(std::string_view s) const { return WidthOf(s); }

private:
    std::string DrawnText() const override { return LoadAsset() ? PreaseText() : std::string(); }
    void BuildInlineQuad(Quads& quads, std::size_t source, const Rect& area) const override;

    bool LoadAsset() const;
    // The text with a quad tag in the place of each token.
    std::string PreaseText() const;

    std::shared_ptr<TextAsset> m_emojiTextAsset;
    std::shared_ptr<Texture> m_emojiAtlas;
    float m_maxPreferredWidth = 100;
    // Never read.
    Handle<RectTransform> m_cacheRectTransform;
    // By the offset of their tags in the drawn text.
    mutable std::map<std::size_t, EmojiInfo> m_emojiDic;
};

} // namespace client
