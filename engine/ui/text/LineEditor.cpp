/*
 * Edits a string through two byte offsets, the caret and the anchor, whose span is the selection.
 * Every change of the text ends in MoveTo, which snaps the caret to the start of a character and,
 * unless selecting, brings the anchor along. Move and a forward Erase find their stops by shaping
 * the text.
 */
#include "engine/ui/text/LineEditor.h"

#include "engine/base/Utf8.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

void LineEditor::SetText(std::string text)
{
    // Has to be read before the text is replaced.
    const bool atEnd = m_caret == m_text.size();
    m_text = std::move(text);
    MoveTo(atEnd ? m_text.size() : m_caret);
}

std::string_view LineEditor::Selection() const
{
    return std::string_view(m_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void LineEditor::MoveTo(std::size_t place, bool select)
{
    m_caret = CharacterStart(place);
    if (!select)
        m_anchor = m_caret;
}

void LineEditor::Move(Direction direction, bool select)
{
    if (HasSelection() && !select)
        MoveTo(direction == Direction::Back ? SelectionBegin() : SelectionEnd());
    else
        MoveTo(Neighbour(direction), select);
}

void LineEditor::SelectAll()
{
    m_anchor = 0;
    m_caret = m_text.size();
}

void LineEditor::Insert(std::string_view text)
{
    const std::size_t begin = SelectionBegin();
    m_text.replace(begin, SelectionEnd() - begin, text);
    MoveTo(begin + text.size());
}

void LineEditor::Erase(Direction direction)
{
    // Selects what is to go and lets Insert put nothing in its place; at the text's ends the
    // selection stays empty. For "e" with a two-byte accent, going back from 3 selects from 1,
    // while going forward from 0 selects up to 3.
    if (!HasSelection() && direction == Direction::Forward)
        m_anchor = Neighbour(direction);
    else if (!HasSelection() && m_caret > 0)
        m_anchor = CharacterStart(m_caret - 1);
    Insert({});
}

std::size_t LineEditor::Neighbour(Direction direction) const
{
    // Read as plain text, so that the brackets of tags are characters too. The size only matters
    // to quads.
    const ShapedText shaped(StyledText::FromPlain(m_text), FontWeight::Regular, 1);
    std::size_t before = 0;
    for (std::size_t i = 0; i < shaped.characters.size(); ++i) {
        const std::size_t place = shaped.styled.styles[i].source;
        if (shaped.characters[i].boundary == ShapedText::Boundary::None)
            continue;
        if (place < m_caret)
            before = place;
        else if (place > m_caret && direction == Direction::Forward)
            return place;
    }
    return direction == Direction::Back ? before : m_text.size();
}

// As the decoder reads it, which takes each byte of a broken sequence for a character of its own.
std::size_t LineEditor::CharacterStart(std::size_t place) const
{
    std::size_t start = 0;
    // Place 2 inside a three-byte character that begins at 0 gives 0.
    for (std::size_t next = 0; next <= place && next < m_text.size(); Utf8::Next(m_text, next))
        start = next;
    return place >= m_text.size() ? m_text.size() : start;
}

} // namespace engine
