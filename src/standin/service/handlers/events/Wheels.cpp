// The lucky wheel (282, 283) and the reading wheel of a finished chapter (93). The service draws every cell by the
// rows' weights, unless a script has set the next ones in `events.wheelSlots`, pays the prize and logs it. The free
// spin of the lucky wheel is one a UTC day, kept in the player's record of the activity as `freeTime`.

#include "game/net/records/books/ChapterRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/playerdata/EventData.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service::Events {
namespace {

// Spin refuses when RunningOf finds no activity of this type, whereas the reading wheel then
// simply pays nothing.
constexpr int LuckyWheelType = 13;
constexpr int ReadingWheelType = 23;
// Numbers a request names in `type`. They are kept apart from the kinds below, which are the
// "type" column of "wheel_gift", and Spin maps one to the other.
enum ESpin { RCoinSpin = 1, DiamondSpin = 2, FreeSpin = 3 };
enum EKind { RCoinKind = 1, DiamondKind = 2, FreeKind = 3, ChapterKind = 4, LastChapterKind = 5 };
// One second less than a day, compared with <=: a record 86399 seconds old is still told, one of
// 86400 is not.
constexpr int RecordSeconds = 86399;
// Stands in a book's chapter list for any chapter.
constexpr int EveryChapter = -1;

// Text that is no number counts as 0, so a cell with a bad weight adds nothing to the draw.
int Int(const TableRow& row, std::string_view column) {
    return Numbers::ParseInt(row.Get(std::string(column))).value_or(0);
}

// The first row with the key decides. The fallback serves both a missing key and a value that is
// no number.
int WorldParam(const Call& call, std::string_view key, int fallback) {
    for (const TableRow& row : ReadTable(call.world.tablesFolder, "world_param"))
        if (row.Get("key") == key) return Numbers::ParseInt(row.Get("value")).value_or(fallback);
    return fallback;
}

/// One kind's cells in order; each is "prop,count".
List<TableRow> CellsOf(const Call& call, int kind) {
    // The rows' order matters: a cell's place in this list, counted from 1, is the slot told to
    // the client.
    return ReadTable(call.world.tablesFolder, "wheel_gift").Filter([&](const TableRow& row) {
        return Int(row, "type") == kind;
    });
}

/// The same request always lands on the same cell.
int Roll(const Call& call, int total) {
    // The user fills the upper half and the time the lower; the casts through uint32_t keep a
    // negative number from spreading into the other half. The log's length grows with each paid
    // spin, so two spins in one second get different seeds.
    uint64_t seed = (uint64_t(uint32_t(call.account.userId)) << 32) ^ uint32_t(call.now) ^
                    (uint64_t(call.account.events.wheelLog.Count()) * 0x9E3779B97F4A7C15ull);
    // These steps fold the high bits into the low ones, since a plain remainder of the raw seed
    // would follow the clock closely.
    seed ^= seed >> 33;
    seed *= 0xff51afd7ed558ccdull;
    seed ^= seed >> 33;
    // The total must be above zero; Draw returns earlier when it is not.
    return int(seed % uint64_t(total));
}

/// The cell from 1.
int Draw(Call& call, const List<TableRow>& cells) {
    // A reference, so that taking a slot here uses it up in the account.
    List<int>& steered = call.account.events.wheelSlots;
    if (!steered.empty()) {
        const int slot = steered[0];
        steered.RemoveAt(0);
        // A slot outside the cells is used up all the same and the weights decide: with 8 cells, a
        // steered 9 is dropped and the roll follows.
        if (slot >= 1 && slot <= cells.Count()) return slot;
    }
    int total = 0;
    // A negative weight counts as 0 here and in the walk below; both must agree, or the roll could
    // run past the last cell.
    for (const TableRow& cell : cells) total += std::max(0, Int(cell, "weight"));
    // Without any weight the first cell is drawn.
    if (total <= 0) return 1;
    int roll = Roll(call, total);
    // With weights 10, 0 and 30 the roll is 0 to 39: a 9 falls below zero at cell 1, while a 10
    // becomes 0, stays 0 at cell 2 and falls below zero at cell 3. A cell of weight 0 is thus
    // never hit.
    for (int i = 0; i < cells.Count(); ++i) {
        roll -= std::max(0, Int(cells[i], "weight"));
        if (roll < 0) return i + 1;
    }
    return cells.Count();
}

/// "prop,count" times `count`, for one entry.
std::string Times(const std::string& award, int count) {
    // "3,20" times 5 gives "3,100". The product is taken in 64 bits, so it cannot overflow before
    // it is narrowed.
    const List<std::string> parts = Strings::Split(award, ',');
    if (parts.Count() < 2) throw Error(Format("\"{}\" is no prize", award));
    const int each = Numbers::ParseInt(parts[1]).value_or(0);
    List<std::string> out = parts;
    out[1] = Concat(Numbers::Narrow(int64_t(each) * count));
    return Strings::Join(out, ",");
}

void Log(Call& call, const std::string& reward) {
    call.account.events.wheelLog.push_back({.reward = reward, .time = call.now});
}

/// The price of one spin, which the request must name as the client showed it.
int PriceOf(const Call& call, const WheelPrizesReqDef& request) {
    // Checks the count as well as the type. For diamonds the count is a rate that multiplies both
    // cost and prize in Spin: rate 3 at a price of 20 costs 60 and turns "3,20" into "3,60".
    switch (request.type) {
        case RCoinSpin:
            if (request.count != 1) throw Refusal("The R-coin wheel spins once at a time.");
            return WorldParam(call, "wheel_cost_rcoin", 10);
        case DiamondSpin:
            if (request.count < 1 || request.count > WorldParam(call, "wheel_rate_max", 5))
                throw Refusal("This rate is not offered.");
            return WorldParam(call, "wheel_cost_diamond", 20);
        case FreeSpin:
            if (request.count != 1) throw Refusal("The free spin spins once.");
            return 0;
        default: throw Refusal("There is no such wheel.");
    }
}

WheelPrizesResDef Spin(Call& call, const WheelPrizesReqDef& request) {
    const DataCustomActivity* activity = RunningOf(call, LuckyWheelType);
    if (!activity) throw Refusal("^text_activity_finish");
    const int price = PriceOf(call, request);
    // The request names the price of a single rate, not the total.
    if (request.price != price) throw Refusal("The price has changed. Please try again.");
    DataUserCustomActivity& record = RecordOf(call, activity->actiId);
    DataWheel own = ReadShare<DataWheel>(record.extendInfo);
    const int cost = request.count * price;
    if (request.type == FreeSpin) {
        // The subtraction gives the start of the current UTC day; a free spin at or after it is
        // today's.
        if (own.freeTime >= call.now - call.now % DaySeconds) throw Refusal("Today's free spin has been taken.");
        own.freeTime = call.now;
        // `own` is a separate value read from the record's text, so the new time lasts only if it
        // is written back.
        record.extendInfo = Json::Write(own);
    } else if (request.type == RCoinSpin) {
        Wallet::SpendRCoins(call, cost);
    } else {
        Wallet::SpendDiamonds(call, cost);
    }
    const int kind = request.type == FreeSpin ? FreeKind : request.type == RCoinSpin ? RCoinKind : DiamondKind;
    const List<TableRow> cells = CellsOf(call, kind);
    if (cells.empty()) throw Refusal("This wheel has no prizes.");
    const int slot = Draw(call, cells);
    // Of several awards parted by '|' only the first is paid. The reply carries it unmultiplied,
    // while the log keeps what Grant returned for the multiplied one.
    const std::string award = Strings::Split(cells[slot - 1].Get("award"), '|')[0];
    const std::string paid = Wallet::Grant(call, Times(award, request.count));
    Log(call, paid);
    return {.num = slot, .awardStr = award};
}

WheelGetRecordResDef TellRecords(Call& call, const WheelGetRecordReqDef& request) {
    if (request.page < 1 || request.count < 1) throw Refusal("There is no such page.");
    List<UserWheelRecord> recent = call.account.events.wheelLog.Filter(
        [&](const UserWheelRecord& record) { return call.now - record.time <= RecordSeconds; });
    // Log appends at the end, so reversing puts the newest first.
    std::reverse(recent.begin(), recent.end());
    List<UserWheelRecord> page;
    // Pages count from 1: page 3 of 10 starts at index 20. The 64 bits keep a huge page number
    // from overflowing, and a page past the end is empty.
    const int64_t first = int64_t(request.page - 1) * request.count;
    for (int64_t i = first; i < recent.Count() && i < first + request.count; ++i) page.push_back(recent[int(i)]);
    return {.recordList = page};
}

bool ListsNumber(std::string_view text, int number) {
    // A part that is no number equals nothing, not even 0.
    for (const std::string& part : Strings::Split(text, ','))
        if (Numbers::ParseInt(Strings::Trim(part)) == number) return true;
    return false;
}

const bool s_registeredWheels =
    Handler::Register({{HttpMsgId::WHEEL_PRIZES, Spin}, {HttpMsgId::WHEEL_GET_RECORD, TellRecords}});

} // namespace

