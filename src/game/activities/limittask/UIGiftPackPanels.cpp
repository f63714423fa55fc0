/*
 * Draws the two gift floats shown over the reading screen and keeps them in step with their
 * offers. On each frame a float hands its refresh and expiry actions to the gift logic, and either
 * one makes the book's float window choose again what to show. The base class holds the expiry
 * flag both floats test, cleared on each activation.
 */
#include "game/activities/limittask/UIGiftPackPanels.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitPackPanel)
REGISTER_COMPONENT(UIStartPackPanel)

namespace {

// Does nothing while there is no UI or the float window is not found.
void RefreshFloats() {
    if (const auto floats = UI::Get() ? UI::Get()->FindWindow<UIBookActivityFloatWindow>() : nullptr)
        floats->RefreshShow();
}

} // namespace

void UIGiftPackPanel::RefreshPanel() {
    RefreshFloats();
}

void UIGiftPackPanel::OnActivated() {
    UIFloatPanel::OnActivated();
    m_bExpired = false;
}

// The flag goes up before the refresh, so a frame that follows already sees the offer as run out.
Action<> UIGiftPackPanel::OnExpired() {
    return {this, [this] {
                m_bExpired = true;
                RefreshPanel();
            }};
}

void UILimitPackPanel::OnClickItem() {
    if (const auto gifts = LogicMgr::Get()->m_GiftLogic)
        gifts->ShowLimitGiftWindow(EGiftSourceType::Book_Float, {this, &UILimitPackPanel::RefreshPanel}, {}, "");
    TATools::SendBtnClick(Format("{}_LimitGift", EnumName(BtnName::window_book)));
}

void UILimitPackPanel::OnFrame() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    // The floats choose once as the offer runs out, not again each frame should they keep this one.
    if (!gifts || HasExpired()) return;
    gifts->RefreshLimitGiftTime({}, {}, OnExpired());
}

void UIStartPackPanel::OnClickItem() {
    if (const auto gifts = LogicMgr::Get()->m_GiftLogic)
        gifts->ShowIceBreakWindow(EGiftSourceType::Book_Float, {this, &UIStartPackPanel::RefreshPanel}, {}, "");
    TATools::SendBtnClick(Format("{}_IceBreak", EnumName(BtnName::window_book)));
}

void UIStartPackPanel::OnFrame() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!gifts || HasExpired()) return;
    // The first action only refreshes and leaves the flag down, so the next stage is still
    // watched; the last one ends the watching.
    gifts->RefreshIceBreakTime({}, {}, {this, &UIStartPackPanel::RefreshPanel}, OnExpired());
}

} // namespace Zandrel
