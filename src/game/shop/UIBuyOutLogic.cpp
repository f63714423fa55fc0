/*
 * Keeps the buy-out activity's books and answers what may be sold. ParseBuyOutBook writes the
 * prices into the shared book records and the list of offered ids into BookData, and the checks
 * read them back from there. Books bought whole are kept apart in m_BoughtBooks, filled by
 * ParseBoughtBooks and BoughtWholeBook.
 */
#include "game/shop/UIBuyOutLogic.h"

#include "game/kernel/util/UtilString.h"
#include "game/net/records/books/BookRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"

namespace Zandrel {
namespace {

constexpr float PercentPerUnit = 100;

// Empty pieces are dropped and do not become 0, so "10,,20" gives two numbers and the 20 sits at
// index 1.
List<int> Numbers(std::string_view text) {
    List<int> numbers;
    for (const std::string& piece : Strings::Split(text, ','))
        if (!piece.empty()) numbers.push_back(UtilString::StrToInt(piece));
    return numbers;
}

} // namespace

// A listed book without chapter prices does not count, so callers may rely on the price list
// having an element.
bool UIBuyOutLogic::IsActvityBuyOutBook(const Shared<DataOfficialBook>& book) {
    return GetValid() && book && BookData().m_listActivityBuyOutBooks.Contains(book->m_iId) &&
           !book->m_ActivityBuyOutPrice.empty();
}

bool UIBuyOutLogic::IsActvityBuyOutBook(int bigBookId) {
    return IsActvityBuyOutBook(BookData().GetBookDataByBigId(bigBookId));
}

bool UIBuyOutLogic::IsActivityBuyOutBookCurrentActivity(const Shared<DataOfficialBookRead>& reading) {
    const auto activity = GetValid();
    // The ids are compared because a reading record can carry the buy-out of an earlier activity.
    return activity && reading && reading->GetActivityBuyOutInfo().id == activity->actiId &&
           IsActvityBuyOutBook(reading->m_iBigBookId);
}

bool UIBuyOutLogic::IsWholeBookBuyOutEnable(const Shared<DataOfficialBook>& book) {
    return IsActvityBuyOutBook(book) && book->m_iShowWholeBuyOut == 1;
}

bool UIBuyOutLogic::IsBookBought(const Shared<DataOfficialBook>& book) const {
    return book && m_BoughtBooks.Contains(book->m_iId);
}

List<int> UIBuyOutLogic::GetCurLanguageBoughtBooks() const {
    return m_BoughtBooks.Filter([](int bookId) { return bool(BookData().GetBookDataById(bookId, true)); });
}

int UIBuyOutLogic::GetParams(const List<int>& values, int index) {
    return values.HasIndex(index) ? values[index] : 0;
}

void UIBuyOutLogic::ParseBoughtBooks(const Shared<BuyOutBoughtInfo>& info) {
    if (info) m_BoughtBooks.Append(info->b);
}

void UIBuyOutLogic::ParseBuyOutBook(const List<BuyOutConfigInfo>& books) {
    List<int>& listed = BookData().m_listActivityBuyOutBooks;
    listed.clear();
    for (const BuyOutConfigInfo& record : books) {
        const auto book = BookData().GetBookDataById(record.bookId, true);
        // Skipped books stay out of the list as well, so the checks above turn them down.
        if (!book || !book->IsFinishCurrentLanguage()) continue;
        listed.push_back(record.bookId);
        book->m_ActivitySourcePrice = Numbers(record.sourcePrice);
        book->m_ActivityCostChoiceCount = Numbers(record.costChoiceCount);
        // Chapter prices stand before '#', the whole-book flag and percentage after it.
        // "10,20#1,80" gives the prices 10 and 20, whole sale on and a rate of 0.8; "10,20#1"
        // leaves the rate at 0.
        const List<std::string> parts = Strings::Split(record.buyoutPrice, '#');
        if (parts.Count() < 2) continue;
        book->m_ActivityBuyOutPrice = Numbers(parts[0]);
        const List<int> whole = Numbers(parts[1]);
        book->m_iShowWholeBuyOut = GetParams(whole, 0);
        book->m_fWholeBuyOutRate = float(GetParams(whole, 1)) / PercentPerUnit;
    }
}

void UIBuyOutLogic::BoughtWholeBook(int bookId) {
    // A repeated purchase is logged and leaves the list as it was.
    if (m_BoughtBooks.Contains(bookId)) return Log::Error(Format("全书买断重复购买:{}", bookId));
    m_BoughtBooks.push_back(bookId);
}

} // namespace Zandrel
