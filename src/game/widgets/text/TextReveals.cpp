/*
 * Reveals a text bit by bit, either with a routine that sets a longer start of it in each frame,
 * or by setting it whole and playing a TextAnimation. StartShow and ShowNow stop the running
 * routine first, or it would overwrite what they show.
 */
#include "game/widgets/text/TextReveals.h"

#include "engine/canvas/text/TextAnimation.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(TypeWriteAnim)
REGISTER_COMPONENT(UITextAnim)

void TypeWriteAnim::StartShow(const std::string& fullText) {
    m_reveal.Stop();
    finalString = fullText;
    m_reveal = StartRoutine(ShowText(fullText));
}

void TypeWriteAnim::ShowNow() {
    m_reveal.Stop();
    ShowPart(finalString);
}

// Takes its own copy, because a reference could dangle once the coroutine is suspended.
Routine TypeWriteAnim::ShowText(std::string fullText) {
    const int length = Strings::Length16(fullText);
    // Includes both ends: a text of three characters takes four steps, the first of them empty.
    for (int shown = 0; shown <= length; ++shown) {
        ShowPart(Strings::Substring16(fullText, 0, shown));
        co_await NextFrame();
    }
}

void TypeWriteAnim::ShowPart(const std::string& part) {
    textString = part;
    OwnOr<Label>(*this, showText)->SetMarkup(part);
}

void UITextAnim::SetText(std::string_view msg) {
    OwnOr<Label>(*this, text)->SetMarkup(msg);
    PlayTextAnim();
}

void UITextAnim::PlayTextAnim() {
    const Ref<TextAnimation> animation = OwnOr<TextAnimation>(*this, textAnimation);
    if (!animation) return;
    animation->StopAll(true);
    animation->Play("TypeWriter");
}

} // namespace Zandrel
