#pragma once

// The records of book.json, which content/README.md describes.

#include "game/net/records/books/BookRecords.h"
#include "game/net/records/books/ChoiceRecords.h"

namespace Zandrel::Service {

constexpr int English = 2;

struct Chapter {
    std::string title;
    std::string teaser;
    std::optional<std::string> script; ///< stands in for the chapter's file
    std::optional<int> opensInDays;    ///< after the book's own day; only testers read it before
    FIELDS(Chapter, title, teaser, script, opensInDays)
};

struct EditionTexts {
    std::string title;
    std::string summary;
    std::string slogan;
    std::string preface;
    std::string signature;
    bool finished = false;
    List<Chapter> chapters;
    FIELDS(EditionTexts, title, summary, slogan, preface, signature, finished, chapters)
};

struct HiddenOption {
    int task = 0;
    int chapter = 0;
    std::string option;
    int hint = 1;
    std::string award;
    FIELDS(HiddenOption, task, chapter, option, hint, award)
};

struct Book {
    int id = 0;
    std::string name;   ///< the global name; by default that of its folder
    std::string folder; ///< where its scripts lie
    List<int> tags;
    std::optional<int> opensInDays = -30;
    int completedDaysAgo = 20;
    List<int> updateDays;
    bool newChapter = false, adult = false, favouriteMark = false, unlisted = false;
    bool testers = false; ///< told of only to accounts that the service marks as testers, and in no lobby list
    int readers = 0, monthReaders = 0, likes = 0, comments = 0;
    int minutes = 0;
    std::string music;
    int titlePos = 0, roleResType = 0, scriptType = 0, rolePosModel = 0;
    std::optional<std::string> chapterAward, bookAward;
    List<int> buyoutPrices, sourcePrices, paidChoiceCounts;
    int highPrice = 0, lowPrice = 0;
    std::optional<PCPriceControl> pcPrice;
    bool allowVideoChoice = false;
    List<HiddenOption> hiddenOptions;
    std::string hiddenReward;
    Dict<std::string, std::string> optionItems; ///< the pay item that comes with an option, by "chapter:sign"
    Dict<std::string, int> piecePrices;         ///< the fitting room's pieces by pay item, from config/pay_item.tsv
    Dict<std::string, EditionTexts> editions;   ///< by language code
    FIELDS(Book, id, name, folder, tags, opensInDays, completedDaysAgo, updateDays, newChapter, adult, favouriteMark,
           unlisted, testers, readers, monthReaders, likes, comments, minutes, music, titlePos, roleResType, scriptType,
           rolePosModel, chapterAward, bookAward, buyoutPrices, sourcePrices, paidChoiceCounts, highPrice, lowPrice,
           pcPrice, allowVideoChoice, hiddenOptions, hiddenReward, optionItems, piecePrices, editions)

    /// Throws when it is not fit for the catalogue.
    void Check() const;
    bool IsFinished() const { return editions["en"].finished; }
};

/// A book in one language. It points into the catalogue, so it is not kept beyond a request.
class Edition {
public:
    /// The English one when the book lacks the language.
    Edition(const Book& book, int language);

    const Book& book;
    const int language;
    const EditionTexts& texts;

    int Id() const;
    int ChapterCount() const { return texts.chapters.Count(); }
    bool HasChapter(int chapter) const { return chapter >= 1 && chapter <= ChapterCount(); }
    /// "description|title" of the chapter that follows; empty after the last.
    std::string TeaserAfter(int chapter) const;
    /// Nothing when the chapter's file is missing.
    std::optional<std::string> Script(int chapter) const;
    /// Its days are counted from `foundingTime`, as are those of `Base`.
    int OpenDate(int foundingTime) const;
    /// Whether a player who is no tester may read the chapter then.
    bool IsOut(int chapter, int foundingTime, int now) const;
    BookBase Base(int foundingTime) const;

    /// Splits an edition's id into that of its big book and its language, if it is not an English one.
    static std::pair<int, int> SplitId(int editionId);
};

} // namespace Zandrel::Service
