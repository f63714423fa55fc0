/*
 * Shows the puzzle gift's current pack and starts its payment. PuzzleGiftLogic sets the pack and
 * the end time, ShowWindow draws them, and OnRefesh redraws when a purchase brings the next pack.
 * When the payment succeeds, the reward that PuzzleGiftLogic::Bought left in Award goes to the
 * puzzle event as wild cards.
 */
#include "game/events/anniversarygift/UIActivityAnniversaryPuzzleWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/EventData.h"
#include "game/shop/ShopLogic.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int Bought = 1;
constexpr int Shown = 3;
constexpr int MiddleSize = 270, SideSize = 295;
constexpr float TickSeconds = 1;
constexpr int RemainDayLimit = 1;

} // namespace

REGISTER_COMPONENT(UIActivityAnniversaryPuzzleWindow)

void UIActivityAnniversaryPuzzleWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UIActivityAnniversaryPuzzleWindow::OnClickClaim);
}

void UIActivityAnniversaryPuzzleWindow::OnFirstUpdate() {
    UIPopupWindow::OnFirstUpdate();
    if (!m_countDown.IsRunning()) m_countDown = StartRoutine(CountDown());
}

Routine UIActivityAnniversaryPuzzleWindow::CountDown() {
    // The end time is read anew each round, so one changed by OnRefesh counts from the next tick.
    while (UtilTime::GetServerTime() < m_iEndTime) {
        textTime->SetText(UtilString::GetRemainTimeStr(m_iEndTime, RemainDayLimit, EMulTextType::FirstUpper));
        const TimeWait tick = Seconds(TickSeconds);
        co_await tick;
    }
}

void UIActivityAnniversaryPuzzleWindow::ShowWindow(EGiftSourceType source) {
    UIPopupWindow::Show();
    // Called without arguments, this keeps the pack and the end time and only draws them.
    OnRefesh();
    if (m_Data) TATools::SendShowGift(m_Data->payId, source);
}

void UIActivityAnniversaryPuzzleWindow::OnRefesh(const Shared<DataPuzzleGift>& data, int endTime) {
    if (data) m_Data = data;
    if (endTime != 0) m_iEndTime = endTime;
    textTime->SetText(UtilString::GetRemainTimeStr(m_iEndTime, RemainDayLimit, EMulTextType::FirstUpper));
    const List<List<int>> rewards = m_Data ? UtilString::SplitStrToIntArr2(m_Data->reward) : List<List<int>>();
    // The loop stops at the shortest of three places, the icons and the number labels, so both
    // lists can be indexed freely. The slots are not part of that bound and are checked on their
    // own.
    for (int i = 0; i < Shown && i < icons.Count() && i < textNums.Count(); ++i) {
        const bool used = rewards.HasIndex(i) && rewards[i].Count() >= 2;
        // Slots without a usable reward are switched off. With two rewards, places 0 and 1 show
        // and place 2 is hidden, and a later pack with three turns it on again.
        if (slots.HasIndex(i)) slots[i]->SetActive(used);
        if (!used) continue;
        // The middle place, index 1, takes the size 270 and the two beside it 295.
        icons[i]->RefreshShow(rewards[i], {}, i == 1 ? MiddleSize : SideSize);
        textNums[i]->SetText("{0}", rewards[i][1]);
    }
    const auto row = m_Data ? Config::Get()->infull_config->GetInfullConfigById(m_Data->payId) : nullptr;
    // Without a shop row the label keeps the price it had.
    if (row) cost->SetText(row->GetShowPrice(true));
}

void UIActivityAnniversaryPuzzleWindow::OnClickClaim() {
    if (!m_Data) return;
    LogicMgr::Get()->m_ShopLogic->StartPay(m_Data->payId,
                                           {this, &UIActivityAnniversaryPuzzleWindow::PayResultCallBack});
    TATools::NewGiftClickBuyBtn(ECustomActivity::PUZZLE_GIFT, m_Data->payId);
}

void UIActivityAnniversaryPuzzleWindow::PayResultCallBack(int result) {
    if (result != Bought) return;
    // Award is static, so the reward is found here whatever pack m_Data holds by now. Wild cards
    // are added only for a successful payment.
    PuzzleGiftLogic::AddWildCards(Award);
    if (m_Data) TATools::NewGiftBuySucess(ECustomActivity::PUZZLE_GIFT, m_Data->payId);
}

void UIActivityAnniversaryPuzzleWindow::Hide() {
    UIPopupWindow::Hide();
    // The source was set when the entry was pressed, and clearing it keeps it from being credited
    // to a later window.
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel
