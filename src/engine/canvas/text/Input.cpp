/*
 * Edits text in place and shows its caret or selection. Clicks, drags, keys and setters work on
 * the text editor; Commit then copies its text into m_text and the labels, and whatever may move
 * the caret raises m_stale. The late frame places the caret and scrolls once, however many edits
 * the frame brought. One static reference holds the focused field: gaining the focus starts text
 * input and listens for presses elsewhere, and losing it undoes both.
 */
#include "engine/canvas/text/Input.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Clip.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/gfx/InputQueue.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Input)

namespace {

constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 1;
/// A caret that is left alone stops blinking, so that the screen can be still.
constexpr float BlinkingSeconds = 8;
/// Room around the text for the caret and for tall accents.
constexpr Insets ClipMargin{-6, -CaretWidth, -6, -CaretWidth};

Ref<Input> s_focused;

} // namespace

void Input::OnCreated() {
    SetPressedTint(Color::White());
    // The labels come before the marks, which hang below the text label so that scrolling it
    // carries them along.
    if (!m_label) m_label = MakeLabel("Text", m_textColor);
    if (!m_placeholderLabel) m_placeholderLabel = MakeLabel("Placeholder", m_placeholderColor);
    if (!m_placeholder.empty()) m_placeholderLabel->SetText(m_placeholder);
    if (!m_marks) m_marks = Node::Create("Marks", m_label->GetNode())->Add<InputMarks>();
    // With the label's pivot and size, a box from the label's layout can be used in the marks'
    // space unchanged.
    m_marks->OwnNode().SetPivot(m_label->OwnNode().Pivot());
    m_marks->OwnNode().FillParent();
    // The editor is not among the fields, so a text that a template has set is put into it here.
    SetTextWithoutNotify(std::string(m_text));
}

Ref<Label> Input::MakeLabel(const char* name, Color color) {
    if (!m_viewport) {
        m_viewport = Node::Create("Viewport", GetNode());
        m_viewport->FillParent();
        m_viewport->SetOffsetMin({m_padding.left, m_padding.bottom});
        m_viewport->SetOffsetMax({-m_padding.right, -m_padding.top});
        m_viewport->Add<Clip>()->SetInsets(ClipMargin);
    }
    const Ref<Node> node = Node::Create(name, m_viewport);
    node->FillParent();
    const Ref<Label> label = node->Add<Label>();
    label->SetFont(m_font);
    label->SetFontSize(m_fontSize);
    label->SetColor(color);
    return label;
}

void Input::SetText(std::string_view text) {
    const std::string before = m_text;
    SetTextWithoutNotify(text);
    if (m_text != before) onChange(std::string(m_text));
}

void Input::SetTextWithoutNotify(std::string_view text) {
    // With everything selected, the insertion replaces the whole text. Line breaks are allowed
    // whatever the mode; a single line shows them as spaces.
    m_editor.SelectAll();
    m_editor.Insert(text, {.allowsLineBreaks = true});
    Commit(false);
}

void Input::SetPlaceholder(std::string_view textOrKey) {
    m_placeholder = textOrKey;
    if (m_placeholderLabel) m_placeholderLabel->SetText(m_placeholder);
}

void Input::SetLimit(int limit) {
    m_limit = limit;
    // A limit of 3 turns "hello" into "hel" and tells onChange, since the cut goes through
    // SetText.
    if (limit > 0 && Strings::Length16(m_text) > limit) SetText(Strings::Substring16(m_text, 0, limit));
}

void Input::SetLineMode(ELineMode mode) {
    m_lineMode = mode;
    ShowText();
}

void Input::SetSelectionColor(Color color) {
    m_selectionColor = color;
    m_stale = true;
}

void Input::MoveCaretToEnd() {
    m_editor.MoveTo(m_editor.Length());
    m_stale = true;
}

void Input::SelectAll() {
    m_editor.SelectAll();
    m_stale = true;
}

// Focus

Ref<Input> Input::Focused() {
    return s_focused;
}

void Input::Focus() {
    if (IsFocused() || !Responds()) return;
    // The other field has to end its edit while it still holds the focus, as Unfocus returns at
    // once for a field without it.
    if (s_focused) s_focused->Unfocus();
    s_focused = this;
    m_stale = true;
    InputQueue::StartTextInput(Canvas::ScreenRect(OwnNode()));
    Pointer::OnAnyPress().Add(this, [this](const PointerEvent& event) {
        if (!event.hit || !event.hit->IsInside(GetNode())) Unfocus();
    });
    onFocusChange(true);
}

