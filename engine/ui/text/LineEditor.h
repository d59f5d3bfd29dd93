#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// One line of text with a caret and a selection. Places are byte offsets that lie between characters.
class LineEditor {
public:
    enum class Direction { Back, Forward };

    const std::string& Text() const { return m_text; }
    // Keeps the caret where it can, and at the end if it was there.
    void SetText(std::string text);

    std::size_t Caret() const { return m_caret; }
    std::size_t SelectionBegin() const { return std::min(m_caret, m_anchor); }
    std::size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    bool HasSelection() const { return m_caret != m_anchor; }
    std::string_view Selection() const;

    // With `select` the selection's other end stays behind.
    void MoveTo(std::size_t place, bool select = false);
    // Steps over a letter together with its accents.
    void Move(Direction direction, bool select = false);
    void SelectAll();

    // Takes the place of the selection.
    void Insert(std::string_view text);
    // The selection, or else what is next to the caret. Going back takes accents off one by one.
    void Erase(Direction direction);

private:
    std::size_t Neighbour(Direction direction) const;
    std::size_t CharacterStart(std::size_t place) const;

    std::string m_text;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
};

} // namespace engine
