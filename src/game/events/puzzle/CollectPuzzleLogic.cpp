/*
 * Opens the event from its entry and carries its three kinds of request to the service and back. A
 * sender stores the caller's callback and sends the request; the matching OnReceive method, called
 * by the reply handler on success, runs that callback. The state in m_dataCollectPuzzle is null
 * until the info reply, so the code here checks it before each use. An accepted exchange goes on
 * to ShowExchangeReward, which changes the state only after the reward window closes.
 */
#include "game/events/puzzle/CollectPuzzleLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/events/puzzle/UICollectPuzzlesPopups.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {

// Without the state the answer is true, so the entry is marked until the info reply has been read.
bool CollectPuzzleLogic::HaveRedPoint() {
    return !m_dataCollectPuzzle || m_dataCollectPuzzle->HasRedPoint();
}

void CollectPuzzleLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void CollectPuzzleLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    UpdateTimedShow(item, false);
}

void CollectPuzzleLogic::OnClickItem(const Ref<UIActivityItem>&) {
    OpenWindow();
}

// True can mean only that the info request was sent: the window then opens from the reply's
// handler. Without the state the event must be valid. With it, being shown is enough, so the
// window can still be opened for recycling after the end.
bool CollectPuzzleLogic::OpenWindow() {
    if (!m_dataCollectPuzzle) {
        if (!IsValid()) return false;
        HttpMsgReq::SendCollectPuzzleGetInfoReq();
        return true;
    }
    const Shared<DataCustomActivity> shown = GetShow();
    if (!shown) return false;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesWindow>(
        {this, [shown] {
             if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>()) window->ShowWindow(shown);
         }});
    return true;
}

void CollectPuzzleLogic::SendExchangePuzzle(int groupId, int type, Action<std::string, int> callback) {
    // Stored before the request goes out, so that the answer finds its own callback.
    m_exchangeAction = std::move(callback);
    SendAgainWhenLost(HttpMsgReq::SendCollectPuzzleExchangeReq(groupId, type), HttpMsgId::COLLECT_ICONS_EXCHANGE);
}

void CollectPuzzleLogic::SendGetMoreTimes(int groupId, int identity, Action<> callback) {
    m_getTimesAction = std::move(callback);
    // Counted before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendCollectPuzzleGetMoreChanceReq(groupId, identity),
                      HttpMsgId::COLLECT_ICONS_GET_EXTRA_TIMES);
}

void CollectPuzzleLogic::SendExchangeWildPuzzle(int puzzleId, Action<> callback) {
    m_exchangeWildAction = std::move(callback);
    // Exchanged before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendCollectPuzzleExchangeWildReq(puzzleId),
                      HttpMsgId::COLLECT_ICONS_UNIVERSAL_EXCHANGE);
}

void CollectPuzzleLogic::OnReceiveExchangePuzzle(const CollectPuzzleExchangeResDef& res) {
    // Run from a copy, since the callback may send another exchange and so replace the member
    // while it is still running.
    const Action<std::string, int> action = m_exchangeAction;
    if (action) action(res.award, res._pt);
}

void CollectPuzzleLogic::OnReceiveGetMoreTimes(const CollectPuzzleGetMoreChanceResDef&) {
    const Action<> action = m_getTimesAction;
    if (action) action();
}

void CollectPuzzleLogic::OnReceiveExchangeWildPuzzle(const CollectPuzzleExchangeWildResDef&) {
    const Action<> action = m_exchangeWildAction;
    if (action) action();
}

void CollectPuzzleLogic::ShowExchangeReward(int groupId, int type, const std::string& award, int propTime,
                                            List<int> recycle) {
    // Both cases give rows of item and count. A recycling of 30 of item 7 arrives as {7, 30} and
    // is shown as {{7, 30}}; the service's award text is not read then.
    const List<List<int>> shown = type == DataCollectPuzzles::Recycle ? List<List<int>>{std::move(recycle)}
                                                                      : UtilString::SplitStrToIntArr2(award);
    const auto congratulations = UI::Get()->GetWindow<UICongratulationsWindow>();
    congratulations->ShowWindow(shown, propTime,
                                {this,
                                 [this, groupId, type] {
                                     // The state is looked up again, as it may have been replaced
                                     // or dropped while the reward window was open. Both changes
                                     // come before RefreshWindow, which reads the new counts for
                                     // its groups.
                                     if (m_dataCollectPuzzle) {
                                         m_dataCollectPuzzle->ConsumeOwnedPuzzle(groupId, type);
                                         m_dataCollectPuzzle->ConsumeExchangeTimes(groupId, type);
                                     }
                                     if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>())
                                         window->RefreshWindow();
                                 }},
                                EAwardReasonType::NORMAL, false, false);
}

void CollectPuzzleLogic::AddDropPuzzles(int puzzleId) {
    if (puzzleId < 1) return;
    // Without the state nothing is counted here, but the drop window below still shows the piece.
    if (IsValid() && m_dataCollectPuzzle) m_dataCollectPuzzle->AddOwnedPuzzleNum(puzzleId, 1);
    if (const auto ui = UI::Get()) ui->GetWindow<UIActivityPuzzlesDropWindow>()->ShowWindow(puzzleId);
}

// Reads the user's data at each call, so a newly bought identity counts at the next check. An
// identity outside the three listed is never enabled.
bool CollectPuzzleLogic::GetIdentityEnable(int identity) {
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    switch (identity) {
        case DataCollectPuzzles::VIP_Pass: return user.IsVip();
        case DataCollectPuzzles::Reading_Reward: return user.m_iBuyAdvancement == 1;
        case DataCollectPuzzles::Diamond_Card: return user.isDiamondVip();
        default: return false;
    }
}

} // namespace Zandrel
