/*
 * Runs the puzzle gift's offer from draw to purchase, one pack at a time. The pack comes from the
 * user's activity data in Init, from the draw reply in OnDrawn, or from the purchase record in
 * Bought, which brings the next offer. Open either shows the known pack or asks for a draw, whose
 * reply then opens the window. The logic and the window share one record, while the reward of the
 * last purchase passes through the window's static Award to AddWildCards.
 */
#include "game/events/anniversarygift/PuzzleGiftLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/anniversarygift/UIActivityAnniversaryPuzzleWindow.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UICollectPuzzlesPopups.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr auto RedPointKey = "puzzleGiftRedPoint";
constexpr auto SeenKey = "AnniversaryPuzzle";

} // namespace

// The run is compared before the base Init is given the new row, because the test needs the run
// held until now.
void PuzzleGiftLogic::Init(const Shared<DataCustomActivity>& row,
                           const Shared<DataUserCustomActivity>& userCustomActivity,
                           const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    // Each run draws its own pack: a run without a record yet has none, whatever the last run offered.
    if (HoldsOtherRunThan(row)) m_DataPuzzleGift = nullptr;
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    // No stored state is not an error: a pack already known for this run stays, and a new run
    // starts with none.
    if (!userCustomActivity || userCustomActivity->extendInfo.empty()) return;
    try {
        m_DataPuzzleGift = MakeShared<DataPuzzleGift>(Json::Read<DataPuzzleGift>(userCustomActivity->extendInfo));
    } catch (const JsonError& error) {
        Log::Warning(Format("The puzzle gift's state does not read: {}", error.what()));
    }
}

bool PuzzleGiftLogic::IsShow() {
    return CustomActivityLogic::IsShow() && !IsFinish();
}

// Only giftGet of 1 ends the gift. A missing pack counts as unfinished, which lets Open ask for
// the draw.
bool PuzzleGiftLogic::IsFinish() {
    return m_DataPuzzleGift && m_DataPuzzleGift->giftGet == 1;
}

bool PuzzleGiftLogic::HaveRedPoint() {
    // The last press is compared with the run's start, so one press clears the point until a run
    // with a later start comes.
    return activity && ISavedPrefs::GetInt(RedPointKey, 0, true) < activity->startTime;
}

void PuzzleGiftLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void PuzzleGiftLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    UpdateTimedShow(item, true);
}

void PuzzleGiftLogic::OnClickItem(const Ref<UIActivityItem>&) {
    // The press is recorded before the validity check, so the red point's mark is renewed even
    // when no window follows.
    ISavedPrefs::SetInt(RedPointKey, UtilTime::GetServerTime(), true);
    if (!IsValid()) return;
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    Open(EGiftSourceType::Banner);
}

// True means that a window was opened or a draw was requested, so a caller cannot take it as proof
// that the window is already there.
bool PuzzleGiftLogic::Open(EGiftSourceType source) {
    if (!IsValid()) return false;
    if (!m_DataPuzzleGift) {
        HttpMsgReq::SendPuzzleGiftRandomReq();
        return true;
    }
    if (IsFinish()) return false;
    const auto window = UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityAnniversaryPuzzleWindow>(
        {this, [source] {
             // The source is captured by value because this callback can run after Open has
             // returned.
             if (const auto gift = UI::Get()->FindWindow<UIActivityAnniversaryPuzzleWindow>()) gift->ShowWindow(source);
         }});
    window->m_Data = m_DataPuzzleGift;
    window->m_iEndTime = activity->endTime;
    return true;
}

// The activity is checked again because the run may have ended between the request and its reply.
// The new record takes only the pack's payId and reward, and its other fields keep their defaults.
void PuzzleGiftLogic::OnDrawn(const PuzzleGiftRandomResDef& res) {
    const auto shown = GetValid();
    if (!shown) return;
    m_DataPuzzleGift = MakeShared<DataPuzzleGift>(DataPuzzleGift{.payId = res.payId, .reward = res.reward});
    // The server time is stored only if the mark is older than this run's start, so further draws
    // in the same run leave it alone.
    if (ISavedPrefs::GetInt(SeenKey, 0, true) < shown->startTime)
        ISavedPrefs::SetInt(SeenKey, UtilTime::GetServerTime(), true);
    const auto window = UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityAnniversaryPuzzleWindow>(
        {this, [] {
             if (const auto gift = UI::Get()->FindWindow<UIActivityAnniversaryPuzzleWindow>())
                 gift->ShowWindow(EGiftSourceType::Banner);
         }});
    window->m_Data = m_DataPuzzleGift;
    window->m_iEndTime = shown->endTime;
    // The exchange window is refreshed too when it exists, so that it does not keep what it drew
    // before the pack was known.
    if (const auto wild = UI::Get()->FindWindow<UIActivityExchangeUniversalWindow>()) wild->RefreshWindow();
}

std::string PuzzleGiftLogic::Bought(const Json& itemExtend) {
    AnniversaryPuzzleReward bought;
    if (itemExtend.IsObject()) {
        try {
            bought = itemExtend.To<AnniversaryPuzzleReward>();
        } catch (const JsonError& error) {
            Log::Warning(Format("The puzzle gift's purchase does not read: {}", error.what()));
        }
    }
    // Award is set before the check for another run, because PayResultCallBack hands it to
    // AddWildCards and a late order's cards count as well.
    UIActivityAnniversaryPuzzleWindow::Award = bought.reward;
    // The offer after a late purchase of an earlier run is that run's; the run on screen keeps its own.
    if (IsOrderOfOtherRun(itemExtend)) return bought.reward;
    if (!m_DataPuzzleGift) m_DataPuzzleGift = MakeShared<DataPuzzleGift>();
    // The fields are written into the existing record instead of a new one, so a window that
    // shares it sees the next pack. If giftGet arrives as 1, IsFinish turns true and the entry
    // goes.
    m_DataPuzzleGift->payId = bought.afterBuy.payId;
    m_DataPuzzleGift->reward = bought.afterBuy.reward;
    m_DataPuzzleGift->giftGet = bought.afterBuy.giftGet;
    m_DataPuzzleGift->buyTimes = bought.afterBuy.buyTimes;
    m_DataPuzzleGift->giftNum = bought.afterBuy.giftNum;
    if (const auto window = UI::Get()->FindWindow<UIActivityAnniversaryPuzzleWindow>()) {
        // An end time of 0 keeps the window's present one, as the next pack belongs to the same
        // run.
        window->OnRefesh(m_DataPuzzleGift, 0);
        window->Hide();
    }
    return bought.reward;
}

void PuzzleGiftLogic::AddWildCards(const std::string& reward) {
    const Ref<CollectPuzzleLogic> puzzle = LogicMgr::Get()->m_CollectPuzzleLogic;
    // Without a running puzzle event and its loaded state there is no count to add to, and the
    // reward is left alone.
    if (!puzzle || !puzzle->GetValid() || !puzzle->m_dataCollectPuzzle) return;
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(reward))
        if (entry.Count() >= 2 && entry[0] == DataCollectPuzzles::WildCard)
            puzzle->m_dataCollectPuzzle->AddOwnedWildCardNum(entry[1]);
    if (const auto wild = UI::Get()->FindWindow<UIActivityExchangeUniversalWindow>()) wild->RefreshWindow();
}

} // namespace Zandrel
