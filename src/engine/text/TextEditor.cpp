/*
 * Edits a UTF-16 string through two places, the caret and the anchor; what lies between them is
 * the selection, and when they are equal there is none. `Erase` first selects a letter with `Step`
 * if nothing is selected, and `Insert` starts by removing the selection, so both rest on
 * `EraseSelection`.
 */
#include "engine/text/TextEditor.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace Engine {
namespace {

/// What a character becomes in a field; 0 for nothing.
char32_t Tamed(char32_t character, bool allowsLineBreaks) {
    if (character == U'\n' && allowsLineBreaks) return character;
    if (character == U'\n' || character == U'\t') return U' ';
    // A carriage return is dropped here, so a pair of return and line feed leaves one break.
    return u_charType(character) == U_CONTROL_CHAR ? 0 : character;
}

} // namespace

std::string TextEditor::Text() const {
    return Strings::FromUtf16(m_text);
}

std::string TextEditor::SelectedText() const {
    return Strings::FromUtf16(m_text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

bool TextEditor::IsBoundary(int place) const {
    // Both ends count as boundaries, which also stops the loops in `MoveTo` and `Step` from
    // running out of the text.
    if (place <= 0 || place >= Length()) return true;
    return !U16_IS_TRAIL(m_text[place]) && !u_hasBinaryProperty(m_text[place], UCHAR_GRAPHEME_EXTEND);
}

void TextEditor::MoveTo(int place, bool select) {
    m_caret = std::clamp(place, 0, Length());
    while (!IsBoundary(m_caret)) --m_caret;
    if (!select) m_anchor = m_caret;
}

void TextEditor::Step(int direction, bool select) {
    if (!select && m_caret != m_anchor) return MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd());
    // With an `e` and a combining accent, a step on from 0 passes 1 and lands on 2. A step off
    // either end is clamped by `MoveTo`.
    int place = m_caret + direction;
    while (!IsBoundary(place)) place += direction;
    MoveTo(place, select);
}

void TextEditor::SelectAll() {
    m_anchor = 0;
    m_caret = Length();
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
    EraseSelection();
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Tamed(Strings::Decode(text, position), rules.allowsLineBreaks);
        if (character == 0) continue;
        std::u16string units(1, char16_t(character));
        if (!U_IS_BMP(character)) units = {U16_LEAD(character), U16_TRAIL(character)};
        // The selection is already gone, so it does not count. A pair needs two units: with 9 of
        // 10 used it ends the insertion, even if a shorter character follows.
        if (rules.limit > 0 && Length() + units.size() > rules.limit) break;

        std::u16string accepted;
        for (char16_t unit : units) {
            if (rules.validator) unit = rules.validator(m_text, m_caret + accepted.size(), unit);
            if (unit != 0) accepted.push_back(unit);
        }
        // Half a pair could not be stored.
        if (accepted != units) std::erase_if(accepted, [](char16_t unit) { return U16_IS_SURROGATE(unit); });
        m_text.insert(m_caret, accepted);
        m_anchor = m_caret += accepted.size();
    }
}

void TextEditor::Erase(int direction) {
    // At the end of the text towards which it steps, nothing gets selected and so nothing is
    // erased.
    if (m_caret == m_anchor) Step(direction, true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    m_text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    m_caret = m_anchor = SelectionBegin();
}

} // namespace Engine
