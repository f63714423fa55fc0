#pragma once

// The packed files, other than books, that the service runs on.

#include "engine/io/Files.h"
#include "game/net/records/account/NoticeRecords.h"

namespace Zandrel::Service {

/// config.json; docs/service.md describes it.
struct Config {
    std::string chapterAward, bookAward, bindAward, freeGiftAward, chapterEndAdAward, doubledAdAward;
    Shared<Notice> maintain;
    List<Notice> gameList, popupList;
    List<List<std::string>> loadingList;
    int completeRewardModel = 0;
    bool refusePushLogin = false;
    List<std::string> newAccount;
    Dict<std::string, List<std::string>> seeds;
    Dict<std::string, std::string> boundIdentities;
    std::string bigVideoAward;   ///< what the big video pays while its offer lasts
    int choiceBpExp = 0;         ///< battle-pass experience of a story choice, within the week's cap
    std::string giftBase;        ///< the base text of the gift offers: their ids and hours
    std::string inviteCodeAward; ///< what a new player gets for a friend's invite code
    int deletionGraceDays = 15;  ///< how long an account asked to be deleted waits before it goes
    FIELDS(Config, chapterAward, bookAward, bindAward, freeGiftAward, chapterEndAdAward, doubledAdAward, maintain,
           gameList, popupList, loadingList, completeRewardModel, refusePushLogin, newAccount, seeds, boundIdentities,
           bigVideoAward, choiceBpExp, giftBase, inviteCodeAward, deletionGraceDays)
};

/// lobby.json; content/README.md describes it.
struct Lobby {
    using Ids = std::optional<List<int>>;

    int v = 292;
    Ids topBanner, trending, recommendedForYou, allTimePopular, youMayAlsoLike;
    Dict<std::string, List<int>> custom;
    List<int> freeBooks;
    Ids tags;
    List<int> hotTags;
    int loadingCover = 0;
    int newUserBook = 0;
    Ids newUserChoices;
    List<int> leftOut; ///< books that a layout names without describing them, so the client has to ask
    FIELDS(Lobby, v, topBanner, trending, recommendedForYou, allTimePopular, youMayAlsoLike, custom, freeBooks, tags,
           hotTags, loadingCover, newUserBook, newUserChoices, leftOut)
};

/// versions.json, as the packer writes it.
struct Versions {
    std::string res_ver, lobby_ver, wardrobe_ver, updateUrl;
    FIELDS(Versions, res_ver, lobby_ver, wardrobe_ver, updateUrl)
};

/// A row of one of the client's tables, by lower-case column name.
using Row = Dict<std::string, std::string>;
using TableRow = Row;
/// The rows of "folder/name.txt", a packed table; a missing table has none.
List<Row> ReadTable(const std::string& folder, std::string_view name);
/// The rows of a table file of tab-separated cells under a line of column names; a missing file has none.
List<Row> ReadTableFile(const std::string& path);

/// What the client's tables say about the rules that both sides apply.

struct Rules {
    static Rules FromTables(const std::string& folder);

    /// The number of the day, in the time zone of the country.
    int DayOf(int time, const std::string& country) const;
    bool IsTicketFreeDay(int time) const;

    int ticketHours = 2;
    int mostRecoveredTickets = 2;
    int videoTicketsEachDay = 0;
    int discountsOfAPass = 0;
    int passDiscountPercent = 100; ///< what a choice costs while a discount of the choice day pass lasts
    List<int> ticketFreeDays;      ///< Monday is 1; none means every day
    Dict<std::string, int> zoneHours;
    List<Dict<std::string, std::string>> limitTimeTasks; ///< rows of limit_time_task, cells by lower-case column
    FIELDS(Rules, ticketHours, mostRecoveredTickets, videoTicketsEachDay, discountsOfAPass, passDiscountPercent,
           ticketFreeDays, zoneHours, limitTimeTasks)
};

/// Reads a JSON file. What it throws, and what `check` does, names the file.
template <class Record>
Record ReadRecord(const std::string& file, void (Record::*check)() const = nullptr) {
    const std::string text = Files::Read(file);
    try {
        Record record = Json::Read<Record>(text);
        if (check) (record.*check)();
        return record;
    } catch (const Error& error) {
        throw Error(Format("{}: {}", file, error.what()));
    }
}

} // namespace Zandrel::Service
