// A story of the buy-out activity bought whole or by the chapter: the prices are the service's, from the player's
// buy-out list; the whole story's are its chapters' prices summed and taken at the activity's rate.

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

/// The player's buy-out row of this edition, split at "#": the chapters' prices, then the whole book's flag and rate.
/// None where the list does not name the edition or gives it no chapter prices, which sells it neither way.
std::optional<std::pair<List<int>, List<int>>> TermsOf(const Call& call, int editionId) {
    const int index =
        call.account.activityBuyouList.FindIndex([&](const BuyOutConfigInfo& row) { return row.bookId == editionId; });
    if (index < 0) return std::nullopt;
    const List<std::string> parts = Strings::Split(call.account.activityBuyouList[index].buyoutPrice, '#');
    if (parts.Count() < 2) return std::nullopt;
    List<int> prices = NumbersOf(parts[0]);
    if (prices.empty()) return std::nullopt;
    return std::pair{std::move(prices), NumbersOf(parts[1])};
}

/// The whole book's price, or none when the player's list does not sell this edition whole.
std::optional<int> PriceOf(const Call& call, const Edition& edition) {
    const auto terms = TermsOf(call, edition.Id());
    if (!terms) return std::nullopt;
    const auto& [prices, whole] = *terms;
    if (whole.Count() < 2 || whole[0] != 1) return std::nullopt;
    int64_t sum = 0;
    for (int chapter = 1; chapter <= edition.ChapterCount(); ++chapter)
        sum += prices[std::min(chapter, prices.Count()) - 1];
    return Numbers::Truncate(std::round(float(sum) * (float(whole[1]) / Percent)));
}

/// The chapters bought count for the running activity too, as the client reads them from it.
void Unlock(Reading& reading, const Edition& edition, int activity, const List<int>& chapters) {
    List<int>& unlocked = reading.UnlockedChapters(edition.Id());
    for (const int chapter : chapters)
        if (!unlocked.Contains(chapter)) unlocked.push_back(chapter);
    reading.buyout->a.id = activity;
    reading.buyout->a.c.Set(Concat(edition.Id()), unlocked);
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
    List<int> chapters;
    for (int chapter = 1; chapter <= edition.ChapterCount(); ++chapter) chapters.push_back(chapter);
    Unlock(reading, edition, *activity, chapters);
    return {};
}

const bool s_registeredWholeBookBuyOut = Handler::Register({
    {HttpMsgId::ACTIVITY_BUYOUT_PAY, BuyOut},
});

} // namespace

bool IsBought(const Call& call, const Book& book, int chapter) {
    const Reading* reading = call.account.books.Find(book.id);
    if (!reading || !reading->buyout) return false;
    // A chapter bought by itself counts while the activity sells its story, as the client counts it.
    const bool activityRuns = Banners::RunningActivity(call, BuyOutActivity).has_value();
    for (const auto& [edition, chapters] : reading->buyout->u) {
        if (!chapters.Contains(chapter)) continue;
        const int id = Numbers::ParseInt(edition).value_or(0);
        if (reading->buyout->b.Contains(id) || (activityRuns && TermsOf(call, id))) return true;
    }
    return false;
}

void BuyChapter(Call& call, const Edition& edition, Reading& reading, int chapter, int price) {
    const std::optional<int> activity = Banners::RunningActivity(call, BuyOutActivity);
    if (!activity) throw Refusal("The buy-out activity is over.", NotForSale);
    const auto terms = TermsOf(call, edition.Id());
    if (!terms) throw Refusal("This story is not sold by the chapter.", NotForSale);
    // Bought before, by the chapter or whole: the client's view was behind, and nothing more is owed.
    if (reading.UnlockedChapters(edition.Id()).Contains(chapter)) return;
    const List<int>& prices = terms->first;
    if (price != prices[std::min(chapter, prices.Count()) - 1])
        throw Refusal("The price has changed. Please try again.");
    Wallet::SpendDiamonds(call, price);
    Unlock(reading, edition, *activity, {chapter});
}

} // namespace Zandrel::Service::WholeBookBuyOut
