/*
 * Sizes a toast to its text and runs it through a single sequence: rise, wait, fade, switch off.
 * The window only opens itself and passes the message to its item.
 */
#include "game/widgets/notices/UILittleAlertWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(UILittleItem)
REGISTER_COMPONENT(UILittleAlertWindow)

namespace {

constexpr float TextHeight = 90;
constexpr Vec2 LeastSize{686, 132};
constexpr float Rise = 50, RiseSeconds = 0.46f, StaySeconds = 1, FadeSeconds = 0.8f;

} // namespace

void UILittleItem::Play(std::string_view message) {
    m_sequence.Kill(true);
    const Vec2 place = rectTipContent->AnchoredPosition();
    // Only the first play reads this, so that the lowered start set below is never taken for the
    // resting height.
    if (!origin_y_nonTipsPanel) origin_y_nonTipsPanel = place.y;

    txtTip->SetText(message);
    txtTip->SetFontSize(fontSize);
    txtTip->SetBestFit(false);
    // Measured with best fit off, to get the width at full font size. With the default fields, a
    // wanted width of 1000 gives a 930 wide label that shrinks and wraps; 400 stays 400, and the
    // background takes its least width, 686.
    const float wanted = txtTip->PreferredWidth(), width = std::min(wanted, txtWidthMax);
    txtTip->SetBestFit(wanted > txtWidthMax);
    txtTip->SetWrap(wanted > txtWidthMax);
    txtTip->OwnNode().SetSize({width, TextHeight});

    rectTipContent->SetSize({std::max(width + bgWidthAdd, LeastSize.x), LeastSize.y});
    rectTipContent->SetAnchoredPosition({place.x, *origin_y_nonTipsPanel - Rise});
    canvasGroup->SetAlpha(1);
    SetActive(true);
    OwnNode().SetAsLastSibling();

    m_sequence = Sequence::Start(this)
                     .Append(Tweens::SlideY(rectTipContent, *origin_y_nonTipsPanel, RiseSeconds).Ease(EEase::OutCubic))
                     .Wait(StaySeconds)
                     .Append(Tweens::Fade(canvasGroup, 0, FadeSeconds).Ease(EEase::OutCubic))
                     .OnComplete({this, [this] { SetActive(false); }});
}

void UILittleAlertWindow::ShowWindow(std::string_view message) {
    Show();
    littleItem->Play(message);
}

} // namespace Zandrel
