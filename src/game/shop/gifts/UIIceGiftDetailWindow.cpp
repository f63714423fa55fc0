#include "game/shop/gifts/UIIceGiftDetailWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIIceGiftDetailWindow)

void UIIceGiftDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    purchaseBtn->onClick.Add(this, &UIIceGiftDetailWindow::OnClickBuy);
}

void UIIceGiftDetailWindow::ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack, Action<> closeCallBack) {
    CompletePendingHide();
    m_GiftSource = giftSource;
    m_hideCallBack = std::move(hideCallBack);
    m_closeCallBack = std::move(closeCallBack);
    RefreshPanel();
    // Without a pack there is nothing to sell: the window stays closed.
    if (!gift) return;
    Show();
    TATools::NewGiftShowWindow(EActivityType::GiftNewIce, gift->giftId);
}

void UIIceGiftDetailWindow::RefreshPanel() {
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    gift = logic ? logic->GetIceBreakGift() : nullptr;
    if (!gift) return;
    const auto badge = gift->valueRate != 0 ? UtilUI::GetValueImage(gift->valueRate) : nullptr;
    offIcon->OwnNode().SetActive(bool(badge));
    if (badge) offIcon->SetSprite(badge);
    const bool model2 = UIGiftLogic::IsNewModel();
    Ice_gift->SetActive(!model2);
    panelGift->SetActive(model2);
    const std::string picture = model2 ? Concat("ice_break_img_bottom", logic->m_iIceBreakStage) : gift->iconName;
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(picture, EAtlasType::Lobby)) imgGift->SetSprite(sprite);
    txtTitle->SetText(model2 && logic->m_iIceBreakStage == 2 ? "^text_gift_ice_last_title" : "^text_gift_ice_title");
    const List<List<int>> rewards = UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(gift));
    for (const auto& label : {diamondTxt, diamondTxt2}) label->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 0));
    for (const auto& label : {ticketTxt, ticketTxt2}) label->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 1));
    if (rewards.HasIndex(0)) rewardIcon1->RefreshShow(rewards[0]);
    if (rewards.HasIndex(1)) rewardIcon2->RefreshShow(rewards[1]);
    rewardIcon1->OwnNode().SetActive(rewards.HasIndex(0));
    rewardIcon2->OwnNode().SetActive(rewards.HasIndex(1));
    priceTxt->SetLiteralText(gift->GetShowPrice());
    downTimeTxt->SetLiteralText(TimeText());
    m_iShownSecond = -1;
    TATools::SendShowGift(gift->giftId, m_GiftSource);
}

std::string UIIceGiftDetailWindow::TimeText() const {
    if (!UIGiftLogic::IsNewModel()) return UserData().GetLimitGiftTimeStr();
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    return logic ? logic->GetIceBreakRemainTime() : "";
}

void UIIceGiftDetailWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (IsHiding()) return;
    // The clock moves by whole seconds: nothing is laid out again in between.
    const int now = UtilTime::GetServerTime();
    if (now == std::exchange(m_iShownSecond, now)) return;
    if (!UIGiftLogic::IsNewModel()) {
        if (UserData().IsLimitGiftTime())
            downTimeTxt->SetLiteralText(TimeText());
        else if (!UserData().IsUnlimitGiftTime())
            Hide();
        return;
    }
    if (const auto logic = LogicMgr::Get()->m_GiftLogic)
        logic->RefreshIceBreakTime(downTimeTxt->GetNode(), downTimeTxt, {this, &UIIceGiftDetailWindow::RefreshPanel},
                                   {this, [this] { Hide(); }});
}

void UIIceGiftDetailWindow::OnClickClose() {
    Hide();
    const Action<> close = std::exchange(m_closeCallBack, nullptr);
    if (close) close();
}

void UIIceGiftDetailWindow::OnClickBuy() {
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    if (!gift || !logic) return;
    // The result belongs to the offer, not to this window: an expiry may have hidden it under the store's sheet.
    logic->StartPayGift(
        gift,
        {Owner::None(),
         [bought = gift](int result) {
             if (result != 1) return;
             if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UIIceGiftDetailWindow>() : nullptr)
                 window->Hide();
             if (bought->type != UIGiftLogic::IceBreakGiftType) return;
             if (const auto gifts = LogicMgr::Get()->m_GiftLogic) gifts->HandleIceBreakBuyCallBack();
             TATools::NewGiftBuySucess(EActivityType::GiftNewIce, bought->giftId);
         }},
        "", {}, purchaseBtn->OwnNode().Position());
    TATools::NewGiftClickBuyBtn(EActivityType::GiftNewIce, gift->giftId);
}

void UIIceGiftDetailWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    TATools::ClearPopupWindowSource();
    const Action<> hidden = std::exchange(m_hideCallBack, nullptr);
    if (hidden) hidden();
}

} // namespace Zandrel
