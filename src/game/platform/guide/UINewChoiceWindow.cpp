/*
 * Offers a newcomer a choice of books, whose banners slide in one after another. ShowWindow fills
 * the banners and restarts the clock, OnFrame starts each banner when its delay has passed, and a
 * tap on a banner or on skip ends in Choose, which reports the result and hides the window.
 */
#include "game/platform/guide/UINewChoiceWindow.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/platform/guide/UINewChoiceItem.h"

namespace Zandrel {
namespace {

constexpr int ChoicePopupId = 1012;
constexpr float SlideSeconds = 0.6f;

} // namespace

REGISTER_COMPONENT(UINewChoiceWindow)

void UINewChoiceWindow::OnCreated() {
    UIWindow::OnCreated();
    m_skip->onClick.Add(this, &UINewChoiceWindow::OnClickSkip);
    // Read before any slide moves the banners. The order must match the indexes in FlyIn.
    for (const Ref<UINewChoiceItem>& banner : {banner1, banner2, banner3})
        m_restingY.push_back(banner->GetNode()->LocalPosition().y);
}

void UINewChoiceWindow::ShowWindow(const List<int>& bigBookIds, ChoiceCallback callback) {
    // With too few ids all banners stay without a book, not just the last ones.
    const bool enough = bigBookIds.Count() >= BannerCount;
    const List<Ref<UINewChoiceItem>> banners{banner1, banner2, banner3};
    for (int i = 0; i < BannerCount; ++i) banners[i]->SetBook(this, enough ? bigBookIds[i] : 0, i + 1);
    m_time = 0;
    m_step = 0;
    m_choiceCallBack = std::move(callback);
    ani->Play("welcome");
    Show();
    TATools::SendPopupWindow(ChoicePopupId, "");
}

void UINewChoiceWindow::OnFrame() {
    UIWindow::OnFrame();
    if (m_time >= FlyInSeconds) return;
    m_time += Time::Delta();
    // The steps run strictly in this order, so a banner with a shorter delay than the one before
    // it still waits for that one.
    const std::array<std::tuple<Ref<UINewChoiceItem>, float, float>, BannerCount> steps{
        {{banner1, delay1, startY_1}, {banner2, delay2, startY_2}, {banner3, delay3, startY_3}}};
    // Banners that come due in one frame all start in it, in order.
    while (m_step < BannerCount && m_time > std::get<1>(steps[int(m_step)])) {
        const auto& [banner, delay, startY] = steps[int(m_step)];
        FlyIn(banner, startY);
        ++m_step;
    }
}

void UINewChoiceWindow::FlyIn(const Ref<UINewChoiceItem>& banner, float startY) {
    const int index = banner == banner1 ? 0 : banner == banner2 ? 1 : 2;
    const Ref<Node> node = banner->GetNode();
    Vec3 position = node->LocalPosition();
    position.y = startY;
    node->SetLocalPosition(position);
    node->SetActive(true);
    Tweens::MoveY(node, m_restingY[index], SlideSeconds).Ease(EEase::OutBack, overshoot);
    const Ref<RawImage> picture = node->GetInChildren<RawImage>();
    // A banner without a book slides in too but stays transparent.
    if (picture && banner->Book()) Tweens::Fade(picture, 1, moveTime);
}

void UINewChoiceWindow::Choose(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure) {
    // The callback is taken out before it is called, so a second tap while the window closes finds
    // none and reports nothing.
    if (ChoiceCallback callback = std::exchange(m_choiceCallBack, {})) callback(book, exposure);
    Hide();
}

void UINewChoiceWindow::OnClickSkip() {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_940);
    Choose(nullptr, nullptr);
    TATools::SendBtnClick(BtnName::skip);
}

} // namespace Zandrel
