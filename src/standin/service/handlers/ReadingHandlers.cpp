/*
 * Carries a player through a book: opens and charges for chapters, keeps the client's save,
 * rewards finished chapters and restarts them. The state lives in the account's Reading, one for
 * each book whatever its language, while unlocked chapters are kept for each edition. OpenChapter
 * creates the Reading, and the handlers that use ReadingOf refuse a book without one. Enter notes
 * the save at the start of a chapter, which the restarts later go back to. A refusal undoes the
 * whole request, so a charge may come before checks that can still fail.
 */
#include <cmath>
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "game/net/records/books/BookSaveRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "standin/service/handlers/Shelves.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/Banners.h"
#include "standin/service/handlers/activities/DailyTasks.h"
#include "standin/service/handlers/activities/PopUpRules.h"
#include "standin/service/handlers/ads/AdShop.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/profile/AchievementCounts.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/shop/WholeBookBuyOut.h"

namespace Zandrel::Service {
namespace {

// These are the numbers that the client sends as buyoutType, so their order must not change.
enum EBuyOut { NoBuyOut, OneChapter, WholeBook, ActivityChapter };
enum EChapterStatus { BeingRead, Completed };

constexpr int FewestChaptersForARebate = 3;
// The rebated price is compared for equality with the one the client sent, so the rate, its float
// type and the rounding all matter.
constexpr float WholeBookRate = 0.7f;
// Seven hexadecimal digits reach at most 268,435,455, which still fits an int after 1 is added;
// eight might not.
constexpr std::size_t VersionDigits = 7;

GetOfficalBookChapterListResDef ListChapters(Call& call, const GetOfficalBookChapterListReqDef& request) {
    const Edition edition = call.EditionOf(request.bookId);
    GetOfficalBookChapterListResDef reply;
    // Chapters count from 1, their texts from 0. With 10 to a page, chapters 11 to 20 give page 2.
    // A count of 0 or less is tested before the division and gives an empty list.
    for (int id = 1; id <= edition.ChapterCount(); ++id)
        if (request.count > 0 && (id - 1) / request.count + 1 == request.page)
            reply.chapterList.push_back({id, edition.texts.chapters[id - 1].title, edition.TeaserAfter(id)});
    return reply;
}

// Any one of these reasons is enough: the first chapter, a free book on a ticket-free day while
// its activity runs, a day pass, an activity that frees all books, or a chapter bought in the
// activity. A pass no longer counts in the second of its expireDate.
bool NeedsNoTicket(const Call& call, const Book& book, int chapter) {
    const DayPassRes* pass = EntryOfBook(call.account.dayPassList, book.id);
    const bool isFreeToday = call.world.lobby.freeBooks.Contains(book.id) &&
                             call.world.rules.IsTicketFreeDay(call.now) && Banners::FreeBookActivityRuns(call);
    return chapter == 1 || isFreeToday || (pass && call.now < pass->expireDate) || Banners::AllTicketFreeRuns(call) ||
           WholeBookBuyOut::IsBought(call, book, chapter);
}

int BuyOutPrice(const Book& book, const List<int>& chapters) {
    int64_t sum = 0;
    // Chapters beyond the end of the price list cost as much as its last entry: with prices 0, 10,
    // 20, chapter 5 costs 20. The list must not be empty, which ChargeEntry checks before it calls
    // BuyOut.
    for (int chapter : chapters) sum += book.buyoutPrices[std::min(chapter, book.buyoutPrices.Count()) - 1];
    // The rebate depends on how many chapters are still to be paid, not on the kind of purchase.
    // At 20 each, two cost 40 and three cost 42 instead of 60.
    if (chapters.Count() < FewestChaptersForARebate) return Numbers::Narrow(sum);
    return Numbers::Truncate(std::round(static_cast<float>(sum) * WholeBookRate));
}

void BuyOut(Call& call, const Edition& edition, Reading& reading, const OpenOfficalBookReqDef& request) {
    // A reference into the reading, so that appending to it below is what unlocks the chapters.
    List<int>& unlocked = reading.UnlockedChapters(edition.Id());
    List<int> chapters;
    // The whole book means from the requested chapter to the end, less what is unlocked already.
    // In a book of 10 chapters, asking at 4 with 5 unlocked buys 4 and 6 to 10.
    const int last = request.buyoutType == WholeBook ? edition.ChapterCount() : request.chapterId;
    for (int chapter = request.chapterId; chapter <= last; ++chapter)
        if (!unlocked.Contains(chapter)) chapters.push_back(chapter);
    const int price = BuyOutPrice(edition.book, chapters);

    // The client opens the chapter without offering to pay. That is fine when it is unlocked or
    // costs nothing; a tester gets in regardless. Nothing is added to the unlocked chapters here.
    if (request.buyoutType == NoBuyOut && request.buyoutPrice == 0) {
        if (price > 0 && !call.account.tester) throw Refusal("This chapter has not been unlocked.");
        return;
    }
    // The client sends the price that it showed, and only an exact match is charged, so the player
    // does not pay a sum other than the one seen.
    if ((request.buyoutType != OneChapter && request.buyoutType != WholeBook) || request.buyoutPrice != price)
        throw Refusal("The price has changed. Please try again.");
    Wallet::SpendDiamonds(call, price);
    unlocked.Append(chapters);
}

// Picks one way to pay. The activity's purchase goes first, as it applies with or without chapter
// prices; a book with prices is then paid in diamonds, and any other book with tickets.
void ChargeEntry(Call& call, const Edition& edition, Reading& reading, const OpenOfficalBookReqDef& request) {
    if (request.buyoutType == ActivityChapter)
        return WholeBookBuyOut::BuyChapter(call, edition, reading, request.chapterId, request.buyoutPrice);
    if (!edition.book.buyoutPrices.empty()) return BuyOut(call, edition, reading, request);
    if (request.buyoutType != NoBuyOut || request.buyoutPrice != 0) throw Refusal("This story cannot be bought out.");
    // Opening the current chapter again is free. This relies on Enter running later, while
    // curChapterId still names the chapter that the player comes from.
    if (request.chapterId != reading.curChapterId && !NeedsNoTicket(call, edition.book, request.chapterId))
        Wallet::SpendTicket(call, request.ticketType);
}

void Enter(Call& call, const Edition& edition, Reading& reading, int chapter) {
    // Only a change of chapter resets these. On reopening the same one, the save may already be
    // from its middle, and copying it would spoil the point that a restart goes back to.
    if (chapter != reading.curChapterId) {
        reading.curChapterProgressInter.clear();
        reading.saveAtChapterStart = reading.save;
    }
    reading.bookId = edition.book.id;
    reading.curChapterId = chapter;
    reading.curChapterStatus = BeingRead;
    reading.curLanguage = edition.language;
    reading.lastReadTime = call.now;
    reading.preface = edition.TeaserAfter(chapter);
    reading.isShow = 1;
    // The account remembers the edition's id, while the reading above holds the book's.
    call.account.readingBookId = edition.Id();
    call.account.readingChapterId = chapter;
}

void AddScript(const Edition& edition, const OpenOfficalBookReqDef& request, OpenOfficalBookResDef& reply) {
    // Without a script the refusal also takes back the ticket or diamonds that this request has
    // just spent.
    const std::optional<std::string> script = edition.Script(request.chapterId);
    if (!script) throw Refusal("This chapter is not out yet.");
    reply.sign = Hex::Lower(Crypto::Md5(*script + Settings::Text("scriptCheck")));
    // The client only compares it, so a number made from the text serves as its time of change.
    reply.updateTime = reply.scriptId = 1 + static_cast<int>(*Numbers::ParseHex(reply.sign.substr(0, VersionDigits)));
    // The client sends the number it got with its stored copy, and the text is left out when they
    // agree. The number is at least 1, so a client that sends 0 always gets the text.
    reply.same = request.updateTime == reply.updateTime;
    if (!reply.same) reply.chapterScript = *script;
}

void AddTerms(const Book& book, OpenOfficalBookResDef& reply) {
    reply.highPrice = book.highPrice;
    reply.lowPrice = book.lowPrice;
    if (book.pcPrice) reply.pcPrice = Json::Write(*book.pcPrice);
    reply.allowVideoChoice = book.allowVideoChoice;
    reply.rolePosModel = book.rolePosModel;
}

OpenOfficalBookResDef OpenChapter(Call& call, const OpenOfficalBookReqDef& request) {
    Account& account = call.account;
    const Edition edition = call.EditionOf(request.bookId);
    // A tester may open a chapter before its release, but not one that the edition lacks.
    if (!edition.HasChapter(request.chapterId) ||
        (!account.tester && !edition.IsOut(request.chapterId, call.world.foundingTime, call.now)))
        throw Refusal("This chapter is not out yet.");
    // The first opening creates the reading that ReadingOf asks for from then on.
    Reading& reading = account.books.GetOrAdd(edition.book.id);
    // Charging has to come before Enter, which overwrites the current chapter that the charge is
    // judged by.
    ChargeEntry(call, edition, reading, request);
    Enter(call, edition, reading, request.chapterId);
    account.guide.sg = 1;
    if (request.guideSelectItem) account.guide.si = request.guideSelectItem;

    OpenOfficalBookResDef reply;
    AddScript(edition, request, reply);
    AddTerms(edition.book, reply);
    reply.localSave = reading.save;
    reply.BuyItemList = Json::Write(reading.paidOptions.Get(request.chapterId));
    reply.payItemList = reading.payItems;
    reply.choiced = reading.chosenIn.Contains(request.chapterId);
    reply.completeRewardModel = call.world.config.completeRewardModel;
    const Shelves shelves(call, request.bookCacheIndex);
    reply.similarList = shelves.Describe(shelves.SimilarTo(edition.book));
    reply.likeList = shelves.Describe(shelves.LikedBesides(edition.book));
    return reply;
}

ResHeadDef KeepSave(Call& call, const SyncBookSaveReqDef& request) {
    Reading& reading = call.ReadingOf(call.EditionOf(request.bookId).book);
    // The client does not wait for a save, so the end of its chapter may have overtaken it.
    if (reading.curChapterStatus == Completed || !request.chapterIdArray.Contains(reading.curChapterId)) return {};
    // The last save of the list is the one kept. An empty list leaves the old save, though the
    // progress below is still updated.
    if (!request.LocalSaveArray.empty()) reading.save = request.LocalSaveArray.back();
    reading.curChapterProgressInter = request.progressPercentInter;
    return {};
}

GetBookSaveResDef TellSave(Call& call, const GetBookSaveReqDef& request) {
    return {.localSave = call.account.books.Get(call.EditionOf(request.bookId).book.id).save};
}

/// Null when there is nothing to pay, for an empty text would still open the client's award window.
std::optional<std::string> Award(Call& call, const std::string& reward) {
    if (reward.empty()) return std::nullopt;
    return Wallet::Grant(call, reward);
}

void CountChapter(Call& call) {
    Account& account = call.account;
    ++account.CompleteChapterCount;
    AdShop::CountChapter(call);
    if (!account.dailyChapter) account.dailyChapter = MakeShared<DailyChapter>();
    DailyChapter& daily = *account.dailyChapter;
    // Must read the time of the last finished chapter before the next line replaces it. That time
    // is in milliseconds, hence the division. With a count of 3, another chapter on the same day
    // gives 4, and one on a later day gives 1.
    daily.c = call.DaysSince(Numbers::Narrow(daily.t / 1000)) == 0 ? daily.c + 1 : 1;
    daily.t = call.world.clock.Milliseconds();
    // The highest count of a day so far, which stays when the daily count starts over.
    daily.hc = std::max(daily.hc, daily.c);
}

OfficalComplateChapterRes CompleteChapter(Call& call, const OfficalComplateChapterReq& request) {
    const Edition edition = call.EditionOf(request.bookId);
    const Book& book = edition.book;
    Reading& reading = call.ReadingOf(book);
    if (request.chapterId != reading.curChapterId) throw Refusal("This is not the chapter that you are reading.");
    reading.save = request.LocalSave;
    reading.curChapterProgressInter = request.progressPercentInter;
    // From here on KeepSave ignores saves that arrive late, so they cannot replace the final one
    // stored above.
    reading.curChapterStatus = Completed;
    CountChapter(call);
    AddExperience(call, EExpKind::Chapter, 1);
    AchievementCounts::Count(call, AchievementCounts::Chapter, 1);
    DailyTasks::CountChapter(call, request.clientTime, request.clientZeroTime);

    OfficalComplateChapterRes reply;
    // Has to be judged before historyChapterId is raised. With 5 as the furthest chapter finished,
    // finishing 3 again after a restart is not a first time and brings no chapter award.
    reply.first = reading.historyChapterId < request.chapterId;
    if (reply.first) {
        // The bonus, challenge and flip-card tasks count a chapter finished for the first time, as the client does.
        Events::CountBonusTask(call, Events::Chapters, 1);
        Events::CountFlipTask(call, Events::Chapters, 1);
        reading.historyChapterId = request.chapterId;
        // The book's own award replaces the general one, even when it is empty, in which case
        // nothing is paid.
        reply.chapterAwardStr = Award(call, book.chapterAward.value_or(call.world.config.chapterAward));
        Events::SpinReadingWheel(call, request.bookId, request.chapterId, edition.ChapterCount(), reply);
    }
    // Worked out before the block below sets the completion time and raises the count of books;
    // after it, this would always be false.
    const bool firstFinishedBook = book.IsFinished() && request.chapterId >= edition.ChapterCount() &&
                                   reading.firstCompletedTime == 0 && call.account.finishBookCount == 0;
    // The last chapter finishes the book only if the book itself is finished, so a story that is
    // still coming out brings no book award yet.
    if (book.IsFinished() && request.chapterId >= edition.ChapterCount()) {
        reading.lastCompletedTime = call.now;
        // Rereading a book to its end moves only the last completion time; the count, the
        // experience and the award come once for each book.
        if (reading.firstCompletedTime == 0) {
            reading.firstCompletedTime = call.now;
            ++call.account.finishBookCount;
            AddExperience(call, EExpKind::Book, 1);
            AchievementCounts::Count(call, AchievementCounts::Book, 1);
            reply.bookAwardStr = Award(call, book.bookAward.value_or(call.world.config.bookAward));
        }
    }
    CountLimitTasks(call, reply.first, firstFinishedBook);
    const Shelves shelves(call);
    reply.recommenderBook = shelves.Describe(shelves.SimilarTo(book));
    return reply;
}

// Puts back the save from when the chapter was entered. What was bought or unlocked is not
// touched.
void GoBackToChapterStart(Reading& reading) {
    reading.curChapterStatus = BeingRead;
    reading.curChapterProgressInter.clear();
    reading.save = reading.saveAtChapterStart;
}

ResHeadDef RestartBook(Call& call, const OfficalResetBookReq& request) {
    Reading& reading = call.ReadingOf(call.EditionOf(request.bookId).book);
    reading.curChapterId = 1;
    reading.curLanguage = 0;
    // Must come before the call below, which copies this into the save; otherwise chapter 1 would
    // start with the choices of a later chapter. The furthest finished chapter stays, so a second
    // reading does not earn the first-time awards again.
    reading.saveAtChapterStart.clear();
    GoBackToChapterStart(reading);
    return {};
}

ResHeadDef RestartChapter(Call& call, const OfficalResetChapterReq& request) {
    const Edition edition = call.EditionOf(request.bookId);
    Reading& reading = call.ReadingOf(edition.book);
    const int chapter = reading.curChapterId;
    const bool isBoughtOut =
        !edition.book.buyoutPrices.empty() && reading.UnlockedChapters(edition.Id()).Contains(chapter);
    // A ticket type other than 0 is spent even if the restart would be free. With 0, a ticket is
    // spent only when the chapter is neither bought out nor free of tickets.
    if (request.ticketType != 0 || !(isBoughtOut || NeedsNoTicket(call, edition.book, chapter)))
        Wallet::SpendTicket(call, request.ticketType);
    GoBackToChapterStart(reading);
    return {};
}

ResHeadDef ForgetOpenBook(Call& call, const ClearReadBookReq&) {
    // Clears only the account's note of the open book that Enter made. The reading stays, so no
    // progress is lost.
    call.account.readingBookId = call.account.readingChapterId = 0;
    return {};
}

const bool s_registeredReadingHandlers = Handler::Register({
    {HttpMsgId::HANDLE_OFFICAL_GET_CHAPTER_LIST, ListChapters},
    {HttpMsgId::HANDLE_OPEN_BOOK, OpenChapter},
    {HttpMsgId::HANDLE_SYNC_BOOK_SAVE, KeepSave},
    {HttpMsgId::HANDLE_GET_BOOK_SAVE, TellSave},
    {HttpMsgId::HANDLE_COMPLETE_CHAPTER, CompleteChapter},
    {HttpMsgId::HANDLE_RESET_BOOK, RestartBook},
    {HttpMsgId::HANDLE_RESET_CHAPTER, RestartChapter},
    {HttpMsgId::CLEAR_READ_BOOK, ForgetOpenBook},
});

} // namespace
} // namespace Zandrel::Service
