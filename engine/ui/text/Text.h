#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ShapedText;
struct TextLayout;

// Shows a text in any script, with the tags of Markup.h. Shaping and layout are done on demand and kept, and
// every answer is up to date at once, also on an inactive object.
class Text : public Graphic {
public:
    // A rectangle of plain colour behind the glyphs, placed as they are in the layout.
    struct Highlight {
        Rect area;
        Color color;

        bool operator==(const Highlight&) const = default;
    };

    Text();
    ~Text() override;

    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // As it reads on screen, as StripMarkup says.
    std::string PlainText() const;
    // Whether that is empty. Like ReadsRightToLeft, worked out once for each text.
    bool ReadsAsNothing() const;

    TextFormat Format() const;
    void SetFormat(const TextFormat& format);
    float FontSize() const { return m_size; }
    void SetFontSize(float size) { SetForText(m_size, size); }
    void SetAlign(TextAlign align) { SetForText(m_align, align); }
    void SetWrap(bool wrap) { SetForText(m_wrap, wrap); }
    void SetBold(bool bold) { SetForText(m_bold, bold); }
    void SetMarkup(bool markup) { SetForText(m_markup, markup); }
    void SetOutline(float width, const Color& color);
    void SetShadow(Vec2 offset, const Color& color);

    // At the full size: the width without wrapping, and the height at the rectangle's width.
    virtual float PreferredWidth() const;
    virtual float PreferredHeight() const;
    // The preferred width that another text would have here.
    float WidthOf(std::string_view text) const;
    LayoutSize Measure(UiAxis axis) const override;

    // Whether its first character with a direction of its own reads right to left, as Arabic does.
    bool ReadsRightToLeft() const;
    // Whether the text, shrunk as far as it may, runs over the rectangle or is cut off.
    bool Overflows() const;
    bool HasEllipsis() const { return m_ellipsis; }
    const TextLayout& GetLayout() const;

    // For editing: scrolls what is drawn, and marks the caret and the selection.
    void SetScroll(Vec2 scroll) { SetForQuads(m_scroll, scroll); }
    Vec2 Scroll() const { return m_scroll; }
    void SetHighlights(const std::vector<Highlight>& highlights) { SetForQuads(m_highlights, highlights); }

protected:
    // What is drawn for the text. Asked again after the text or its format has changed.
    virtual std::string DrawnText() const { return m_text; }
    // Fills the square of the <quad> whose tag starts at that offset of the drawn text.
    virtual void BuildInlineQuad(Quads& /*quads*/, std::size_t /*source*/, const Rect& /*area*/) const {}
    void InvalidateText();

    void BuildQuads(Quads& quads) override;

private:
    struct Cache;

    template <class T>
    void SetForText(T& member, T value)
    {
        if (member != value) {
            member = std::move(value);
            InvalidateText();
        }
    }

    ShapedText Shape(std::string_view text) const;
    Cache& GetCache() const;
    const std::string& Readable() const;

    std::string m_text;
    float m_size = TextFormat().size;
    float m_minSize = 0;
    float m_lineSpacing = 1;
    TextAlign m_align = TextAlign::Center;
    bool m_wrap = false;
    bool m_ellipsis = false;
    bool m_bold = false;
    bool m_markup = true;
    float m_outline = 0;
    Color m_outlineColor = Color::Black;
    Vec2 m_shadow{0};
    Color m_shadowColor = Color::Black.WithAlpha(0.5f);

    Vec2 m_scroll{0};
    std::vector<Highlight> m_highlights;
    mutable std::unique_ptr<Cache> m_cache;
};

} // namespace engine
