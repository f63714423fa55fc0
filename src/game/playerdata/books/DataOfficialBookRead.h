#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/books/BookRecords.h"

namespace Zandrel {

class DataOfficialBook;
struct PCPriceControl;

/// What a buy-out unlocks; `buyoutType` on the wire.
enum class EUnLockType { None, Chapter, WholeBook, ActivityChapter };

/// How far the player has got in one story, whatever the edition. Maps are keyed by an edition's id as text.
class DataOfficialBookRead : public Object {
public:
    using Unlocks = Dict<std::string, List<int>>;

    void ParseReadBook(const ReadBookRes& res);
    void ParseBuyOutInfo(const Shared<BuyOutBoughtInfo>& info);

    void CompleteChapter(const Shared<DataOfficialBook>& book);
    /// Back to chapter 1. History, completion times, unlocks and prices stay.
    void RestartBook();
    void RestartCurrentChapter();

    /// 0 for an edition in which the chapter has not been begun.
    float GetCurrentProgress(int bookId) const;
    /// Kept above 0, which would mean "not begun", and at most 1.
    void UpdateProgressInter(int bookId, float progress);
    /// The progress of all editions, as requests carry it.
    std::string GetProgressJson() const;

    /// The unlocks in force: those of the buy-out activity while the story is in one.
    Unlocks& GetBuyOutInfo();
    List<int> GetUnlockChapterByBookId(int bookId);
    void UnlockChapter(EUnLockType type, int bookId);
    /// Appends the current chapter, even if it is there already.
    void AddChapterUnlockInfo(Unlocks& unlockInfos, int bookId) const;
    const ActivityBuyOutInfo& GetActivityBuyOutInfo() const;

    int m_iBigBookId = 0;
    int m_iCurChapterId = 0;
    int m_iCurChapterStatus = 0; ///< 1 once the current chapter is completed
    Dict<std::string, float> m_dicCurChapterProgressInter;
    int m_iCurChapterOrderNum = 1;
    int m_iLastReadTime = 0;
    int m_iFirstCompletedTime = 0; ///< of the whole story; 0 for never
    int m_iLastCompletedTime = 0;
    int m_iCurLanguage = 0; ///< an `ELanguageType`; 0 after a restart
    /// The teaser of the next chapter.
    std::string m_sNextSummary;
    std::string m_sNextTitle;
    int m_iHistoryChapterId = 0; ///< the furthest chapter ever completed
    Unlocks m_Buyout;
    ActivityBuyOutInfo m_ActivityBuyOutInfo;
    /// The service's save of the current chapter, as JSON.
    std::string m_sLocalSave;
    /// The prices that the service sets for a choice's dearest options and for the others; 0 leaves them alone.
    int highPrice = 0;
    int lowPrice = 0;
    Shared<PCPriceControl> pcPrice;
    bool m_bFirstReadChapter = false; ///< no choice has been made in the chapter yet
    bool m_allowVideoChoice = false;
    int isShow = 0;
    Shared<HideOptionUnLockInfo> m_HideOptionUnlockInfo;
};

} // namespace Zandrel
