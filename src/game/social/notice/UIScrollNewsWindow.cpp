/*
 * Scrolls a line of news across a masked panel that can be folded and dragged. ShowWindow measures
 * the mask once, prepares the lines and passes the news to the first one. That line shows its text
 * at once, swaps placeholders for icons at the end of the frame, then moves each late frame until
 * it has left and resets itself. Its active flag is what IsScrolling reports, so resetting also
 * marks it as free.
 */
#include "game/social/notice/UIScrollNewsWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/UtilString.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/buttons/UITouch.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIScrollNewsItem)
REGISTER_COMPONENT(UIScrollNewsWindow)

// The line

void UIScrollNewsItem::Init(Ref<UIScrollNewsWindow> window) {
    m_window = std::move(window);
    ResetState();
}

// Parks the line one mask width to the right, or at 0 before a window is set.
void UIScrollNewsItem::ResetState() {
    Node& self = OwnNode();
    const float start = m_window ? m_window->GetWidth() : 0;
    m_vector = {start, self.AnchoredPosition().y};
    self.SetAnchoredPosition(m_vector);
    self.SetActive(false);
}

bool UIScrollNewsItem::IsScrolling() const {
    return OwnNode().IsActiveSelf();
}

// The position is left alone, so news handed over during a scroll carries on from the place
// reached. The width measured here serves until LoadIcon measures the final text.
void UIScrollNewsItem::StartScroll(const DataScrollNew& news) {
    txtContent->SetLiteralText(news.content);
    m_textWidth = txtContent->PreferredWidth();
    OwnNode().SetActive(true);
    icon->OwnNode().SetActive(false);
    for (const Ref<UIPropIcon>& made : tempIcons) made->OwnNode().SetActive(false);
    StartRoutine(LoadIcon(news));
}

// The news is taken by value because the routine goes on after StartScroll has returned, when a
// reference could dangle.
Routine UIScrollNewsItem::LoadIcon(DataScrollNew news) {
    co_await EndOfFrame();
    std::string content = news.content;
    int used = 0;
    for (const auto& [key, value] : news.extraInfo) {
        // A key that is not a number becomes 0 and is skipped with the others outside 100 to 200,
        // both ends included.
        const int number = Numbers::ParseInt(key).value_or(0);
        if (number < FirstIconKey || number > LastIconKey) continue;
        ++used;
        // Icons are reused from one news to the next; a clone is made only when this news needs
        // more than exist.
        if (tempIcons.Count() < used) tempIcons.push_back(icon->OwnNode().Clone(GetNode())->Get<UIPropIcon>());
        const Ref<UIPropIcon> shown = tempIcons[used - 1];
        const List<List<int>> rewards = UtilString::SplitStrToIntArr2(value);
        const std::string placeholder = Concat("{", key, "}");
        const size_t at = content.find(placeholder);
        if (rewards.empty() || rewards.front().empty() || at == std::string::npos) {
            shown->OwnNode().SetActive(false);
            continue;
        }
        shown->OwnNode().SetActive(true);
        shown->RefreshShow(rewards.front(), {}, IconSize);
        // Each placeholder is found in the text as it is laid out now, before the next one moves.
        txtContent->SetLiteralText(content);
        // The search gives a byte offset, but the label counts UTF-16 units: after two Chinese
        // characters the offset is 6 bytes, yet the position is 2.
        const Vec2 pos = UtilUI::GetPosAtText2(txtContent, int(Strings::ToUtf16(content.substr(0, at)).size()));
        content.replace(at, placeholder.size(), IconRoom);
        shown->OwnNode().SetAnchoredPosition({pos.x + IconShift, IconY});
        txtContent->SetLiteralText(content);
    }
    // Spaces have replaced the placeholders, so the width that decides when the line has left is
    // measured again.
    m_textWidth = txtContent->PreferredWidth();
}

