/*
 * Lets the player pick one held coupon for a purchase and answers with its prop id and expiry.
 * ShowWindow stores the price and the callback, then rebuilds the list from the player's props,
 * best coupon first. The choice lives in the items' toggles, which share one group, and in
 * isNoSelect for going without; the click handlers keep the two in step. Confirming reads the
 * toggles, hides the window and then answers.
 */
#include "game/shop/coupons/UICoponWindow.h"

#include <algorithm>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/props/DataCenterProp.h"

namespace Zandrel {
namespace {

constexpr int CentsInUnit = 100;
constexpr int Never = std::numeric_limits<int>::max();

int MinimumOf(int propId) {
    return Config::Get()->prop->GetUseLimit(propId);
}

} // namespace

REGISTER_COMPONENT(UICoponWindow)
REGISTER_COMPONENT(UICoponItem)

// The picker

void UICoponWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UICoponWindow::OnClickConfirmButton);
    btnNoCoupon->onClick.Add(this, &UICoponWindow::OnClickNotSelectToggle);
    if (const auto close = OwnNode().FindDescendant("m_closeButton"))
        if (const auto button = close->Get<Button>()) button->onClick.Set(this, &UICoponWindow::OnClickHideButton);
}

void UICoponWindow::ShowWindow(int count, Action<int, int> onAnswer) {
    action = std::move(onAnswer);
    // Set before RefreshCoponProps, which filters the coupons by this price.
    m_iBuyCount = count;
    Show();
    RefreshCoponProps();
    ShowPop();
}

void UICoponWindow::Hide() {
    UIPopupWindow::Hide();
    HidePop();
}

// A coupon serves only a purchase above its minimum, and never once it is due.
void UICoponWindow::RefreshCoponProps() {
    for (const Ref<UICoponItem>& item : CoponItems)
        if (item) item->OwnNode().Destroy();
    CoponItems.clear();
    for (const Shared<DataProp>& prop : PropData().m_lstProps) {
        // For a price of 499 cents, a coupon with a minimum of 499 is left out and one with 400 is
        // kept, provided it is not due.
        if (!DataCenterProp::IsCopons(prop->propId) || MinimumOf(prop->propId) >= m_iBuyCount ||
            DataCenterProp::IsPropDue(prop))
            continue;
        const Ref<Node> made = prefUICoponItem->Clone(CoponContent);
        made->SetActive(true);
        const Ref<UICoponItem> item = made->Get<UICoponItem>();
        item->Init(prop, tgGroup);
        CoponItems.push_back(item);
    }
    // Coupons equal in both discount and expiry keep the order they have in the player's props.
    std::stable_sort(CoponItems.begin(), CoponItems.end(),
                     [](const auto& a, const auto& b) { return OrderComparer(*a, *b) < 0; });
    // Sorting moves only the list's entries; the nodes need their sibling index set to appear in
    // the same order.
    for (int i = 0; i < CoponItems.Count(); ++i) CoponItems[i]->OwnNode().SetSiblingIndex(i);
    if (CoponItems.empty()) return OnNotSelectToggle(true);
    // The best coupon starts selected. The change handler added in Init then marks it and clears a
    // no-coupon choice left from an earlier showing.
    CoponItems.front()->tg->SetOn(true);
}

// A discount of 300 goes before one of 200 whatever their expiries. Between two of 300, the one
// expiring at 1000 goes before the one at 2000, and one without expiry goes last.
int UICoponWindow::OrderComparer(const UICoponItem& a, const UICoponItem& b) {
    if (a.Discount() != b.Discount()) return a.Discount() > b.Discount() ? -1 : 1;
    if (a.ExpiryForOrder() != b.ExpiryForOrder()) return a.ExpiryForOrder() < b.ExpiryForOrder() ? -1 : 1;
    return 0;
}

// Changes only the flag and its mark, never a toggle, so the call from OnClickToggle cannot loop
// back.
void UICoponWindow::OnNotSelectToggle(bool value) {
    isNoSelect = value;
    imgSelect->SetActive(value);
}

void UICoponWindow::OnClickNotSelectToggle() {
    OnNotSelectToggle(!isNoSelect);
    if (CoponItems.empty()) return;
    if (isNoSelect) {
        for (const Ref<UICoponItem>& item : CoponItems) item->tg->SetOn(false);
    } else {
        CoponItems.front()->tg->SetOn(true);
    }
}

// The choice is read before the picker hides.
void UICoponWindow::OnClickConfirmButton() {
    // Both stay 0 when no toggle is on, which is the answer for no coupon.
    int propId = 0, expireTime = 0;
    // An item that fell due while the window was open has deactivated itself but is still in the
    // list, so being active is checked along with the toggle.
    for (const Ref<UICoponItem>& item : CoponItems)
        if (item && item->OwnNode().IsActive() && item->tg->IsOn()) {
            propId = item->prop->propId;
            expireTime = item->prop->expireTime;
            break;
        }
    Hide();
    // A copy is called, so the callback may open this window again and replace the member while it
    // runs.
    const Action<int, int> answer = action;
    answer(propId, expireTime);
}

void UICoponWindow::OnClickHideButton() {
    Hide();
}

// One coupon

void UICoponItem::Init(const Shared<DataProp>& held, const Ref<ToggleGroup>& group) {
    prop = held;
    // An expiry of 0 means no time limit: the clock and the time label are hidden and OnFrame
    // leaves the item alone.
    const bool limited = held->expireTime >= 1;
    imgIcon->SetSprite(DataCenterProp::GetPropIcon(held->propId, limited));
    txtCount->SetLiteralText(Concat(Discount()));
    // The limit is held in cents and shown in whole units, so 500 reads as 5.
    txtUseCondition->SetText("^text_copon_limit", MinimumOf(held->propId) / CentsInUnit);
    tg->SetGroup(group);
    tg->onValueChanged.Add(this, &UICoponItem::OnClickToggle);
    imgClock->SetActive(limited);
    txtExpireTime->OwnNode().SetActive(limited);
    if (limited) RefreshExpireTime();
    UnSelectItem();
}

int UICoponItem::Discount() const {
    return prop ? Config::Get()->prop->GetDiscountCount(prop->propId) : 0;
}

int UICoponItem::ExpiryForOrder() const {
    return prop && prop->expireTime > 0 ? prop->expireTime : Never;
}

void UICoponItem::OnClickToggle(bool on) {
    if (!on) return UnSelectItem();
    SelectItem();
    const auto picker = OwnNode().GetInParents<UICoponWindow>();
    if (picker) picker->OnNotSelectToggle(false);
}

void UICoponItem::SelectItem() {
    imgArry->SetActive(true);
}

void UICoponItem::UnSelectItem() {
    imgArry->SetActive(false);
}

void UICoponItem::OnFrame() {
    if (prop && prop->expireTime >= 1) RefreshExpireTime();
}

void UICoponItem::RefreshExpireTime() {
    const int now = UtilTime::GetServerTime();
    // OnFrame comes here every frame, but the text is built once for each server second.
    if (now == m_lastRefreshExipreTime) return;
    m_lastRefreshExipreTime = now;
    if (DataCenterProp::IsPropDue(prop)) return OwnNode().SetActive(false);
    txtExpireTime->SetLiteralText(UtilString::GetRemainTimeStr(prop->expireTime, 1, EMulTextType::FirstUpper));
}

} // namespace Zandrel