void Input::Unfocus() {
    if (!IsFocused()) return;
    ReleaseFocus();
    onEndEdit(std::string(m_text));
}

// Gives up the focus without reporting the end of the edit, which is left to Unfocus. The
// reference is cleared before the signal, so a handler may already focus another field.
void Input::ReleaseFocus() {
    s_focused = nullptr;
    m_stale = true;
    InputQueue::StopTextInput();
    Pointer::OnAnyPress().RemoveAllOf(this);
    onFocusChange(false);
}

void Input::OnDeactivated() {
    Control::OnDeactivated();
    if (IsFocused()) ReleaseFocus();
}

// The pointer

bool Input::TakesEvent(EPointerEvent kind) const {
    // Until it has the focus, a drag belongs to the scroll view around it.
    return IsFocused() || (kind != EPointerEvent::BeginDrag && kind != EPointerEvent::Drag);
}

int Input::PlaceAt(Vec2 screen) const {
    // The conversion goes through the label's own node, so the distance it has been scrolled is
    // already accounted for.
    return m_label->GetLayout().CaretNearest(Canvas::ScreenToLocal(m_label->OwnNode(), screen));
}

void Input::OnPointerClick(const PointerEvent& event) {
    if (!Responds() || event.dragging) return;
    if (event.clickCount > 1 && IsFocused()) return SelectAll();
    m_editor.MoveTo(PlaceAt(event.position));
    m_stale = true;
    Focus();
}

void Input::OnBeginDrag(const PointerEvent& event) {
    // The selection starts where the pointer went down, not where it had got to when the drag
    // began.
    m_editor.MoveTo(PlaceAt(event.pressPosition));
    Pointer::CancelClick();
}

void Input::OnDrag(const PointerEvent& event) {
    m_editor.MoveTo(PlaceAt(event.position), true);
    m_stale = true;
}

// The keys

void Input::OnFrame() {
    if (!IsFocused()) return;
    if (!IsInteractable()) return Unfocus();
    for (const InputEvent& event : InputQueue::Events())
        if (IsFocused()) Handle(event);
}

void Input::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::EKind::Back: return Unfocus();
        case InputEvent::EKind::Text: Type(event.text); break;
        case InputEvent::EKind::Key: HandleKey(event); break;
        default: return;
    }
    // Done after each text or key, so that an Enter later in the same frame submits what was typed
    // before it.
    Commit();
}

void Input::HandleKey(const InputEvent& event) {
    // Taken before the switch, because a cut removes the selection and then falls through to the
    // copy.
    const std::string selected = m_editor.SelectedText();
    switch (event.key) {
        case EKey::Backspace: return m_editor.Erase(-1);
        case EKey::Delete: return m_editor.Erase(1);
        case EKey::Left: return m_editor.Step(-1, event.shift);
        case EKey::Right: return m_editor.Step(1, event.shift);
        case EKey::Up: return MoveByLine(-1, event.shift);
        case EKey::Down: return MoveByLine(1, event.shift);
        case EKey::Home: return m_editor.MoveTo(0, event.shift);
        case EKey::End: return m_editor.MoveTo(m_editor.Length(), event.shift);
        case EKey::Enter: return PressEnter();
        case EKey::SelectAll: return m_editor.SelectAll();
        // Pasting takes the same path as typing, so the limit, the line break rule and the
        // validator are passed along.
        case EKey::Paste: return Type(InputQueue::Clipboard());
        case EKey::Cut: Type(""); [[fallthrough]];
        case EKey::Copy:
            if (!selected.empty()) InputQueue::SetClipboard(selected);
            return;
        default: return;
    }
}

void Input::PressEnter() {
    if (m_lineMode == ELineMode::MultiLineNewline) return Type("\n");
    onSubmit(std::string(m_text));
    Unfocus();
}

void Input::Type(std::string_view text) {
    m_editor.Insert(text, {m_limit, m_lineMode == ELineMode::MultiLineNewline, m_validator});
}

