/*
 * Handles picking an option in a book, buying a fitting room piece and claiming the reward for
 * found hidden options. Choose verifies the request, lets Charge settle the payment, and then
 * updates tasks, achievements, events and hidden rewards. The handlers share the account's Reading
 * of the book: paidOptions lists the settled options of each chapter, and payItems the pieces and
 * items owned in the book. A request is turned down by throwing Refusal.
 */
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "standin/service/handlers/ChoicePrice.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/DailyTasks.h"
#include "standin/service/handlers/ads/ChoiceVideos.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/profile/AchievementCounts.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/shop/DiamondBank.h"

namespace Zandrel::Service {
namespace {

/// The values of a choice's `f` that waive its price, if the account bears them out.
enum EPriceFrom { BuyOut = 1, Video = 2, Cheat = 7 };
constexpr int RemoveAdsPayId = 550;

std::string Md5Text(const std::string& text) {
    return Hex::Lower(Crypto::Md5(text));
}

void CheckSignature(const BookChoiceReq& choice) {
    const std::string expected = Md5Text(Concat(choice.bookId, choice.chapterId, choice.title, choice.choiceItem,
                                                choice.price, choice.token, Settings::Text("choiceRequestCheck")));
    // Md5Text gives lower-case hex, so the request's digest is lowered before the comparison. A
    // negative price is refused even if its digest matches.
    if (choice.price < 0 || !Crypto::SecretsEqual(Strings::ToLower(choice.s), expected))
        throw Refusal("This choice could not be verified.");
}

/// Tells whether the entry is new.
template <class T>
bool AddOnce(List<T>& list, const T& entry) {
    if (list.Contains(entry)) return false;
    list.push_back(entry);
    return true;
}

void UseUpDiscount(Call& call, const Book& book) {
    ChoiceDayPassRes* pass = EntryOfBook(call.account.choiceDayPassList, book.id);
    // These are the conditions under which ChoiceCharge grants the pass discount. Keep the two in
    // step, or a discount is used up without having lowered a price.
    if (pass && call.now < pass->expireDate && pass->discountNum > 0 && book.IsFinished()) --pass->discountNum;
}

/// The option as the chapter writes it. The request names its written price, which must be that one.
WrittenOption WrittenOptionOf(const Edition& edition, const BookChoiceReq& choice) {
    const std::optional<std::string> script = edition.Script(choice.chapterId);
    const std::optional<WrittenOption> option =
        script ? FindWrittenOption(*script, choice.title, choice.choiceItem) : std::nullopt;
    if (!option) throw Refusal("This choice is not in the chapter.");
    return *option;
}

/// What the option's `id` names is bought with it, and makes every option of that id free.
void KeepItem(Reading& reading, const WrittenOption& option) {
    if (!option.itemId.empty()) AddOnce(reading.payItems, option.itemId);
}

/// A video pays for a choice only in a book that allows it, and never once adverts are bought off.
bool AllowsVideoChoices(const Call& call, const Book& book) {
    return book.allowVideoChoice && call.account.infullJson.Get(Concat(RemoveAdsPayId)) == 0;
}

void RefuseOtherPrice() {
    throw Refusal("The price has changed. Please try again.");
}

/// An option that costs diamonds, asked for free.
bool IsOwed(const Call& call, const Edition& edition, Reading& reading, const BookChoiceReq& choice,
            const WrittenOption& option, const std::string& sign) {
    // Entries look like "Door_b". Options settled by video are stored as "Door_b_ad", so they do
    // not match here.
    if (reading.paidOptions.GetOrAdd(choice.chapterId).Contains(sign)) return true;
    const auto isTheItem = [&](const std::string& item) { return Strings::EqualsIgnoreCase(item, option.itemId); };
    if (!option.itemId.empty() && reading.payItems.Any(isTheItem)) return true;
    if (choice.f == BuyOut && reading.UnlockedChapters(edition.Id()).Contains(choice.chapterId)) return true;
    return choice.f == Cheat && call.account.tester;
}

/// Gives the diamonds that it took. The price is the service's own: the request's price only names the written one.
int Charge(Call& call, const Edition& edition, const BookChoiceReq& choice, const std::string& sign) {
    Reading& reading = call.ReadingOf(edition.book);
    const WrittenOption option = WrittenOptionOf(edition, choice);
    List<std::string>& paid = reading.paidOptions.GetOrAdd(choice.chapterId);
    if (choice.propId != 0) {
        if (choice.propId != Wallet::ChoicePass && choice.propId != Wallet::OutfitPass)
            throw Refusal("This item does not pay for choices.");
        if (choice.price != option.cost) RefuseOtherPrice();
        // Spending comes before the two records below, so if SpendProp throws, the option is not
        // marked as paid.
        Wallet::SpendProp(call, choice.propId, choice.expireTime, 1);
        AddOnce(paid, sign);
        KeepItem(reading, option);
        return 0;
    }
    if (choice.f == Video || choice.videoChoice != 0 || choice.newAd != 0) {
        if (choice.videoChoice != 0 && !AllowsVideoChoices(call, edition.book)) RefuseOtherPrice();
        // The suffix keeps video payments apart from the others. Pay runs once for an option, and
        // a repeat of it passes without another.
        if (AddOnce(paid, sign + "_ad"))
            ChoiceVideos::Pay(call, choice.videoChoice != 0, choice.newAd != 0, option.cost);
        return 0;
    }
    // Free options must leave here, because ChoiceCharge never returns less than 1. An option with
    // a price gets through at 0 only if IsOwed agrees; otherwise the price check below refuses it.
    if (option.cost == 0 || (choice.price == 0 && IsOwed(call, edition, reading, choice, option, sign))) {
        if (choice.price != 0) RefuseOtherPrice();
        return 0;
    }
    if (choice.price != option.cost) RefuseOtherPrice();
    // A repeat of a paid option is free, so a choice that is sent twice is charged once.
    if (!AddOnce(paid, sign)) return 0;
    if (choice.f == BuyOut && reading.UnlockedChapters(edition.Id()).Contains(choice.chapterId)) return 0;
    // The price compared above is the written one, while the charge may differ: written 25 with
    // only the VIP discount of 0.7 takes 18.
    const int charge = ChoiceCharge(call, edition.book, option);
    Wallet::SpendDiamonds(call, charge);
    KeepItem(reading, option);
    // Must follow ChoiceCharge: using up the last discount first would make this choice full
    // price.
    UseUpDiscount(call, edition.book);
    return charge;
}

void RewardHiddenOption(Call& call, const Book& book, int chapter, const std::string& sign, BookChoiceRes& reply) {
    Reading& reading = call.ReadingOf(book);
    for (const HiddenOption& hidden : book.hiddenOptions) {
        if (hidden.chapter != chapter || hidden.option != sign) continue;
        if (hidden.task != 0 && AddOnce(reading.HiddenTasks().u, hidden.task)) reply.unlockTask = hidden.task;
        // The key leaves out the task, so if two entries share a chapter and option, only the
        // first grants its award.
        if (AddOnce(reading.foundOut, Concat(chapter, ":", sign)))
            reply.hideDiamondAwardStr = Wallet::Grant(call, hidden.award);
    }
}

BookChoiceRes Choose(Call& call, const BookChoiceReq& choice) {
    CheckSignature(choice);
    const Edition edition = call.EditionOf(choice.bookId);
    if (!edition.HasChapter(choice.chapterId)) throw Refusal("This chapter is not out yet.");
    const std::string sign = Concat(choice.title, "_", Strings::ToLower(choice.choiceItem));
    BookChoiceRes reply;
    // Charge throws if the payment is refused, so nothing below is counted for a refused choice.
    // It also creates the chapter's paid list, which is read again further down.
    reply.payDiamond = Charge(call, edition, choice, sign);
    AddExperience(call, EExpKind::Choice, 1);
    DailyTasks::Count(call, DailyTasks::Choice, 1);
    // Goes by the price in the request, so a choice paid with an item, or repeated at its written
    // price, counts as paid even though payDiamond is 0.
    if (choice.price > 0) DailyTasks::Count(call, DailyTasks::PayChoice, 1);
    AchievementCounts::Count(call, AchievementCounts::Choice, 1);
    if (choice.price > 0) AchievementCounts::Count(call, AchievementCounts::PayChoice, 1);
    reply.incrBankCount = DiamondBank::Fill(call, reply.payDiamond);
    Events::CountBonusTask(call, Events::AnyOptions, 1);
    if (choice.price > 0) Events::CountBonusTask(call, Events::PaidOptions, 1);
    reply.addBpExp = Events::ChoiceExperience(call);
    reply.dropIconNum = Events::DropPuzzle(call);
    Reading& reading = call.ReadingOf(edition.book);
    AddOnce(reading.chosenIn, choice.chapterId);
    const std::string* item = edition.book.optionItems.Find(Concat(choice.chapterId, ":", sign));
    // The item comes only with an option in the paid list, so one settled only by video does not
    // bring it.
    if (item && reading.paidOptions[choice.chapterId].Contains(sign)) AddOnce(reading.payItems, *item);
    RewardHiddenOption(call, edition.book, choice.chapterId, sign, reply);
    reply.s = Md5Text(choice.s + choice.token + Settings::Text("choiceReplyCheck"));
    return reply;
}

/// What a piece of a book's fitting room takes from the wallet: its list price, less the VIP discount in a finished
/// book, as the game deducts it.
int PieceCharge(const Call& call, const Book& book, int listPrice) {
    constexpr float VipDiscount = 0.7f;
    if (listPrice <= 1) return listPrice;
    if (!call.account.IsVip(call.now) || !book.IsFinished()) return listPrice;
    const float discounted = float(listPrice) * VipDiscount;
    // 25 becomes 17.5 and rounds up to 18. The upper bound makes the discount take at least 1: 2
    // becomes 1.4, rounds up to 2 and is cut to 1.
    return std::clamp(int(std::ceil(discounted)), 1, listPrice - 1);
}

/// The piece is charged at the book's price: the request's price only names the one the player saw.
ResHeadDef BuyItem(Call& call, const OfficalBookBuyItemReq& request) {
    const Book& book = call.EditionOf(request.bookId).book;
    Reading& reading = call.ReadingOf(book);
    const int* listed = book.piecePrices.Find(request.payItemId);
    if (!listed || *listed < 0) throw Refusal("This piece could not be sold.");
    if (request.price != *listed) RefuseOtherPrice();
    // KeepItem fills the same list, so a piece that came with an option counts as owned. The other
    // way round, a piece bought here makes options with that id free.
    if (!AddOnce(reading.payItems, request.payItemId)) throw Refusal("You own this already.");
    Wallet::SpendDiamonds(call, PieceCharge(call, book, *listed));
    return {};
}

ClaimHideOptionRewardRes ClaimHiddenReward(Call& call, const ClaimHideOptionRewardReq& request) {
    const Book& book = call.EditionOf(request.bigBookId).book;
    HideOptionUnLockInfo& tasks = call.ReadingOf(book).HiddenTasks();
    const auto isLocked = [&](const HiddenOption& hidden) {
        return hidden.task != 0 && !tasks.u.Contains(hidden.task);
    };
    // Entries with task 0 do not hold up the reward. The test for an empty list refuses a book
    // without tasks, where nothing would be locked.
    if (tasks.u.empty() || book.hiddenOptions.Any(isLocked)) throw Refusal("There are hidden choices left to find.");
    // The mark is read and set in one step, after the check above, so a claim that comes too early
    // does not use it up.
    if (std::exchange(tasks.g, 1) != 0) throw Refusal("You have claimed this reward already.");
    return {.awardStr = Wallet::Grant(call, book.hiddenReward)};
}

const bool s_registeredChoiceHandlers = Handler::Register({
    {HttpMsgId::HANDLE_BOOK_CHOICE, Choose},
    {HttpMsgId::HANDLE_BOOK_BUY_ITEM, BuyItem},
    {HttpMsgId::UNLOCK_TASK_GET_REWARD, ClaimHiddenReward},
});

} // namespace
} // namespace Zandrel::Service
