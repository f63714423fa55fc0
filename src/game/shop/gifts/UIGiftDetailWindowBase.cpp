#include "game/shop/gifts/UIGiftDetailWindowBase.h"

#include "engine/canvas/CanvasKit.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/platform/TATools.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

void UIGiftDetailWindowBase::OnCreated() {
    UIPopupWindow::OnCreated();
    purchaseBtn->onClick.Add(this, &UIGiftDetailWindowBase::OnClickBuy);
}

void UIGiftDetailWindowBase::OnClickClose() {
    Hide();
    const Action<> close = std::exchange(m_closeCallBack, nullptr);
    if (close) close();
}

void UIGiftDetailWindowBase::Open(EGiftSourceType giftSource, Action<> hideCallBack, Action<> closeCallBack) {
    CompletePendingHide();
    m_giftSource = giftSource;
    m_hideCallBack = std::move(hideCallBack);
    m_closeCallBack = std::move(closeCallBack);
}

void UIGiftDetailWindowBase::RunHideCallBack() {
    const Action<> hidden = std::exchange(m_hideCallBack, nullptr);
    if (hidden) hidden();
}

void UIGiftDetailWindowBase::ShowValueBadge() {
    const auto badge = gift->valueRate != 0 ? UtilUI::GetValueImage(gift->valueRate) : nullptr;
    offIcon->OwnNode().SetActive(bool(badge));
    if (badge) offIcon->SetSprite(badge);
}

List<List<int>> UIGiftDetailWindowBase::Rewards() const {
    return UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(gift));
}

void UIGiftDetailWindowBase::ShowRewardIcons(const List<List<int>>& rewards) {
    if (rewards.HasIndex(0)) rewardIcon1->RefreshShow(rewards[0]);
    if (rewards.HasIndex(1)) rewardIcon2->RefreshShow(rewards[1]);
}

void UIGiftDetailWindowBase::Purchase(EActivityType activity, std::function<void(const ConfigGift& bought)> granted) {
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    if (!gift || !logic) return;
    logic->StartPayGift(gift,
                        {Owner::None(),
                         [bought = gift, granted = std::move(granted)](int result) {
                             if (result == 1) granted(*bought);
                         }},
                        "", {}, purchaseBtn->OwnNode().Position());
    TATools::NewGiftClickBuyBtn(activity, gift->giftId);
}

} // namespace Zandrel
