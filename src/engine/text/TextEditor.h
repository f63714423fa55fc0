#pragma once

#include <functional>
#include <string>

namespace Engine {

/// A text with a caret and a selection, and the edits that a keyboard makes. Places count UTF-16 units, and always lie
/// between whole letters.
class TextEditor {
public:
    /// Asked for each unit before it goes in at `index`. It gives the unit to insert, or 0 to refuse.
    using Validator = std::function<char16_t(const std::u16string& text, int index, char16_t unit)>;

    struct Rules {
        /// 0 for none.
        int limit = 0;
        bool allowsLineBreaks = false;
        Validator validator;
    };

    std::string Text() const;
    int Length() const { return static_cast<int>(m_text.size()); }
    int Caret() const { return m_caret; }
    int SelectionBegin() const { return std::min(m_caret, m_anchor); }
    int SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::string SelectedText() const;

    void MoveTo(int place, bool select = false);
    /// One letter back (-1) or on (1). Without `select`, a selection collapses to that side instead.
    void Step(int direction, bool select);
    void SelectAll();
    /// Replaces the selection by as much of the text as the rules let in.
    void Insert(std::string_view text, const Rules& rules);
    /// Removes the selection, or else the letter on that side of the caret.
    void Erase(int direction);

private:
    void EraseSelection();
    bool IsBoundary(int place) const;

    std::u16string m_text;
    int m_caret = 0, m_anchor = 0;
};

} // namespace Engine
