/*
 * Shows the diamond card with its price, its immediate reward and the time left on a card already
 * held. Each opening redraws the time left, while price and reward are filled in once. A
 * successful payment result extends the card in the user data and redraws the time. The close
 * button hides the window and then tells whoever opened it.
 */
#include "game/shop/card/UIDiamondCardWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/util/UtilString.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/PayManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr int CardDays = 30;

} // namespace

REGISTER_COMPONENT(UIDiamondCardWindow)

void UIDiamondCardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIDiamondCardWindow::OnClickBuyButton);
}

void UIDiamondCardWindow::ShowWindow(Action<int> hideCallback) {
    Show();
    m_hideCallback = std::move(hideCallback);
}

void UIDiamondCardWindow::Show() {
    UIPopupWindow::Show();
    SetExpireTime();
    TATools::NewGiftShowWindow(EActivityType::DiamondCard, DiamondCardLogic::PayId);
    // Price and reward are set at the first opening and kept for later ones.
    if (std::exchange(m_bFirstInit, false)) InitShow();
}

void UIDiamondCardWindow::InitShow() {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(DiamondCardLogic::PayId);
    // A missing price row gives an empty label instead of a null dereference.
    txtCost->SetLiteralText(row ? row->GetShowPrice(false) : "");
    txtImediateRewardCount->SetLiteralText(Concat(DiamondCardLogic::ImmediateDiamonds()));
}

void UIDiamondCardWindow::SetExpireTime() {
    const DataCenterUser& user = UserData();
    // The panel is switched both ways, so a card that has run out since the last opening no longer
    // shows its old time.
    ExpireTimePanel->SetActive(user.isDiamondVip());
    if (user.isDiamondVip())
        txtLeftDay->SetLiteralText(
            UtilString::GetRemainTimeStr(user.m_iMonthDiamondCardOver, 1, EMulTextType::FirstUpper));
}

void UIDiamondCardWindow::OnClickBuyButton() {
    Dialogs::AlertTitled("^text_tips_title", "^text_cant_get_card");
}

void UIDiamondCardWindow::OnClickClose() {
    OnClickCloseButton();
}

void UIDiamondCardWindow::OnClickCloseButton() {
    Hide();
    // The callback is copied before it runs, because it may open this window again, and ShowWindow
    // would then replace m_hideCallback during the call.
    const Action<int> hidden = m_hideCallback;
    hidden(1);
}

// Called directly, this reports the stay but does not run the callback; that happens through the
// close button.
void UIDiamondCardWindow::Hide() {
    UIPopupWindow::Hide();
    TATools::SendChargePageInfo(stayTime, ShopType::DIAMOND_CARD, EVipSourceType::Normal);
    TATools::ClearPopupWindowSource();
}

void UIDiamondCardWindow::PayResultCallBack(int result) {
    // Any result other than 1 leaves the card untouched and reports no purchase.
    if (result != 1) return;
    UserData().SetDiamondVip(CardDays, PayManager::PaidAt());
    // Comes after SetDiamondVip, so the label is drawn from the new end time.
    SetExpireTime();
    TATools::NewGiftBuySucess(EActivityType::DiamondCard, DiamondCardLogic::PayId);
}

} // namespace Zandrel