void Input::MoveByLine(int direction, bool select) {
    const TextLayout& layout = m_label->GetLayout();
    const Rect caret = layout.CaretBox(m_editor.Caret());
    // Up is positive, so a direction of 1 looks lower: with the centre at 100 and a caret 48 high,
    // it takes the place nearest to 52.
    m_editor.MoveTo(layout.CaretNearest(caret.Center() - Vec2{0, direction * caret.Height()}), select);
}

// Showing it

void Input::Commit(bool notify) {
    const bool changed = std::exchange(m_text, m_editor.Text()) != m_editor.Text();
    ShowText();
    if (changed && notify) onChange(std::string(m_text));
}

void Input::ShowText() {
    m_stale = true;
    // Setters may run before creation, which makes the marks after the labels and then shows the
    // text itself.
    if (!m_marks) return;
    const bool single = m_lineMode == ELineMode::SingleLine;
    for (const Ref<Label>& label : {m_label, m_placeholderLabel}) {
        label->SetWrap(!single);
        if (label->OwnNode().Parent() == m_viewport)
            label->SetAlign(m_align.value_or(single ? EAlignment::Left : EAlignment::TopLeft));
    }
    // One space for one line break keeps places in the label equal to places in the editor.
    m_label->SetLiteralText(single ? Strings::Replace(m_text, "\n", " ") : m_text);
    m_placeholderLabel->SetOverflow(ETextOverflow::Ellipsis);
    m_placeholderLabel->SetActive(m_text.empty());
}

void Input::OnLateFrame() {
    if (std::exchange(m_stale, false)) ShowCaret();
    if (!IsFocused()) return;
    const float idle = Time::UnscaledNow() - m_lastTouched;
    // Placing the caret restarts the idle time, so it shows at once: visible at 0.3 seconds,
    // hidden at 0.7, and steady after 8.
    const bool steady = idle > BlinkingSeconds || m_editor.SelectionBegin() != m_editor.SelectionEnd();
    m_marks->SetRendererAlpha(steady || std::fmod(idle, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0);
}

void Input::ShowCaret() {
    m_lastTouched = Time::UnscaledNow();
    const TextLayout& layout = m_label->GetLayout();
    // Without the focus the first place is brought into sight, so a long text goes back to its
    // beginning.
    const Rect caret = layout.CaretBox(IsFocused() ? m_editor.Caret() : 0);
    ScrollTo(caret);
    if (!IsFocused()) return m_marks->SetBoxes({});
    const List<Rect> selection = layout.BoxesOf(m_editor.SelectionBegin(), m_editor.SelectionEnd());
    const Vec2 half{CaretWidth / 2, 0};
    m_marks->SetColor(selection.empty() ? m_caretColor : m_selectionColor);
    m_marks->SetBoxes(selection.empty() ? List<Rect>{{caret.min - half, caret.max + half}} : selection);
}

// Works in the label's own space, which moves with it, so the scroll is counted from the label's
// unscrolled position. With a window from 0 to 300 and both text and caret ending at 500, least is
// -200 and most is 0; the last step then takes a scroll of 0 to -200. If the text shrinks to 250,
// least becomes 0 and the label returns.
void Input::ScrollTo(const Rect& caret) {
    Node& node = m_label->OwnNode();
    const TextLayout& layout = m_label->GetLayout();
    const Rect window = node.LocalRect();
    const Rect start = layout.CaretBox(0), end = layout.CaretBox(layout.VisibleCount());
    const int axis = m_lineMode == ELineMode::SingleLine ? 0 : 1;
    // Never so far that a gap opens beside the text; then as little as brings the caret in.
    const float least = std::min(0.f, window.max[axis] - std::max(start.max[axis], end.max[axis]));
    const float most = std::max(0.f, window.min[axis] - std::min(start.min[axis], end.min[axis]));
    Vec2 scroll;
    scroll[axis] = std::clamp(m_scroll[axis], least, most);
    scroll[axis] = std::max(scroll[axis], window.min[axis] - caret.min[axis]);
    scroll[axis] = std::min(scroll[axis], window.max[axis] - caret.max[axis]);
    if (scroll == m_scroll) return;
    // Adding just the difference keeps whatever position the label has apart from scrolling.
    node.SetAnchoredPosition(node.AnchoredPosition() + scroll - std::exchange(m_scroll, scroll));
}

} // namespace Engine
