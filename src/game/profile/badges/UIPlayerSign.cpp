/*
 * Draws a signature folded or unfolded and works out whether the arrow is needed. ShowSign stores
 * the text and callbacks and starts folded, OnClickArrow flips the state, and both end in Redraw,
 * which lays out the text and then reports the state through one of the callbacks.
 */
#include "game/profile/badges/UIPlayerSign.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel {
namespace {

constexpr float ArrowGap = 30;
constexpr float ArrowOpenAngle = 180;

} // namespace

REGISTER_COMPONENT(UIPlayerSign)

void UIPlayerSign::OnCreated() {
    btnArrow->onClick.Add(this, &UIPlayerSign::OnClickArrow);
}

// The close callback already runs within this call, since Redraw reports the folded state too.
void UIPlayerSign::ShowSign(const std::string& sign, Action<> openCallBack, Action<> closeCallBack) {
    m_openSign = false;
    m_sSign = sign;
    m_openCallBack = std::move(openCallBack);
    m_closeCallBack = std::move(closeCallBack);
    Redraw();
}

void UIPlayerSign::OnClickArrow() {
    m_openSign = !m_openSign;
    Redraw();
}

bool UIPlayerSign::IsArrowShown() const {
    return btnArrow->OwnNode().IsActiveSelf();
}

void UIPlayerSign::Redraw() {
    // A player's own words: never markup, never a text key.
    if (m_sSign.empty())
        txtSign->SetText("^text_sign_input");
    else
        txtSign->SetLiteralText(m_sSign);
    const float height = m_openSign ? SIGN_OPEN_H : SIGN_CLOSE_H;
    panelSign->SetHeight(height);
    txtSign->OwnNode().SetHeight(height);
    txtSign->SetWrap(m_openSign);
    txtSign->SetOverflow(ETextOverflow::Ellipsis);
    Node& text = txtSign->OwnNode();
    const float width = std::min(txtSign->PreferredWidth(), m_fMaxWidth);
    const bool cut = txtSign->PreferredWidth() > text.Size().x;
    Node& arrow = btnArrow->OwnNode();
    // Text 400 wide in a label of 600 puts the arrow at the label's x plus 430.
    arrow.SetAnchoredPosition(
        {text.AnchoredPosition().x + std::min(width, text.Size().x) + ArrowGap, arrow.AnchoredPosition().y});
    imgArrow->SetAngle(m_openSign ? ArrowOpenAngle : 0);
    // The arrow stays while unfolded whatever the width, as it is the button that folds the text
    // again.
    arrow.SetActive(m_openSign || cut);
    if (m_openSign && m_openCallBack) m_openCallBack();
    if (!m_openSign && m_closeCallBack) m_closeCallBack();
}

} // namespace Zandrel
