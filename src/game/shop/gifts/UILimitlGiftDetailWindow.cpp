#include "game/shop/gifts/UILimitlGiftDetailWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitlGiftDetailWindow)

void UILimitlGiftDetailWindow::ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack, Action<> closeCallBack) {
    Open(giftSource, std::move(hideCallBack), std::move(closeCallBack));
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    gift = logic ? logic->GetNewerGift() : nullptr;
    if (!gift) return;
    TATools::SetPopupWindowSource(UIGiftLogic::SourceName(giftSource));
    Show();
    Fill();
}

void UILimitlGiftDetailWindow::Fill() {
    ShowValueBadge();
    const List<List<int>> rewards = Rewards();
    diamondTxt->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 0));
    ticketTxt->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 1));
    ShowRewardIcons(rewards);
    priceTxt->SetLiteralText(gift->GetShowPrice());
    const bool timed = !UIGiftLogic::IsNewModel() && UserData().IsLimitGiftTime();
    icon_title->SetActive(timed);
    icon_title2->SetActive(!timed);
    time_gift->SetActive(!UIGiftLogic::IsNewModel());
    imgGift->OwnNode().SetActive(UIGiftLogic::IsNewModel());
    if (timed)
        ShowTimeLeft();
    else
        downTimeTxt->SetLiteralText("");
    TATools::SendShowGift(gift->giftId, m_giftSource);
    TATools::NewGiftShowWindow(EActivityType::GiftNewGift, gift->giftId);
}

void UILimitlGiftDetailWindow::ShowTimeLeft() {
    // The time left in green after its label.
    downTimeTxt->SetText("{0}: <color=#10e000>{1}</color>", Text("^text_time"), UserData().GetLimitGiftTimeStr());
}

void UILimitlGiftDetailWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (UIGiftLogic::IsNewModel() || IsHiding()) return;
    const int now = UtilTime::GetServerTime();
    if (now == std::exchange(m_iShownSecond, now)) return;
    if (UserData().IsLimitGiftTime())
        ShowTimeLeft();
    else if (!UserData().IsUnlimitGiftTime())
        Hide();
}

void UILimitlGiftDetailWindow::OnClickBuy() {
    Purchase(EActivityType::GiftNewGift, [](const ConfigGift& bought) {
        if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UILimitlGiftDetailWindow>() : nullptr)
            window->Hide();
        const auto gifts = LogicMgr::Get()->m_GiftLogic;
        if (gifts && bought.type == UIGiftLogic::NewerGiftType) gifts->HandleNewerBuyCallBack();
        TATools::NewGiftBuySucess(EActivityType::GiftNewGift, bought.giftId);
    });
}

void UILimitlGiftDetailWindow::Hide() {
    UIPopupWindow::Hide();
    RunHideCallBack();
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel
