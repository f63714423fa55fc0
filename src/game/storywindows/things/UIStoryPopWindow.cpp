/*
 * Pops up a badge for a changed role property, lets it rise and fade, then hides the window.
 * `ShowWindow` looks the property up in the book's table, dresses the badge from that row and
 * starts `AddResource`, which runs the motion and ends in `Hide`. `OnCreated` must have run first,
 * as it records the resting position and the icon component that both use.
 */
#include "game/storywindows/things/UIStoryPopWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/script/BookContext.h"
#include "game/storywindows/things/UIBookItemIcon.h"

namespace Zandrel {
namespace {

const Color LossOutline{0.9f, 0.1f, 0.1f, 1}, GainOutline{0.1f, 0.6f, 0.6f, 1};
constexpr float PopTime = 0.25f, Hold = 0.9f, Rise = 80, FadeTime = 0.45f;

} // namespace

REGISTER_COMPONENT(UIStoryPopWindow)

void UIStoryPopWindow::OnCreated() {
    UIWindow::OnCreated();
    popNode->SetActive(false);
    itemIcon = icon->GetNode()->Get<UIBookItemIcon>();
    m_originalPos = popNode->LocalPosition();
    m_globalBookName = BookContext::Current().mBookName;
}

void UIStoryPopWindow::Show() {
    UIWindow::Show();
    popNode->SetActive(true);
}

void UIStoryPopWindow::Hide() {
    popNode->SetActive(false);
    UIWindow::Hide();
}

void UIStoryPopWindow::ShowWindow(const std::string& role, const std::string& name, const std::string& change) {
    // Names are matched without regard to case. The checks come before `Show`, so an unknown
    // property also leaves a badge that is already up undisturbed.
    const auto row = BookContext::Current().configItemPropList.FindFirst(
        [&](const ConfigStoryItemProp& candidate) { return UtilString::CompareIgnoreCase(candidate.name, name); });
    if (!row || row->icon.empty() || row->color.empty()) return;
    Show();
    label->SetText(role + change);
    popNode->SetLocalPosition(m_originalPos);
    bg->SetColor(Util::HexToColor(row->color));
    // A minus sign anywhere in the change means a loss: "-2" is outlined in red, "+2" in teal.
    label->SetOutlineColor(change.find('-') != std::string::npos ? LossOutline : GainOutline);
    itemIcon->SetProperty(m_globalBookName, m_secondPath, row->icon,
                          {this, [this](Ref<UIBookItemIcon>) {
                               if (icon->GetSprite()) icon->GetNode()->SetSizeDelta(icon->NativeSize());
                           }});
    // The earlier run has to stop, or its closing `Hide` would cut the new badge short.
    m_anim.Stop();
    m_anim = StartRoutine(AddResource());
}

Routine UIStoryPopWindow::AddResource() {
    const Ref<Group> fade = popNode->GetOrAdd<Group>();
    // Tweens left from an interrupted run would pull against the new ones, and its fade may have
    // left the alpha below 1.
    Tweens::Kill(popNode);
    Tweens::Kill(fade);
    fade->SetAlpha(1);
    popNode->SetLocalScale(0.4f);
    Tweens::Scale(popNode, 1, PopTime).Ease(EEase::OutBack);
    co_await Seconds(Hold);
    // The rise takes 1.6 - 0.9 = 0.7 seconds. The fade waits 0.25 of them and lasts 0.45, so both
    // end together at 1.6, when the window hides.
    Tweens::MoveY(popNode, m_originalPos.y + Rise, RiseTime - Hold);
    Tweens::Fade(fade, 0, FadeTime).Delay(RiseTime - Hold - FadeTime);
    co_await Seconds(RiseTime - Hold);
    Hide();
}

std::string UIStoryPopWindow::Text() const {
    return label->Text();
}

Color UIStoryPopWindow::OutlineColor() const {
    return label->OutlineColor();
}

} // namespace Zandrel
