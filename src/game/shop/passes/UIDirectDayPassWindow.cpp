/*
 * Sells one story's day pass against a deadline. ShowWindow stores the deadline and two callbacks,
 * fills the cover and price, and shows the window; OnFrame then rechecks the time about once a
 * second. A paid order ends in PayResultCallBack, which runs the buy action, while a close or a
 * passed deadline ends in OnClickCloseButton, which runs the cancel action. Either ending clears
 * both actions, so a showing reports only one of them.
 */
#include "game/shop/passes/UIDirectDayPassWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/EPayItem.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIDayPassLogic.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;

} // namespace

REGISTER_COMPONENT(UIDirectDayPassItem)
REGISTER_COMPONENT(DirectDayPassHideTips)
REGISTER_COMPONENT(UIDirectDayPassWindow)

void UIDirectDayPassItem::InitShow(const Shared<DataOfficialBook>& offered) {
    // Without a book the icon keeps what it showed before.
    if (offered) icon->SetPropertyCurLanguage(offered->m_sGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
}

void DirectDayPassHideTips::OnCreated() {
    btnClose->onClick.Add(this, &DirectDayPassHideTips::OnClickClose);
}

void DirectDayPassHideTips::InitShow(const Shared<DataOfficialBook>& offered) {
    if (!offered) return;
    cover->SetPropertyCurLanguage(offered->m_sGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
    bookName->SetLiteralText(offered->m_sName);
    txtDiamond->SetText("^text_direct_daypass_diamond", OfferDiamonds);
}

void DirectDayPassHideTips::OnClickClose() {
    // Only this node is switched off; no callback runs and nothing else is closed.
    OwnNode().SetActive(false);
}

void UIDirectDayPassWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIDirectDayPassWindow::OnClickBuyButton);
}

void UIDirectDayPassWindow::ShowWindow(int bigBookId, int expireTime, Action<> cancelAction, Action<> buyAction) {
    TATools::SendPopupWindow(PopupId);
    m_iexpireTime = expireTime;
    m_CancelAciton = std::move(cancelAction);
    m_BuyAction = std::move(buyAction);
    // The exchange clears the flag as it is tested, so the reward and price are read from the
    // table on the first showing only; the cover and time are set on later ones too.
    if (std::exchange(m_bFirstInit, false)) {
        if (const auto gift = Config::Get()->gift_config->GetGiftConfigById(int(EPayItem::DirectionalDayPass))) {
            // Entries are split by '|' and their fields by ','. From "1,30|5,1" the first entry is
            // "1,30", and its second field, 30, becomes the diamond text.
            const List<std::string> first = Strings::Split(Strings::Split(gift->awardStr, '|').front(), ',');
            if (first.HasIndex(1)) txtRewardDiamond->SetLiteralText(first[1]);
            prefDirecRewardItem->SetActive(first.HasIndex(1));
            txtCost->SetLiteralText(gift->GetShowPrice());
        }
    }
    book = BookData().GetBookDataByBigId(bigBookId);
    m_DayPassItem->InitShow(book);
    // Shown before the time is checked, because a deadline already passed makes RefreshTime close
    // the window again and run the cancel action.
    Show();
    RefreshTime();
}

void UIDirectDayPassWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    // Frame times add up until they pass one second, then start from 0: frames of 0.4 give 0.4,
    // 0.8, 1.2, and the third one refreshes.
    if (m_fDeltaTime <= 1) return;
    m_fDeltaTime = 0;
    RefreshTime();
}

void UIDirectDayPassWindow::RefreshTime() {
    // Subtracted in 64 bits. Exactly 0 seconds left already counts as ended.
    const int64_t left = int64_t(m_iexpireTime) - UtilTime::GetServerTime();
    if (left <= 0) return OnClickCloseButton();
    txtResetTime->SetLiteralText(UtilString::ConvertSeconds2(left, 1));
}

void UIDirectDayPassWindow::OnClickBuyButton() {
    if (!book) return;
    TATools::SendBtnClick(BtnName::daypass_buy);
    Dict<std::string, std::string> extend;
    extend.Add("dayPassBookId", Concat(book->m_iBigBookId));
    LogicMgr::Get()->m_ShopLogic->StartPay(int(EPayItem::DirectionalDayPass),
                                           {this, &UIDirectDayPassWindow::PayResultCallBack}, "", extend,
                                           OwnNode().Position());
}

void UIDirectDayPassWindow::PayResultCallBack(int result) {
    // A failed payment keeps the window and both actions, so the player can try again until the
    // offer ends.
    if (result != 1 || !book) return;
    LogicMgr::Get()->m_DaypassLogic->BuyDirectDayPass(book->m_iBigBookId);
    book->AddDayPass(UtilTime::GetServerTime() + UtilTime::DAY_SECOND, EDayPassSource::SOURCE_GIFT);
    // Both actions leave their fields before the buy action runs, so a close that comes during or
    // after it cannot also report a cancel.
    const Action<> bought = std::exchange(m_BuyAction, nullptr);
    m_CancelAciton = nullptr;
    bought();
    Hide();
}

void UIDirectDayPassWindow::OnClickClose() {
    // The base window's close request takes the same path as the button, so the cancel action runs
    // there too.
    OnClickCloseButton();
}

void UIDirectDayPassWindow::OnClickCloseButton() {
    const Action<> cancelled = std::exchange(m_CancelAciton, nullptr);
    m_BuyAction = nullptr;
    cancelled();
    Hide();
}

} // namespace Zandrel