void UIScrollNewsItem::OnLateFrame() {
    Node& self = OwnNode();
    // With a mask 600 wide and a text of 400, the line starts at 600 and resets at -400: 1000
    // units at 80 a second, or 12.5 seconds.
    if (self.AnchoredPosition().x + m_textWidth <= 0) return ResetState();
    m_vector.x -= Time::Delta() * m_speed;
    self.SetAnchoredPosition(m_vector);
}

// The window

void UIScrollNewsWindow::OnCreated() {
    UIWindow::OnCreated();
    UI::EventCheckTopLayerLastWindow.Add(this, &UIScrollNewsWindow::OnEventCheckTopLayerLastWindow);
    touch->OnBeginDragCallBack = {this, &UIScrollNewsWindow::OnDragStart};
    touch->OnDragCallBack = {this, &UIScrollNewsWindow::OnDragging};
    touch->OnEndDragCallBack = {this, &UIScrollNewsWindow::OnDragEnd};
    btnFold->onClick.Add(this, &UIScrollNewsWindow::OnClickFold);
    // A window 1920 high gives a lower limit of -1680.
    m_bottomLimitY = -(OwnNode().Size().y - BottomRoom);
    for (const Ref<UIScrollNewsItem>& line : item) line->OwnNode().SetActive(false);
}

void UIScrollNewsWindow::OnDestroyed() {
    // The event is a static of UI and outlives this window, so the handler must be removed here.
    UI::EventCheckTopLayerLastWindow.RemoveAllOf(this);
    UIWindow::OnDestroyed();
}

void UIScrollNewsWindow::ShowWindow(const DataScrollNew& news) {
    if (!m_init) {
        // The width must be read before Init, whose ResetState places each line by GetWidth.
        m_width = txtMask->Size().x;
        for (const Ref<UIScrollNewsItem>& line : item) line->Init(this);
        m_init = true;
        // show is still false here, so this first call unfolds the panel; later news leaves it
        // folded or open as it was.
        OnClickFold();
    }
    Show();
    item.front()->StartScroll(news);
}

bool UIScrollNewsWindow::IsScrolling() const {
    return !item.empty() && item.front()->IsScrolling();
}

// Taps during the tween are ignored. show flips only when the tween ends, so until then IsUnfolded
// reports the earlier state.
void UIScrollNewsWindow::OnClickFold() {
    if (tweening) return;
    tweening = true;
    const float width = show ? FoldedWidth : OpenWidth;
    Tweens::SizeDelta(imgPanel, {width, imgPanel->SizeDelta().y}, FoldSeconds).OnComplete({this, [this] {
                                                                                               tweening = false;
                                                                                               show = !show;
                                                                                           }});
}

void UIScrollNewsWindow::OnEventCheckTopLayerLastWindow(Ref<UIWindow> window) {
    if (!window) return;
    Tweens::Fade(canvasGroup, window->ShowScrollNews ? 1.f : 0.f, FadeSeconds);
}

Vec2 UIScrollNewsWindow::LocalPoint(const PointerEvent& event) const {
    return Canvas::ScreenToLocal(OwnNode(), event.position);
}

// Keeping the gap between panel and pointer stops a jump at the first move: panel at -300 and
// pointer at -320 give 20, so a pointer at -500 puts the panel at -480.
void UIScrollNewsWindow::OnDragStart(const PointerEvent& event) {
    touchOffset = touchRectTransform->AnchoredPosition() - LocalPoint(event);
}

void UIScrollNewsWindow::OnDragging(const PointerEvent& event) {
    // std::clamp needs the lower limit not to exceed the upper one, which holds for a window at
    // least 250 high.
    const float y = std::clamp(LocalPoint(event).y + touchOffset.y, m_bottomLimitY, m_topLimitY);
    touchRectTransform->SetAnchoredPosition({touchRectTransform->AnchoredPosition().x, y});
}

void UIScrollNewsWindow::OnDragEnd(const PointerEvent&) {
    touchOffset = {};
}

} // namespace Zandrel
