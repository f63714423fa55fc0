// The catalogue's rules for what a paid choice costs. The service charges by the same ones.

#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/props/EPropId.h"

namespace Zandrel {
namespace {

// The two discounts multiply, and 1 means none. The pass's figure is a percentage: 80 gives a
// factor of 0.8. The cast to float keeps the division from dropping the fraction.
float DiscountFor(const DataOfficialBook& book) {
    float discount = UserData().IsVip() && book.IsFinish() ? DataCenterBook::VipDiscount : 1;
    if (book.isFinishEn() && book.HasChoiceDiscount())
        discount = discount * float(Config::Get()->prop->GetDiscountCount(EPropId::ChoiceDiscountPass)) / 100;
    return discount;
}

} // namespace

// defaultPrice is both input and output: it comes back as the price before the discount. For an
// unknown book both prices are left untouched, so the caller should set them beforehand.
void DataCenterBook::GetItemPrice(int bookId, int& defaultPrice, int& finalPrice, int highPrice) const {
    const auto book = GetBookDataById(bookId);
    if (!book) {
        Log::Error("错误，未找到书籍：{}", bookId);
        return;
    }
    if (defaultPrice < 1) {
        defaultPrice = finalPrice = 0;
        return;
    }
    // IsPriceControl has already checked that the record exists, so it is used here without a
    // test. A controlled price of 0 leaves the default in place.
    if (IsPriceControl(book->m_iBigBookId, highPrice)) {
        const auto record = GetOfficialBookReadById(book->m_iBigBookId);
        const int controlled = defaultPrice == highPrice ? record->highPrice : record->lowPrice;
        if (controlled != 0) defaultPrice = controlled;
    }
    // This comes second on purpose: the table is searched with the price that the step above may
    // have replaced. A result of 0 means that there is no table.
    if (const int fromTable = IsPriceControl310(book->m_iBigBookId, defaultPrice); fromTable >= 1)
        defaultPrice = fromTable;
    finalPrice = GetFinalCost(DiscountFor(*book), defaultPrice);
}

bool DataCenterBook::IsPriceControl(int bigBookId, int highPrice) const {
    const auto record = GetOfficialBookReadById(bigBookId);
    return highPrice != 0 && record && (record->highPrice != 0 || record->lowPrice != 0);
}

int DataCenterBook::IsPriceControl310(int bigBookId, int defaultPrice) const {
    const auto record = GetOfficialBookReadById(bigBookId);
    if (!record || !record->pcPrice || record->pcPrice->p.empty()) return 0;
    const auto& [thresholds, prices] = *record->pcPrice;
    // The first threshold not above the price wins, so they have to run from high to low. With
    // thresholds 30, 20, 10 and prices 25, 15, 8, a price of 22 becomes 15. A price of 5 matches
    // none and takes the last, 8.
    const int step = thresholds.FindIndex([&](int threshold) { return threshold <= defaultPrice; });
    return prices.HasIndex(step) ? prices[step] : prices.back();
}

int DataCenterBook::GetFinalCost(float discount, int defaultCost) {
    if (defaultCost <= 1) return 1;
    if (!(discount < 1)) return defaultCost;
    // The product must be rounded to a float first: 15 at 0.7 costs 11, and 10 costs 7.
    const float discounted = float(defaultCost) * discount;
    // A discount takes off at least 1 and never makes a choice free: 2 at 0.9 is 1.8, rounds up to
    // 2 and is held to 1. The range is valid because defaultCost is at least 2 here.
    return std::clamp(Numbers::Ceil(discounted), 1, defaultCost - 1);
}

bool DataCenterBook::IsVipDis() const {
    const auto book = GetBookDataById(UserData().m_iCurBookId);
    return book && UserData().IsVip() && book->IsFinish();
}

// One purchase that removes ads turns video choices off for all books. The book must not be null.
bool DataCenterBook::IsAllowVideoChoice(const Shared<DataOfficialBook>& book, const std::string& optionSign) const {
    if (UserData().GetPayIdBuyCount({DataCenterUser::RemoveAdPayId}) != 0) return false;
    const auto record = GetOfficialBookReadById(book->m_iBigBookId);
    return record && record->m_allowVideoChoice && !book->IsPayOption(optionSign) && !book->IsAdOption(optionSign);
}

} // namespace Zandrel
