#pragma once

#include "game/shop/gifts/UIGiftDetailWindowBase.h"

namespace Zandrel {

/// The newer gift ladder's current step; under the older model, the single limit gift with its deadline. The gift
/// logic hides it at every change of the offers, and hiding runs the hide callback at once.
class UILimitlGiftDetailWindow : public UIGiftDetailWindowBase {
public:
    void ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack = {}, Action<> closeCallBack = {});
    void Hide() override;

protected:
    void OnFrame() override;

private:
    void Fill();
    void ShowTimeLeft();
    void OnClickBuy() override;

    Ref<Node> icon_title, icon_title2, time_gift;
    FIELDS(UILimitlGiftDetailWindow, icon_title, icon_title2, time_gift)
};

} // namespace Zandrel
