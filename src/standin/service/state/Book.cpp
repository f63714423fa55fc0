/*
 * Turns a book record and a wanted language into the data that the client is sent. An Edition
 * settles its language and texts once, on construction, and its id, scripts, dates and base record
 * all follow from that choice. Check holds what the rest leans on: an English edition to fall back
 * to, and only known language codes. Dates are not stored but counted in days from a founding time
 * that the caller passes, so one catalogue serves any founding time.
 */
#include "standin/service/state/Book.h"

#include "engine/io/Files.h"
#include "standin/service/state/Clock.h"

namespace Zandrel::Service {
namespace {

// Language numbers have to stay below this, or SplitId could not get them back.
constexpr int EditionIdsForEachBook = 100;
constexpr int HighestBookId = 99'999;

// The codes are both the keys of a book's editions and the names of its script folders, so a new
// code here needs content to match.
const Dict<int, std::string> s_languageCodes{{English, "en"}, {3, "sp"}, {4, "fr"}, {5, "ge"},
                                             {6, "po"},       {8, "ru"}, {9, "id"}};

std::string Joined(const List<int>& numbers, std::string_view separator) {
    List<std::string> texts;
    for (int number : numbers) texts.push_back(Concat(number));
    return Strings::Join(texts, separator);
}

int DaysAfter(int time, int64_t days) {
    // The 64-bit `days` makes the product 64-bit too: 30000 days are 2,592,000,000 seconds, more
    // than an int holds. Negative days go back in time.
    return Numbers::Narrow(time + days * DaySeconds);
}

Shared<HideOptionConfigInfo> HiddenTasksOf(const Book& book) {
    const auto tasks = MakeShared<HideOptionConfigInfo>();
    tasks->rewardStr = book.hiddenReward;
    for (const HiddenOption& option : book.hiddenOptions)
        if (option.task != 0) tasks->task.push_back({option.task, option.hint});
    // Null when no option has a task, even if there is a reward. `Base` sets `hasHideOption` from
    // the options alone, so one option with task 0 gives true there and null here.
    return tasks->task.empty() ? nullptr : tasks;
}

void AddEditions(const Book& book, BookBase& base) {
    for (const auto& [language, code] : s_languageCodes) {
        // Skips before the first push: the four lists run in parallel, and one index must mean the
        // same edition in each.
        if (!book.editions.Contains(code)) continue;
        const Edition edition(book, language);
        base.olBookId.push_back(edition.Id());
        base.OpenLanguages.push_back(language);
        base.olChapterCount.push_back(edition.ChapterCount());
        base.olFinishState.push_back(edition.texts.finished);
    }
}

} // namespace

void Book::Check() const {
    if (id < 1 || id > HighestBookId) throw Error(Format("a book's id is from 1 to {}", HighestBookId));
    if (!editions.Contains("en")) throw Error("a book needs an English edition");
    for (const std::string& code : editions.Keys())
        if (!s_languageCodes.Values().Contains(code)) throw Error(Format("\"{}\" is no language", code));
}

// Members are set in the order the class declares them, so `language` has to stay declared before
// `texts`, which reads it. If 4 is wanted of a book with only "en" and "ge", both become the
// English ones.
Edition::Edition(const Book& book, int wanted)
    : book(book),
      language(book.editions.Contains(s_languageCodes.Get(wanted)) ? wanted : English),
      texts(book.editions[s_languageCodes[language]]) {}

// Book 12 is 12 in English and 1205 in language 5.
int Edition::Id() const {
    return language == English ? book.id : book.id * EditionIdsForEachBook + language;
}

// 1205 gives {12, 5}. A plain 12 gives {0, 12}, and no book has the id 0.
std::pair<int, int> Edition::SplitId(int editionId) {
    return {editionId / EditionIdsForEachBook, editionId % EditionIdsForEachBook};
}

std::string Edition::TeaserAfter(int chapter) const {
    // Chapters count from 1 and the list from 0, so index `chapter` is already the next one.
    if (!texts.chapters.HasIndex(chapter) || texts.chapters[chapter].teaser.empty()) return {};
    return Concat(texts.chapters[chapter].teaser, "|", texts.chapters[chapter].title);
}

std::optional<std::string> Edition::Script(int chapter) const {
    if (const std::optional<std::string>& standIn = texts.chapters[chapter - 1].script) return standIn;
    return Files::TryRead(Format("{}/scripts/{}/{}.txt", book.folder, s_languageCodes[language], chapter));
}

int Edition::OpenDate(int foundingTime) const {
    // 0 stands for a book without a date, and IsOut treats it as closed.
    return book.opensInDays ? DaysAfter(foundingTime, *book.opensInDays) : 0;
}

bool Edition::IsOut(int chapter, int foundingTime, int now) const {
    const int openDate = OpenDate(foundingTime);
    // HasChapter has to be asked before the list is indexed below.
    if (openDate == 0 || openDate > now || !HasChapter(chapter)) return false;
    const std::optional<int>& later = texts.chapters[chapter - 1].opensInDays;
    // Counted from the book's own opening: a book on day 5 with a chapter at 7 shows that chapter
    // from day 12 on, the first second included.
    return !later || DaysAfter(openDate, *later) <= now;
}

BookBase Edition::Base(int foundingTime) const {
    BookBase base;
    base.BookName = texts.title;
    base.BookSummary = texts.summary;
    base.BookResource = book.name;
    base.BookTime = book.minutes;
    base.Preface = texts.signature.empty() ? texts.preface : Concat(texts.preface, "|", texts.signature);
    base.OpenDate = OpenDate(foundingTime);
    base.Remind = book.newChapter;
    base.Language = language;
    base.BigBookId = book.id;
    base.slogan = texts.slogan;
    base.ScriptType = book.scriptType;
    base.BookTags = Joined(book.tags, "#");
    base.coverMusic = book.music;
    base.titlePos = book.titlePos;
    // Widened before the minus sign, so that negating it cannot overflow.
    base.CompleteDate = book.IsFinished() ? DaysAfter(foundingTime, -int64_t{book.completedDaysAgo}) : 0;
    base.RoleResType = book.roleResType;
    base.IsAdult = book.adult;
    base.buyoutPrice = Joined(book.buyoutPrices, ",");
    base.sourcePrice = Joined(book.sourcePrices, ",");
    base.costChoiceCount = Joined(book.paidChoiceCounts, ",");
    base.unlockTask = HiddenTasksOf(book);
    base.hasHideOption = !book.hiddenOptions.empty();
    AddEditions(book, base);
    return base;
}

} // namespace Zandrel::Service
