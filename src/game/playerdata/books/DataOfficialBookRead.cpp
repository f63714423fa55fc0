/*
 * Keeps one story's reading state in step with the service's record and with what the player does
 * locally. A record overwrites the state, and completing, restarting or unlocking then changes it
 * in place. Unlocks live in two sets, the lasting one and the one tied to a buy-out activity, and
 * GetBuyOutInfo picks between them by asking which activity runs now. The big book id has to be
 * set before that question can be answered.
 */
#include "game/playerdata/books/DataOfficialBookRead.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/BarPair.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/EgretMap.h"
#include "game/shop/UIBuyOutLogic.h"

namespace Zandrel {
namespace {

// Stored for a progress of 0 or less, so that a chapter once opened differs from one not begun.
constexpr float LeastProgress = 0.01f;

/// The id of the running buy-out activity, if the story is in it.
std::optional<int> BuyOutActivityOf(int bigBookId) {
    const auto logic = LogicMgr::Get()->m_BuyOutLogic;
    const auto activity = logic && logic->IsActvityBuyOutBook(bigBookId) ? logic->GetValid() : nullptr;
    return activity ? std::optional(activity->actiId) : std::nullopt;
}

/// What an earlier activity unlocked does not count in this one.
void Follow(ActivityBuyOutInfo& info, int activityId) {
    // The same id keeps the unlocks. With 7 stored and 8 running they are cleared, and the new id
    // is set last because ClearData puts it back to 0.
    if (info.id == activityId) return;
    info.ClearData();
    info.id = activityId;
}

} // namespace

void ActivityBuyOutInfo::ClearData() {
    id = 0;
    c.clear();
}

void DataOfficialBookRead::ParseReadBook(const ReadBookRes& res) {
    m_iBigBookId = res.bookId;
    // The chapter id doubles as its order number, which lets UnlockChapter count from it up to the
    // chapter count.
    m_iCurChapterId = m_iCurChapterOrderNum = res.curChapterId;
    m_iCurChapterStatus = res.curChapterStatus;
    try {
        // An empty text leaves the earlier progress as it was. So does an unreadable one, since
        // Read throws before the assignment, and the rest of the record is still taken over.
        if (!res.curChapterProgressInter.empty())
            m_dicCurChapterProgressInter = EgretMap::Read(res.curChapterProgressInter);
    } catch (const Error& error) {
        Log::Error("The progress of story {} cannot be read: {}", res.bookId, error.what());
    }
    m_iLastReadTime = res.lastReadTime;
    m_iFirstCompletedTime = res.firstCompletedTime;
    m_iLastCompletedTime = res.lastCompletedTime;
    m_iCurLanguage = res.curLanguage;
    isShow = res.isShow;
    ReadBarPair(res.preface, m_sNextSummary, m_sNextTitle);
    m_iHistoryChapterId = res.historyChapterId;
    // Looks up the activity by m_iBigBookId, so that must already be this record's.
    ParseBuyOutInfo(res.buyout);
    m_HideOptionUnlockInfo = res.unlockTask;
}

void DataOfficialBookRead::ParseBuyOutInfo(const Shared<BuyOutBoughtInfo>& info) {
    if (const auto logic = LogicMgr::Get()->m_BuyOutLogic) logic->ParseBoughtBooks(info);
    if (!info) return;
    // An empty set does not wipe the lasting unlocks, whereas the activity's are replaced below in
    // either case.
    if (!info->u.empty()) m_Buyout = info->u;
    // The records come at sign-in before the activities do, so what the activity unlocked is kept even while no
    // activity is known yet; reading it follows the activity that runs by then and drops another's.
    m_ActivityBuyOutInfo = info->a;
    if (const auto activityId = BuyOutActivityOf(m_iBigBookId)) Follow(m_ActivityBuyOutInfo, *activityId);
}

void DataOfficialBookRead::CompleteChapter(const Shared<DataOfficialBook>& book) {
    m_iCurChapterStatus = 1;
    // Finishing an earlier chapter again must not lower the furthest one.
    m_iHistoryChapterId = std::max(m_iHistoryChapterId, book->GetCurChapterId());
    UpdateProgressInter(book->m_iId, 1);
    // Completion times belong to the last chapter: 11 of 12 stops here, 12 of 12 goes on.
    if (!book->isFinishEn() || m_iCurChapterOrderNum < book->m_iChapterCount) return;
    m_iLastCompletedTime = UtilTime::GetServerTime();
    if (m_iFirstCompletedTime == 0) m_iFirstCompletedTime = m_iLastCompletedTime;
}

void DataOfficialBookRead::RestartBook() {
    RestartCurrentChapter();
    m_iCurChapterId = m_iCurChapterOrderNum = 1;
    m_iCurLanguage = 0;
}

void DataOfficialBookRead::RestartCurrentChapter() {
    m_iCurChapterStatus = 0;
    // Drops the progress of all editions, as they share the current chapter.
    m_dicCurChapterProgressInter.clear();
}

float DataOfficialBookRead::GetCurrentProgress(int bookId) const {
    return m_dicCurChapterProgressInter.Get(Concat(bookId));
}

void DataOfficialBookRead::UpdateProgressInter(int bookId, float progress) {
    // 0 becomes 0.01, 0.35 stays and 1.4 becomes 1.
    m_dicCurChapterProgressInter.Set(Concat(bookId), progress > 0 ? std::min(progress, 1.f) : LeastProgress);
}

std::string DataOfficialBookRead::GetProgressJson() const {
    return EgretMap::Write(m_dicCurChapterProgressInter);
}

DataOfficialBookRead::Unlocks& DataOfficialBookRead::GetBuyOutInfo() {
    const auto activityId = BuyOutActivityOf(m_iBigBookId);
    if (!activityId) return m_Buyout;
    // Reading can thus clear another activity's unlocks, which is why this method is not const.
    Follow(m_ActivityBuyOutInfo, *activityId);
    return m_ActivityBuyOutInfo.c;
}

List<int> DataOfficialBookRead::GetUnlockChapterByBookId(int bookId) {
    return GetBuyOutInfo().Get(Concat(bookId));
}

void DataOfficialBookRead::UnlockChapter(EUnLockType type, int bookId) {
    if (type == EUnLockType::Chapter) AddChapterUnlockInfo(m_Buyout, bookId);
    // Without a running activity this lands in m_Buyout too.
    if (type == EUnLockType::ActivityChapter) AddChapterUnlockInfo(GetBuyOutInfo(), bookId);
    if (type != EUnLockType::WholeBook) return;

    const auto book = BookData().GetBookDataById(bookId);
    if (!book) return;
    List<int>& unlocked = m_Buyout.GetOrAdd(Concat(bookId));
    // From the current chapter on: at chapter 4 of 6 with 5 unlocked, 4 and 6 are added. The
    // 64-bit counter can step past the largest int without overflowing.
    for (int64_t chapter = m_iCurChapterId; chapter <= book->m_iChapterCount; ++chapter)
        if (!unlocked.Contains(chapter)) unlocked.push_back(int(chapter));
}

void DataOfficialBookRead::AddChapterUnlockInfo(Unlocks& unlockInfos, int bookId) const {
    unlockInfos.GetOrAdd(Concat(bookId)).push_back(m_iCurChapterId);
}

const ActivityBuyOutInfo& DataOfficialBookRead::GetActivityBuyOutInfo() const {
    return m_ActivityBuyOutInfo;
}

} // namespace Zandrel