void SpinReadingWheel(Call& call, int bookId, int chapterId, int lastChapter, OfficalComplateChapterRes& reply) {
    // Every condition that fails here returns quietly and leaves the reply without a prize;
    // nothing is refused.
    if (!RunningOf(call, ReadingWheelType) || !call.account.activityWheelList) return;
    const List<BookWheelData>& books = *call.account.activityWheelList;
    const int index = books.FindIndex([&](const BookWheelData& book) { return book.bookId == bookId; });
    if (index < 0) return;
    // The form is "chapters#kinds". With "-1#4,5" and a last chapter of 12, chapter 3 draws from
    // kind 4 and chapter 12 from kind 5.
    const List<std::string> parts = Strings::Split(books[index].params, '#');
    if (parts.Count() < 2) return;
    if (!ListsNumber(parts[0], chapterId) && !ListsNumber(parts[0], EveryChapter)) return;
    const int kind = ListsNumber(parts[1], LastChapterKind) && chapterId == lastChapter ? LastChapterKind : ChapterKind;
    const List<TableRow> cells = CellsOf(call, kind);
    if (cells.empty()) return;
    reply.prizesNum = Draw(call, cells);
    reply.prizesAwardStr = Wallet::Grant(call, Strings::Split(cells[reply.prizesNum - 1].Get("award"), '|')[0]);
    Log(call, *reply.prizesAwardStr);
}

} // namespace Zandrel::Service::Events
