// What is bought, or can be, in a `DataOfficialBook`: options, items, passes and chapters.

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"

namespace Zandrel {
namespace {

// Marks an option paid by video in the same list as the others, so "a1" and "a1_ad" are separate
// entries, and `IsPayOption("a1")` stays false when only the video was watched.
constexpr auto AdMark = "_ad";
/// Buying this many chapters at once, or more, earns the discount.
constexpr int WholeBookChapters = 3;
// The share that is still paid, not the part taken off: 100 becomes 70.
constexpr float WholeBookDiscount = 0.7f;

LobbyBookInfoLogic& BookEntry() {
    return *LogicMgr::Get()->m_LobbyBookInfoLogic;
}

// `shared_from_this` throws for a book that no `Shared` owns, so the methods that use this cannot
// be called on a book on the stack. The cast is there because const methods need a handle that is
// not const.
Shared<DataOfficialBook> HandleOf(const DataOfficialBook& book) {
    return std::const_pointer_cast<DataOfficialBook>(book.shared_from_this());
}

// A pass has already ended in the second of its `expireDate`. An empty handle counts as not
// running.
bool IsRunning(const auto& pass) {
    return pass && UtilTime::GetServerTime() < pass->expireDate;
}

} // namespace

// False as well while the chapter list has not been fetched, since there is no current chapter to
// look in.
bool DataOfficialBook::IsPayOption(const std::string& optionSign) const {
    const auto chapter = GetCurChapter();
    return chapter && chapter->m_buyItems && chapter->m_buyItems->Contains(optionSign);
}

bool DataOfficialBook::IsAdOption(const std::string& optionSign) const {
    return IsPayOption(optionSign + AdMark);
}

// Writes to the same chapter that `IsPayOption` reads, even if it is completed. A sign already
// there is not added twice, and without a current chapter the call does nothing.
void DataOfficialBook::AddPayOption(const std::string& optionSign) {
    const auto chapter = GetCurChapter();
    if (!chapter || IsPayOption(optionSign)) return;
    if (!chapter->m_buyItems) chapter->m_buyItems.emplace();
    chapter->m_buyItems->push_back(optionSign);
}

void DataOfficialBook::AddAdOption(const std::string& optionSign) {
    AddPayOption(optionSign + AdMark);
}

bool DataOfficialBook::IsBuyItem(const std::string& itemName) const {
    return m_payItems.Any([&](const std::string& item) {
        return UtilString::CompareIgnoreCase(Strings::TrimView(item), Strings::TrimView(itemName));
    });
}

void DataOfficialBook::AddPayItem(const std::string& payItemId) {
    if (!m_payItems.Contains(payItemId)) m_payItems.push_back(payItemId);
}

bool DataOfficialBook::HasDayPass() const {
    return IsRunning(m_dayPass);
}

int DataOfficialBook::GetDayPassSource() const {
    return HasDayPass() ? m_dayPass->getSource : 0;
}

void DataOfficialBook::AddDayPass(int expireTime, EDayPassSource source) {
    // The catalogue goes first: it makes or updates the story's one pass object, and the next line
    // takes the handle from there.
    BookData().AddDayPass({.bookId = m_iBigBookId, .expireDate = expireTime, .getSource = int(source)});
    m_dayPass = BookData().m_dayPassList[m_iBigBookId];
    // Skipped when the given time is already past; the report below is sent in either case.
    if (HasDayPass()) LogicMgr::Get()->m_DaypassLogic->RemoveDirectDayPass(m_iBigBookId);
    TATools::SendDayPass(int(source), m_iId);
}

void DataOfficialBook::AddChoiceDayPass(int expireTime, int discountNum) {
    BookData().AddChoiceDayPass({.bookId = m_iBigBookId, .expireDate = expireTime, .discountNum = discountNum});
    m_choiceDayPass = BookData().m_choiceDayPassList[m_iBigBookId];
}

bool DataOfficialBook::HasChoiceDiscount() const {
    return IsRunning(m_choiceDayPass) && m_choiceDayPass->discountNum > 0;
}

bool DataOfficialBook::IsActivityBuyOutBook() const {
    const auto logic = LogicMgr::Get()->m_BuyOutLogic;
    return logic && logic->IsActvityBuyOutBook(HandleOf(*this));
}

// A book already bought stays a buy-out book even without a price list, so a true answer does not
// promise prices: the value methods may still give 0.
bool DataOfficialBook::IsChaperBuyOut() const {
    if (!m_BuyoutPrice.empty() || (IsActivityBuyOutBook() && !m_ActivityBuyOutPrice.empty())) return true;
    const auto logic = LogicMgr::Get()->m_BuyOutLogic;
    return logic && logic->IsBookBought(HandleOf(*this));
}

bool DataOfficialBook::IsUnlockChapterBuyOut(int chapterId) const {
    return IsChaperBuyOut() && BookEntry().IsCurrentChapterUnlock(HandleOf(*this), chapterId);
}

List<int> DataOfficialBook::GetSourcePrice() const {
    return BuyoutValues(EBuyoutConfigType::OriginPrice);
}

List<int> DataOfficialBook::GetCostCount() const {
    return BuyoutValues(EBuyoutConfigType::PayChoice);
}

// During an activity its lists replace the usual ones altogether. One that was not given comes
// back empty, with no fallback to the usual values.
List<int> DataOfficialBook::BuyoutValues(EBuyoutConfigType type) const {
    if (!IsChaperBuyOut()) return {};
    const bool inActivity = IsActivityBuyOutBook();
    switch (type) {
        case EBuyoutConfigType::CurrentPrice: return inActivity ? m_ActivityBuyOutPrice : m_BuyoutPrice;
        case EBuyoutConfigType::OriginPrice: return inActivity ? m_ActivitySourcePrice : m_SourcePrice;
        case EBuyoutConfigType::PayChoice: return inActivity ? m_ActivityCostChoiceCount : m_CostChoiceCount;
    }
    return {};
}

// Unlike `GetChapterBuyoutConfig`, gives 0 for a chapter beyond the list and does not repeat the
// last price.
int DataOfficialBook::GetChapterOriginPrice(int chapterId) const {
    const List<int> prices = GetSourcePrice();
    return chapterId >= 1 && chapterId <= prices.Count() ? prices[chapterId - 1] : 0;
}

int DataOfficialBook::GetChapterBuyoutConfig(int chapterId, EBuyoutConfigType type) const {
    const List<int> values = BuyoutValues(type);
    // With values {10, 20, 30}, chapter 2 gives 20 and chapter 5 gives 30.
    return values.empty() || chapterId < 1 ? 0 : values[std::min(chapterId, values.Count()) - 1];
}

int DataOfficialBook::GetCurrentUnlockChapterId() const {
    using enum EBookState;
    const EBookState state = BookEntry().GetBookState(HandleOf(*this));
    // In these states the current chapter is itself the one to unlock; in any other it is the one
    // after, so chapter 4 gives 5. The sum is made in 64 bits so that adding 1 cannot overflow.
    const bool staysInChapter = state == Unread || state == InProgress || state == Finished;
    return Numbers::Narrow(int64_t{GetCurChapterId()} + (staysInChapter ? 0 : 1));
}

int DataOfficialBook::GetCurrentChapterConfig(EBuyoutConfigType type) const {
    return GetChapterBuyoutConfig(GetCurrentUnlockChapterId(), type);
}

int DataOfficialBook::GetWholeBookConfig(EBuyoutConfigType type) const {
    if (!IsChaperBuyOut()) return 0;
    // An activity sells the whole book at its rate, whatever is unlocked already.
    const bool inActivity = IsActivityBuyOutBook();
    int64_t sum = 0;
    int chapters = 0;
    // A 64-bit counter lets the loop end even if the chapter count is the largest int.
    for (int64_t chapter = inActivity ? 1 : GetCurrentUnlockChapterId(); chapter <= m_iChapterCount; ++chapter) {
        // Outside an activity, chapters already unlocked are neither charged nor counted towards
        // the discount.
        if (!inActivity && BookEntry().IsChapterUnlock(HandleOf(*this), int(chapter))) continue;
        sum += GetChapterBuyoutConfig(int(chapter), type);
        ++chapters;
    }
    // Original prices and choice counts stay plain sums; only the current price is reduced.
    // Outside an activity, three chapters at 30 make 90 and cost 63, while two make 60 and cost
    // 60.
    if (type != EBuyoutConfigType::CurrentPrice || (!inActivity && chapters < WholeBookChapters))
        return Numbers::Narrow(sum);
    // Rounded before the cut to an int, since a float product can fall just below the whole
    // number.
    return Numbers::Truncate(std::round(float(sum) * (inActivity ? m_fWholeBuyOutRate : WholeBookDiscount)));
}

bool DataOfficialBook::HasHideOption() const {
    return m_bHasHideOption == 1;
}

bool DataOfficialBook::IsChoiceTask() const {
    return bool(LogicMgr::Get()->m_HideOptionTaskLogic->GetTaskInfoByBigId(m_iBigBookId));
}

} // namespace Zandrel
