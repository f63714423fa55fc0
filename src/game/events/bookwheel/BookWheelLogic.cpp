/*
 * Decides whether a finished chapter shows a wheel and which prizes it holds, and draws the
 * activity's entry in the list. RegisterBooks stores the books with their rule texts;
 * NeedOpenBookWheel checks the book and the activity, then GetConfigWheelGift reads the rule and
 * returns one group of wheel_gift. Without registered books no wheel opens and the entry stays
 * hidden. ChapterEndFailed passes a failure on to the wheel window.
 */
#include "game/events/bookwheel/BookWheelLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/books/UIActivityBookReadRewardWindow.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/events/bookwheel/UIBookWheelWindow.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto ShownKey = "ActivityBookReward";
constexpr int EveryChapter = -1;
constexpr int RemainDayLimit = 1;

/// Whole numbers apart by commas; false when any part is no number.
bool ReadNumbers(std::string_view text, List<int>& numbers) {
    for (const std::string& part : Strings::Split(text, ",")) {
        const std::optional<int> number = Numbers::ParseInt(Strings::Trim(part));
        // The parts read before the bad one stay in numbers, so a caller must drop the list on
        // false.
        if (!number) return false;
        numbers.push_back(*number);
    }
    return !numbers.empty();
}

} // namespace

void BookWheelLogic::RegisterBooks(const List<BookWheelData>& wheels) {
    // Replaces the whole list, so a book missing from the new one loses its wheel.
    activityWheelList = wheels;
}

std::optional<List<Shared<ConfigWheelGift>>> BookWheelLogic::NeedOpenBookWheel(const Shared<DataOfficialBook>& book) {
    if (!book || !IsValid()) return std::nullopt;
    return GetConfigWheelGift(book->m_iId, book->GetCurChapterId(), book->m_iEngChapterCount);
}

// Takes "chapters#kinds" apart and picks one kind. With "3,5#4,5" and a last chapter of 5, chapter
// 3 gives kind 4, chapter 5 gives kind 5 and chapter 4 gives nothing.
std::optional<List<Shared<ConfigWheelGift>>> BookWheelLogic::GetConfigWheelGift(int bookId, int curChapterId,
                                                                                int lastChapter) {
    const int index = activityWheelList.FindIndex([&](const BookWheelData& book) { return book.bookId == bookId; });
    if (index < 0) return std::nullopt;
    const List<std::string> parts = Strings::Split(activityWheelList[index].params, "#");
    List<int> chapters, kinds;
    if (parts.Count() < 2 || !ReadNumbers(parts[0], chapters) || !ReadNumbers(parts[1], kinds)) {
        Log::Warning(Format("The reading wheel of book {} has no chapters and kinds: \"{}\"", bookId,
                            activityWheelList[index].params));
        return std::nullopt;
    }
    if (!chapters.Contains(curChapterId) && !chapters.Contains(EveryChapter)) return std::nullopt;
    // Kind 5 needs both the rule to name it and the chapter to be the last; otherwise kind 4
    // stands.
    const int kind = kinds.Contains(LastChapterWheel) && curChapterId == lastChapter ? LastChapterWheel : ChapterWheel;
    const auto& groups = Config::Get()->wheel_gift->typeDatas;
    if (!groups.Contains(kind)) return std::nullopt;
    return groups.Get(kind);
}

// Does nothing without a UI or a visible wheel.
void BookWheelLogic::ChapterEndFailed() {
    if (const auto wheel = UI::Get() ? UI::Get()->FindVisibleWindow<UIBookWheelWindow>() : Ref<UIBookWheelWindow>())
        wheel->OnSpinFailed();
}

bool BookWheelLogic::IsShow() {
    return CustomActivityLogic::IsShow() && !activityWheelList.empty();
}

bool BookWheelLogic::HaveRedPoint() {
    // The saved time is compared with the run's start, so a new run brings the dot back: for a
    // start of 1000, a saved 900 or no value shows it and 1200 does not.
    return activity && ISavedPrefs::GetInt(ShownKey, 0, true) < activity->startTime;
}

void BookWheelLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void BookWheelLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (IsValid()) {
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
    } else if (IsShow()) {
        item->txtTime->SetText(Text("^text_rebate_end"));
        item->imgShade->SetActive(false);
    }
}

void BookWheelLogic::OnClickItem(const Ref<UIActivityItem>&) {
    TATools::SendClickBanner(int(ECustomActivity::READ_REWARD), GetBannerImage());
    UI::Get()->GetWindow<UIActivityBookReadRewardWindow>()->ShowWindow(activity);
}

} // namespace Zandrel
