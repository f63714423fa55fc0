// A story of the buy-out activity bought whole: the price is the service's, from the player's buy-out list, the
// chapters' prices summed and taken at the activity's rate.

#include "standin/service/handlers/shop/WholeBookBuyOut.h"

#include <cmath>

#include "game/net/records/shop/PassRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/Banners.h"

namespace Zandrel::Service::WholeBookBuyOut {
namespace {

constexpr int BuyOutActivity = 22;
constexpr int NotForSale = 103;
constexpr float Percent = 100;

List<int> NumbersOf(std::string_view text) {
    List<int> numbers;
    for (const std::string& piece : Strings::SplitNonEmpty(text, ','))
        numbers.push_back(Numbers::ParseInt(piece).value_or(0));
    return numbers;
}

/// The whole book's price, or none when the player's list does not sell this edition whole.
std::optional<int> PriceOf(const Call& call, const Edition& edition) {
    const int index = call.account.activityBuyouList.FindIndex(
        [&](const BuyOutConfigInfo& row) { return row.bookId == edition.Id(); });
    if (index < 0) return std::nullopt;
    const List<std::string> parts = Strings::Split(call.account.activityBuyouList[index].buyoutPrice, '#');
    if (parts.Count() < 2) return std::nullopt;
    const List<int> prices = NumbersOf(parts[0]), whole = NumbersOf(parts[1]);
    if (prices.empty() || whole.Count() < 2 || whole[0] != 1) return std::nullopt;
    int64_t sum = 0;
    for (int chapter = 1; chapter <= edition.ChapterCount(); ++chapter)
        sum += prices[std::min(chapter, prices.Count()) - 1];
    return Numbers::Truncate(std::round(float(sum) * (float(whole[1]) / Percent)));
}

BuyOutWholeBookRes BuyOut(Call& call, const BuyOutWholeBookReq& request) {
    const std::optional<int> activity = Banners::RunningActivity(call, BuyOutActivity);
    if (!activity) throw Refusal("The buy-out activity is over.", NotForSale);
    const Edition edition = call.EditionOf(request.bookId);
    const std::optional<int> price = PriceOf(call, edition);
    if (!price) throw Refusal("This story is not sold whole.", NotForSale);
    if (request.price != *price) throw Refusal("The price has changed. Please try again.");
    Reading& reading = call.account.books.GetOrAdd(edition.book.id);
    if (!reading.buyout) reading.buyout = MakeShared<BuyOutBoughtInfo>();
    if (reading.buyout->b.Contains(edition.Id())) throw Refusal("You have bought this story already.", NotForSale);
    Wallet::SpendDiamonds(call, *price);
    reading.buyout->b.push_back(edition.Id());
    List<int>& unlocked = reading.UnlockedChapters(edition.Id());
    for (int chapter = 1; chapter <= edition.ChapterCount(); ++chapter)
        if (!unlocked.Contains(chapter)) unlocked.push_back(chapter);
    reading.buyout->a.id = *activity;
    reading.buyout->a.c.Set(Concat(edition.Id()), unlocked);
    return {};
}

const bool s_registeredWholeBookBuyOut = Handler::Register({
    {HttpMsgId::ACTIVITY_BUYOUT_PAY, BuyOut},
});

} // namespace

bool IsBought(const Call& call, const Book& book, int chapter) {
    const Reading* reading = call.account.books.Find(book.id);
    if (!reading || !reading->buyout) return false;
    for (const int edition : reading->buyout->b)
        if (const List<int>* chapters = reading->buyout->u.Find(Concat(edition));
            chapters && chapters->Contains(chapter))
            return true;
    return false;
}

} // namespace Zandrel::Service::WholeBookBuyOut
