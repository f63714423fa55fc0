/*
 * Draws the line as a child label that repeats one character in the style of the text. A further
 * call finds the child by its name and uses it again, and is needed when the text has changed, as
 * the row is counted once per call.
 */
#include "game/widgets/text/UnderLineText.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(UnderLineText)

void UnderLineText::OnStarted() {
    if (autoLink) CreateLink(OwnOr<Label>(*this, linkText));
}

void UnderLineText::CreateLink(const Ref<Label>& text, Action<> onClick) {
    if (!text) return;
    Ref<Node> node = text->OwnNode().Find("Underline");
    if (!node) node = Node::Create("Underline", text->GetNode());
    node->FillParent();

    const Ref<Label> line = node->GetOrAdd<Label>();
    line->SetStyle(text->Style());
    line->SetWrap(false);
    line->SetColor(text->GetColor());
    // Comes after SetStyle, which copies the text's style, and before the stroke is measured in
    // this font.
    if (!font.empty()) line->SetFont(font);

    const char stroke = underLineType == UnderLineType::Center ? '-' : '_';
    // At least 1, as the next line divides by it. A text of 100 with strokes of 9 gets 11 of them.
    const float strokeWidth = std::max(1.f, line->PreferredWidthOf({&stroke, 1}));
    line->SetLiteralText(std::string(std::max(1, Numbers::Round(text->PreferredWidth() / strokeWidth)), stroke));
    if (onClick) text->OwnNode().GetOrAdd<Button>()->onClick.Add(onClick);
}

} // namespace Zandrel
