#include "standin/service/handlers/shop/gifts/GiftTriggers.h"

#include "game/net/records/shop/GiftRecords.h"

namespace Zandrel::Service::GiftTriggers {
namespace {

constexpr int NewGiftModel = 2;
constexpr int Entries = 7, OptionEntry = 6;
constexpr int LongestOption = 64;
constexpr int NotForSale = 103, ReceiptRefused = 125;
/// The base text's rows of package ids: the limit gift's, the ice-break gift's, the newer ladder's and the refills.
enum EBaseRow { LimitIds = 0, IceBreakIds = 2, NewerIds = 4, ReplenishIds = 5 };

/// The client's entries 1 to 6 as the service keeps them: numbers, then the option's sign.
List<std::string> ClientEntries(const std::string& text) {
    std::optional<Json> parsed = Json::TryParse(text);
    if (!parsed || !parsed->IsArray() || parsed->AsArray().Count() > Entries)
        throw Refusal("The gift state is not a list of at most seven texts.");
    const Json::Elements& given = parsed->AsArray();
    List<std::string> entries(Entries - 1, "0");
    entries.back() = "";
    for (int i = 1; i < given.Count(); ++i) {
        if (!given[i].IsString()) throw Refusal("The gift state holds something other than text.");
        const std::string& entry = given[i].AsString();
        if (i == OptionEntry) {
            if (entry.size() > LongestOption) throw Refusal("The option's sign is too long.");
        } else if (!Numbers::ParseInt(entry)) {
            throw Refusal("The gift state's counts and times must be whole numbers.");
        }
        entries[i - 1] = entry;
    }
    return entries;
}

std::string Compose(const Call& call, const List<std::string>& entries) {
    Json text = Json::Array({call.world.config.giftBase});
    for (const std::string& entry : entries) text.Add(entry);
    return text.Dump();
}

UpdateLimitGiftResDef SaveGiftState(Call& call, const UpdateLimitGiftReqDef& request) {
    Account& account = call.account;
    // The older model asks with an empty text, and is told its single gift.
    if (!request.limitGift.empty()) {
        if (account.limitGiftModel != NewGiftModel) throw Refusal("These gift offers are not on for you.");
        account.limitGift = Compose(call, ClientEntries(request.limitGift));
    }
    return {.limitGiftId = account.limitGiftId,
            .limitGiftEndTime = account.limitGiftEndTime,
            .limitGiftCount = account.limitGiftCount,
            .repurGiftId = account.repurGiftId,
            .repurGiftEndTime = account.repurGiftEndTime,
            .repurGiftRandom = account.repurGiftRandom};
}

List<int> BaseIds(const Call& call, EBaseRow row) {
    const List<std::string> rows = Strings::Split(call.world.config.giftBase, '|');
    List<int> ids;
    if (!rows.HasIndex(row)) return ids;
    for (const std::string& piece : Strings::SplitNonEmpty(rows[row], ','))
        if (const std::optional<int> id = Numbers::ParseInt(Strings::Trim(piece))) ids.push_back(*id);
    return ids;
}

bool IsBought(const Account& account, int giftId) {
    return account.infullJson.Get(Concat(giftId)) > 0;
}

/// A package of the limit, ice-break, newer or refill gifts.
bool IsTargeted(const Call& call, const PriceRow& row) {
    return row.isGift && List<EBaseRow>{LimitIds, IceBreakIds, NewerIds, ReplenishIds}.Any(
                             [&](EBaseRow ids) { return BaseIds(call, ids).Contains(row.id); });
}

/// Each package is bought once; the ice-break gift is over once either of its stages is.
bool IsSoldOut(const Call& call, const PriceRow& row) {
    const List<int> iceBreak = BaseIds(call, IceBreakIds);
    return iceBreak.Contains(row.id) ? iceBreak.Any([&](int id) { return IsBought(call.account, id); })
                                     : IsBought(call.account, row.id);
}

const bool s_registeredGiftTriggers = Handler::Register({
    {HttpMsgId::UPDATE_LIMIT_GIFT, SaveGiftState},
});

} // namespace

std::string Describe(const Call& call) {
    const Account& account = call.account;
    if (account.limitGiftModel != NewGiftModel) return account.limitGift;
    try {
        return Compose(call, ClientEntries(account.limitGift.empty() ? "[]" : account.limitGift));
    } catch (const Refusal&) {
        // A text set by hand that the rules refuse starts again.
        return Compose(call, ClientEntries("[]"));
    }
}

void CheckOrder(const Call& call, const PriceRow& row) {
    if (!IsTargeted(call, row)) return;
    // The older model offers one gift of its own instead.
    if (call.account.limitGiftModel != NewGiftModel && row.id != call.account.limitGiftId)
        throw Refusal("These gift offers are not on for you.", NotForSale);
    if (IsSoldOut(call, row)) throw Refusal("You have bought this offer already.", NotForSale);
}

void CheckPaid(const Call& call, const PriceRow& row) {
    if (IsTargeted(call, row) && IsSoldOut(call, row))
        throw Refusal("This offer is sold once, and another order has paid for it.", ReceiptRefused);
}

} // namespace Zandrel::Service::GiftTriggers
