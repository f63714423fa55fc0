#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/layout/Alignment.h"
#include "engine/canvas/text/InputMarks.h"
#include "engine/canvas/text/Label.h"
#include "engine/text/TextEditor.h"

namespace Engine {

struct InputEvent;

/// Enter ends the edit in the first two; the second wraps its text.
enum class ELineMode { SingleLine, MultiLineSubmit, MultiLineNewline };
ENUM_NAMES(ELineMode, SingleLine, MultiLineSubmit, MultiLineNewline)

/// A field to type in. It draws no background. It makes its own labels, inside its padding, unless a template names
/// them as `label` and `placeholderLabel`. Lengths and places count UTF-16 units.
///
///     <Input placeholder="^text_name_hint" limit="16"/>
class Input : public Control, public IPointerClick, public IBeginDrag, public IDrag, public IPointerFilter {
public:
    const std::string& Text() const { return m_text; }
    /// Neither the limit nor the validator applies. The caret goes to the end.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// Shown while there is no text.
    void SetPlaceholder(std::string_view textOrKey);

    /// 0 for none. A longer text is cut.
    int Limit() const { return m_limit; }
    void SetLimit(int limit);
    ELineMode LineMode() const { return m_lineMode; }
    void SetLineMode(ELineMode mode);
    /// Sees all that is typed or pasted.
    void SetValidator(TextEditor::Validator validator) { m_validator = std::move(validator); }
    Color SelectionColor() const { return m_selectionColor; }
    void SetSelectionColor(Color color);

    /// The one that gets the keys, if any.
    static Ref<Input> Focused();
    bool IsFocused() const { return Focused() == this; }
    /// Does nothing unless it is running and interactable.
    void Focus();
    /// Ends the edit, as a tap elsewhere does.
    void Unfocus();
    int Caret() const { return m_editor.Caret(); }
    void MoveCaretToEnd();
    void SelectAll();

    /// Empty until it has been created.
    Ref<Label> TextLabel() const { return m_label; }
    Ref<Label> PlaceholderLabel() const { return m_placeholderLabel; }

    /// Each with the text: whenever it changes, by code too; on Enter; when the focus goes, which Enter also causes.
    /// Deactivating the field takes the focus without ending the edit.
    Signal<const std::string&> onChange, onSubmit, onEndEdit;
    Signal<bool> onFocusChange;

    bool TakesEvent(EPointerEvent kind) const override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnRectChanged() override { m_stale = true; }

private:
    void OnFrame() override;
    void OnLateFrame() override;
    Ref<Label> MakeLabel(const char* name, Color color);
    void ReleaseFocus();
    void Handle(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void PressEnter();
    void Type(std::string_view text);
    void MoveByLine(int direction, bool select);
    int PlaceAt(Vec2 screen) const;
    /// Takes over the editor's text and shows it.
    void Commit(bool notify = true);
    void ShowText();
    void ShowCaret();
    void ScrollTo(const Rect& caret);

    std::string m_text;
    std::string m_placeholder;
    int m_limit = 0;
    ELineMode m_lineMode = ELineMode::SingleLine;
    std::string m_font = "sans";
    float m_fontSize = 40;
    /// By default at the left, and for several lines at the top.
    std::optional<EAlignment> m_align;
    Insets m_padding{16, 28, 16, 28};
    Color m_textColor;
    Color m_placeholderColor{1, 1, 1, 0.4f};
    Color m_caretColor;
    Color m_selectionColor{1, 1, 1, 0.25f};
    Ref<Label> m_label, m_placeholderLabel;
    Ref<Node> m_viewport;
    Ref<InputMarks> m_marks;
    /// How far the label has been moved to keep the caret in sight.
    Vec2 m_scroll;
    FIELDS(Input, m_text, m_placeholder, m_limit, m_lineMode, m_font, m_fontSize, m_align, m_padding, m_textColor,
           m_placeholderColor, m_caretColor, m_selectionColor, m_label, m_placeholderLabel, m_viewport, m_marks,
           m_scroll)

    TextEditor m_editor;
    TextEditor::Validator m_validator;
    /// The caret has yet to be placed.
    bool m_stale = true;
    float m_lastTouched = 0;
};

} // namespace Engine
