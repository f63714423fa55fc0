#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel {

class DataOfficialBook;
struct ConfigWheelGift;

/// The reading wheel (custom activity 23): in the books that the service names, a chapter finished for the first
/// time first shows a wheel of eight prizes. Its spin sends the chapter's completion, whose reply brings the prize
/// that the service has drawn and paid; the wheel turns to it and the chapter's end goes on.
class BookWheelLogic : public CustomActivityLogic {
public:
    /// The wheel kinds of `wheel_gift`: every chapter, and the book's last.
    static constexpr int ChapterWheel = 4, LastChapterWheel = 5;

    void RegisterBooks(const List<BookWheelData>& wheels);
    /// The wheel's prizes at the end of the book's current chapter while the activity runs, or nothing.
    std::optional<List<Shared<ConfigWheelGift>>> NeedOpenBookWheel(const Shared<DataOfficialBook>& book);
    /// By the book's `params`, "chapters#kinds": chapter −1 is every chapter, kind 5 the last chapter's own wheel.
    std::optional<List<Shared<ConfigWheelGift>>> GetConfigWheelGift(int bookId, int curChapterId, int lastChapter);
    /// The chapter's completion failed for good while the wheel waited for it: the wheel takes taps again.
    static void ChapterEndFailed();

    bool IsShow() override;
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// What the service has drawn last: the cell from 1, the prize and its prop time.
    int prizesNum = 0;
    int pt = 0;
    std::string prizesAwardStr;
    /// The books of the reading wheel, from the user information.
    List<BookWheelData> activityWheelList;
    /// The records fetched for the record window, newest first.
    List<UserWheelRecord> recordAllDatas;
};

} // namespace Zandrel
