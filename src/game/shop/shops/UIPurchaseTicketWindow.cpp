/*
 * Fills the ticket window's slots with packs from the top-up table and carries a purchase from the
 * tap to the closing of the window. The slots are filled on creation: each matching row goes to
 * one slot, which draws itself from the row, the player's purchase record and a recharge activity,
 * if there is one. A tap hands the row to the shop logic with a callback. On success the slot
 * redraws itself and calls paySuccess, which hides the window.
 */
#include "game/shop/shops/UIPurchaseTicketWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ActivityRechargeLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {
namespace {

constexpr int PaidDiamonds = 2, PaidTickets = 4;
constexpr int FreeDiamonds = 15, FreeTickets = 16;
/// The activity type of a double recharge.
constexpr int DoubleRecharge = 2;
/// A boosting activity's countdown shows below four days.
constexpr int64_t CountdownSeconds = 345599;

} // namespace

REGISTER_COMPONENT(UIPurchaseTicketWindow)
REGISTER_COMPONENT(UIShopItem)

void UIPurchaseTicketWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    LoadGrid();
}

void UIPurchaseTicketWindow::LoadGrid() {
    int slot = 0;
    for (const Shared<ConfigInfull>& row : Config::Get()->infull_config->values()) {
        // A skipped row does not use up a slot, and matching rows beyond the last slot are left
        // out.
        if (row->shopShow != 1 || row->awardType != PaidTickets || slot >= shopItems.Count()) continue;
        shopItems[slot]->Init(row);
        shopItems[slot]->paySuccess = {this, &UIPurchaseTicketWindow::OnPaySuccess};
        ++slot;
    }
}

void UIPurchaseTicketWindow::OnPaySuccess() {
    Hide();
}

// One pack

void UIShopItem::OnCreated() {
    btnBuy->onClick.Add(this, &UIShopItem::OnClickItem);
}

void UIShopItem::Init(const Shared<ConfigInfull>& config) {
    m_config = config;
    RefreshShow();
}

void UIShopItem::RefreshShow() {
    if (!m_config) {
        m_gift = nullptr;
        return OwnNode().SetActive(false);
    }
    imgItemIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(m_config->iconName, EAtlasType::Lobby));
    const std::string numbers = Config::Get()->infull_config->GetRewardNum(m_config);
    // Only the number before the first '|' is shown, so "60|5" gives 60; text that does not parse
    // gives 0.
    const int amount = Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0);
    int extra = m_config->addValue;
    imgTime->SetActive(false);
    const DataCenterUser& user = UserData();
    bool isDouble = false, shownDouble = false;
    const auto recharge = LogicMgr::Get()->m_ActivityRechargeLogic;
    const Shared<DataCustomActivity> activity =
        recharge && (m_config->awardType == PaidDiamonds || m_config->awardType == PaidTickets)
            ? recharge->GetInfullActivity(m_config->payId)
            : nullptr;
    // An activity replaces the first-purchase double: the tag then follows the activity's type
    // alone. Its value is added to the row's own, so addValue 10 and an activity value of 20 make
    // an extra of 30.
    if (activity) {
        // A boosting activity's countdown shows once it has less than four days to run.
        const int64_t left = int64_t{activity->endTime} - UtilTime::GetServerTime();
        // The limit is one second short of four days, so with exactly 345600 seconds left the
        // countdown is still hidden. An end already past shows as zero, not as a negative time.
        if (left <= CountdownSeconds) {
            txtTime->SetLiteralText(UtilString::ConvertSeconds2(std::max<int64_t>(left, 0)));
            imgTime->SetActive(true);
        }
        shownDouble = activity->actiType == DoubleRecharge;
        extra += recharge->GetInfullActivityValue(m_config->payId);
    } else {
        isDouble = user.GetBuyHasDouble(m_config->payId) == 0 && user.IsRechargeFirstDouble(m_config->payId);
        shownDouble = isDouble;
    }
    imgDouble->SetActive(shownDouble);
    // A first double of 60 reads "60+60"; a double that comes from an activity still reads "60".
    txtCount->SetLiteralText(isDouble ? Concat(amount, "+", amount) : Concat(amount));
    if (extra < 1)
        txtCountAdd->SetLiteralText("");
    else
        txtCountAdd->SetText("+{0} {1}", Text("^text_extra"), extra);
    txtPrice->SetLiteralText(m_config->GetShowPrice());
    btnBuy->SetActive(m_config->awardType != FreeDiamonds && m_config->awardType != FreeTickets);
}

void UIShopItem::OnClickItem() {
    const Vec3 from = imgItemIcon->OwnNode().Position();
    const Action<int> done{this, &UIShopItem::PayResultCallBack};
    if (m_config)
        LogicMgr::Get()->m_ShopLogic->StartPay(m_config, done, "", {}, from);
    else if (m_gift)
        LogicMgr::Get()->m_ShopLogic->StartPay(m_gift, done, "", {}, from);
}

void UIShopItem::PayResultCallBack(int result) {
    if (result != 1 || !m_config) return;
    // Redrawn because the purchase may have used up the first double.
    RefreshShow();
    // Called through a copy, so the handler outlives a change of the field while it runs.
    const Action<> paid = paySuccess;
    paid();
}

} // namespace Zandrel
