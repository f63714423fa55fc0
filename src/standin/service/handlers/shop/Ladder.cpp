// The ladder of packages. Where a player stands on it, what each package pays and what its chest holds are the
// service's: the client only shows the awards that come back.

#include "standin/service/handlers/shop/Ladder.h"

#include <random>

#include "game/net/records/shop/GiftRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/OrderNotes.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service::Ladder {
namespace {

constexpr int MixFactor = 10000;
/// An order's notes of its package's rewards and of its chest when it was made, which a later release of the tables
/// may change, and of the package and the cycle of the ladder (by its start) that it was ordered in.
constexpr std::string_view BaseMark = "ladderBase", ChestMark = "ladderChest", PackageMark = "ladderPackage",
                           CycleMark = "ladderCycle";
constexpr int NotForSale = 103, ReceiptRefused = 125;
/// A chest's random part: the lowest amount, then how many steps of this size lie above it.
constexpr int ChestStep = 10;

using Row = Dict<std::string, std::string>;

int Int(const Row& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

struct Package {
    int id = 0;
    int group = 0;
    int topLink = 0;
    std::string rewards;
    int boxId = 0;
    int payItem = 0;
    int limitTime = 0;
};

/// The group's packages in ladder order: the one without a link first, then each that links to the one before.
List<Package> LadderOf(const Call& call, int group) {
    List<Package> all;
    for (const Row& row : ReadTable(call.world.tablesFolder, "gradient"))
        if (Int(row, "group") == group)
            all.push_back({Int(row, "id"), group, Int(row, "toplink"), row.Get("rewards"), Int(row, "boxid"),
                           Int(row, "payitem"), Int(row, "limittime")});
    List<Package> ladder;
    int last = 0;
    while (true) {
        const int next = all.FindIndex([&](const Package& package) { return package.topLink == last; });
        if (next < 0 || ladder.Any([&](const Package& taken) { return taken.id == all[next].id; })) break;
        ladder.push_back(all[next]);
        last = all[next].id;
    }
    return ladder;
}

int GroupOf(int mixId) {
    return mixId / MixFactor;
}

/// The package after the last one taken, if the player has a ladder and it is still open.
std::optional<Package> NextPackage(const Call& call) {
    const Account& account = call.account;
    if (account.gradientGiftNum == 0 || account.gradientGiftStartDate == 0) return std::nullopt;
    const List<Package> ladder = LadderOf(call, GroupOf(account.gradientGiftNum));
    if (ladder.empty()) return std::nullopt;
    if (call.now >= account.gradientGiftStartDate + ladder.front().limitTime * HourSeconds) return std::nullopt;
    const int current = account.gradientGiftNum % MixFactor;
    const int taken = ladder.FindIndex([&](const Package& package) { return package.id == current; });
    if (taken + 1 >= ladder.Count()) return std::nullopt;
    return ladder[taken + 1];
}

/// Diamonds of a paid package grow with the player's reward index, as the client shows them.
std::string ScaledRewards(const Call& call, const Package& package) {
    if (package.payItem == 0) return package.rewards;
    return ShopCatalogue::Of(call.world).ScaleDiamonds(call.account, package.rewards, package.payItem);
}

/// The row of the box table that makes the package's chest: its random prop, the range it is drawn from, and its
/// fixed part. None for a package without a chest.
std::optional<Row> ChestRow(const Call& call, int boxId) {
    if (boxId == 0) return std::nullopt;
    for (const Row& row : ReadTable(call.world.tablesFolder, "gradient_box"))
        if (Int(row, "boxid") == boxId) return row;
    return std::nullopt;
}

/// What a chest holds this time: its random prop, drawn in steps, then its fixed part.
std::string DrawChest(const Row& row) {
    const List<std::string> range = Strings::Split(row.Get("randomnum"), ',');
    const int lowest = range.Count() >= 1 ? Numbers::ParseInt(range[0]).value_or(0) : 0;
    const int steps = range.Count() >= 2 ? std::max(0, Numbers::ParseInt(range[1]).value_or(0)) : 0;
    static thread_local std::mt19937 random{std::random_device{}()};
    const int amount = lowest + std::uniform_int_distribution<int>(0, steps)(random) * ChestStep;
    std::string chest = amount > 0 ? Concat(Int(row, "randomitem"), ",", amount) : "";
    const std::string fixed = row.Get("item");
    if (!fixed.empty() && fixed != "0") chest += (chest.empty() ? "" : "|") + fixed;
    return chest;
}

std::string DrawChest(const Call& call, int boxId) {
    const std::optional<Row> row = ChestRow(call, boxId);
    return row ? DrawChest(*row) : "";
}

/// The order's note of the package's chest as the box table made it when the order was made: its columns, as a JSON
/// object in text, or empty for a package without a chest.
std::string ChestNote(const Call& call, int boxId) {
    const std::optional<Row> row = ChestRow(call, boxId);
    if (!row) return "";
    Json note = Json::Object();
    for (const char* column : {"randomitem", "randomnum", "item"}) note.AsObject().Set(column, row->Get(column));
    return note.Dump();
}

/// The chest that the order noted, drawn now; the box table's as it stands for an order made before chests were noted.
std::string DrawOrderedChest(const Call& call, const Package& package, const Json& extend) {
    if (!extend.IsObject() || !extend.Contains(ChestMark)) return DrawChest(call, package.boxId);
    const std::string noted = extend[ChestMark].AsString();
    if (noted.empty()) return "";
    Row row;
    try {
        const Json columns = Json::Parse(noted);
        for (const auto& [column, value] : columns.AsObject()) row.Set(column, value.AsString());
    } catch (const JsonError&) {
        return DrawChest(call, package.boxId);
    }
    return DrawChest(row);
}

/// Pays a package once, its rewards as `base` says and its chest as drawn, and makes it the last one taken.
std::pair<std::string, std::string> Pay(Call& call, const Package& package, const std::string& base,
                                        const std::string& chest) {
    if (!base.empty() && base != "0") Wallet::Grant(call, base);
    if (!chest.empty()) Wallet::Grant(call, chest);
    // A package paid after its ladder was renewed or closed still pays, but leaves the ladder where it stands.
    const std::optional<Package> next = NextPackage(call);
    Account& account = call.account;
    if (next && next->group == package.group && next->id == package.id)
        account.gradientGiftNum = package.group * MixFactor + package.id;
    account.gradientBuyDate = call.now;
    return {base, chest};
}

/// A package is sold once in a cycle of its ladder: one that the ladder has moved past since, in the cycle it was
/// ordered in, or that another order of that cycle has paid, has been taken.
bool IsTaken(Call& call, const List<Package>& ladder, int index, const Json& extend) {
    const std::optional<std::string> package = OrderNotes::Text(extend, PackageMark),
                                     cycle = OrderNotes::Text(extend, CycleMark);
    const Account& account = call.account;
    const int current = account.gradientGiftNum % MixFactor;
    const bool passed = GroupOf(account.gradientGiftNum) == ladder[index].group &&
                        ladder.FindIndex([&](const Package& taken) { return taken.id == current; }) >= index;
    // An order from before the package and its cycle were noted knows only its package: the ladder standing on it or
    // past it has taken it.
    if (!package || !cycle) return passed;
    if (*cycle == Concat(account.gradientGiftStartDate) && passed) return true;
    return OrderNotes::PaidWith(call, PackageMark, *package, CycleMark, *cycle) > 0;
}

/// A cycle that has run out starts again from now, at the foot of the same ladder.
GetGradientGiftInfoResDef Info(Call& call, const GetGradientGiftInfoReqDef&) {
    Account& account = call.account;
    const bool ended = account.gradientGiftNum != 0 && account.gradientGiftCycleDays > 0 &&
                       call.now >= account.gradientGiftStartDate + account.gradientGiftCycleDays * DaySeconds;
    if (ended) {
        account.gradientGiftNum = GroupOf(account.gradientGiftNum) * MixFactor;
        account.gradientGiftStartDate = call.now;
    }
    return {.num = account.gradientGiftNum,
            .buyDate = account.gradientBuyDate,
            .startDate = account.gradientGiftStartDate,
            .cycleDays = account.gradientGiftCycleDays};
}

GetGradientGiftAwardResDef Claim(Call& call, const GetGradientGiftAwardReqDef& request) {
    const std::optional<Package> next = NextPackage(call);
    if (!next) throw Refusal("There is no package of the ladder to take.", NotForSale);
    if (request.giftNum != next->group * MixFactor + next->id)
        throw Refusal("Only the next package of the ladder can be taken.", NotForSale);
    if (next->payItem != 0) throw Refusal("This package is bought, not claimed.", NotForSale);
    const auto [base, chest] = Pay(call, *next, ScaledRewards(call, *next), DrawChest(call, next->boxId));
    return {.baseAward = base, .boxAward = chest};
}

const bool s_registeredLadder = Handler::Register({
    {HttpMsgId::HANDLE_GET_GRADIENT_GIFT_INFO, Info},
    {HttpMsgId::HANDLE_GET_GRADIENT_GIFT_AWARD, Claim},
});

} // namespace

bool IsLadderTopUp(const Call& call, int payId) {
    const std::optional<PriceRow> row = ShopCatalogue::Of(call.world).Find(payId);
    return row && !row->isGift && row->awardType == AwardType;
}

void DropNotes(Json& extend) {
    for (const std::string_view mark : {BaseMark, ChestMark, PackageMark, CycleMark})
        extend.AsObject().Remove(std::string(mark));
}

void TakeOrder(const Call& call, int payId, Json& extend) {
    const std::optional<Package> next = NextPackage(call);
    if (!next || next->payItem != payId)
        throw Refusal("This package of the ladder is not yours to buy now.", NotForSale);
    extend.AsObject().Set("num", Concat(next->group * MixFactor + next->id));
    extend.AsObject().Set(std::string(PackageMark), Concat(next->group * MixFactor + next->id));
    extend.AsObject().Set(std::string(CycleMark), Concat(call.account.gradientGiftStartDate));
    extend.AsObject().Set(std::string(BaseMark), ScaledRewards(call, *next));
    extend.AsObject().Set(std::string(ChestMark), ChestNote(call, next->boxId));
}

bool Grant(Call& call, Json& extend) {
    const int mixId = Numbers::ParseInt(extend["num"].AsString()).value_or(0);
    const List<Package> ladder = LadderOf(call, GroupOf(mixId));
    const int index = ladder.FindIndex([&](const Package& package) { return package.id == mixId % MixFactor; });
    if (index < 0) return false;
    // Another order has taken the package: this one is refused and stays open, for the store to refund.
    if (IsTaken(call, ladder, index, extend))
        throw Refusal("This package of the ladder has been bought by another order.", ReceiptRefused);
    const bool noted = extend.IsObject() && extend.Contains(BaseMark);
    const auto [base, chest] =
        Pay(call, ladder[index], noted ? extend[BaseMark].AsString() : ScaledRewards(call, ladder[index]),
            DrawOrderedChest(call, ladder[index], extend));
    // The client takes this as its place on the ladder.
    extend.AsObject().Set("num", Concat(call.account.gradientGiftNum));
    extend.AsObject().Set("baseAward", base);
    extend.AsObject().Set("boxAward", chest);
    return true;
}

} // namespace Zandrel::Service::Ladder
