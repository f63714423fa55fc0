#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Zandrel {

struct DataProp;

/// One of the player's coupons in the picker.
class UICoponItem : public Component {
public:
    void Init(const Shared<DataProp>& prop, const Ref<ToggleGroup>& group);
    void OnClickToggle(bool on);
    void SelectItem();
    void UnSelectItem();
    void RefreshExpireTime();
    int Discount() const;
    /// The largest time for a coupon that never expires.
    int ExpiryForOrder() const;

    Shared<DataProp> prop;
    Ref<Toggle> tg;

private:
    void OnFrame() override;

    Ref<Image> imgIcon;
    Ref<Label> txtCount, txtUseCondition, txtExpireTime;
    Ref<Node> imgClock, imgArry;
    FIELDS(UICoponItem, tg, imgIcon, txtCount, txtUseCondition, txtExpireTime, imgClock, imgArry)

    int m_lastRefreshExipreTime = 0;
};

/// Asks which coupon a purchase uses, if any, before it starts. Closing it starts nothing.
class UICoponWindow : public UIPopupWindow {
public:
    /// `count` is the price in US cents; `action` hears the coupon's prop id and expiry, or 0 and 0 for none.
    void ShowWindow(int count, Action<int, int> action);
    void Hide() override;
    void OnClickConfirmButton();
    void OnClickHideButton();
    void OnClickNotSelectToggle();
    void OnNotSelectToggle(bool value);
    /// Negative when `a` goes before `b`: the larger discount first, then the sooner expiry.
    static int OrderComparer(const UICoponItem& a, const UICoponItem& b);

    static inline Signal<> ShowPop, HidePop;

protected:
    void OnCreated() override;

private:
    void RefreshCoponProps();

    Ref<Node> prefUICoponItem, CoponContent, imgSelect;
    Ref<ToggleGroup> tgGroup;
    Ref<Button> btnConfirm, btnNoCoupon;
    FIELDS(UICoponWindow, prefUICoponItem, CoponContent, imgSelect, tgGroup, btnConfirm, btnNoCoupon)

    int m_iBuyCount = 0;
    List<Ref<UICoponItem>> CoponItems;
    Action<int, int> action;
    bool isNoSelect = false;
};

} // namespace Zandrel
