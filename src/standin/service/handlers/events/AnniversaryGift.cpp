// The anniversary gift (280): a diamond pack, "payId,baseDiamond,leastExtra,mostExtra" in the activity's `param`.
// Action 1 tells the offer, kept in the player's record; action 2 draws its extra once. The pack's purchase (award
// type 11) pays the base and extra noted in its order when it was made, and marks its own run's pack bought, once.
// Scripts steer the extra with `events.giftExtra=[n]`.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"
#include "standin/service/handlers/shop/OrderNotes.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int GiftType = 11;
/// The order's notes of the pack's diamonds, under the names the client knows them by.
constexpr std::string_view BaseNote = "baseDiamond", ExtraNote = "extraDiamond";
enum EAction { Fetch = 1, Draw = 2 };

int Part(const DataCustomActivity& activity, int index) {
    const List<std::string> parts = Strings::Split(activity.param, ',');
    return parts.HasIndex(index) ? Numbers::ParseInt(parts[index]).value_or(0) : 0;
}

DataAnniversaryGiftRandom StateOf(Call& call, const DataCustomActivity& activity) {
    DataAnniversaryGiftRandom gift = ReadShare<DataAnniversaryGiftRandom>(RecordOf(call, activity.actiId).extendInfo);
    gift.payId = Part(activity, 0);
    gift.baseDiamond = Part(activity, 1);
    return gift;
}

void Keep(Call& call, const DataCustomActivity& activity, const DataAnniversaryGiftRandom& gift) {
    RecordOf(call, activity.actiId).extendInfo = Json::Write(gift);
}

int DrawExtra(Call& call, const DataCustomActivity& activity) {
    List<int>& steered = call.account.events.giftExtra;
    const int least = std::max(1, Part(activity, 2)), most = std::max(least, Part(activity, 3));
    if (!steered.empty()) {
        const int extra = std::clamp(steered[0], least, most);
        steered.RemoveAt(0);
        return extra;
    }
    const uint64_t seed = (uint64_t(uint32_t(call.account.userId)) * 0x9E3779B97F4A7C15ull) ^ uint32_t(call.now);
    return least + int((seed >> 17) % uint64_t(most - least + 1));
}

AnniversaryGiftRandomResDef Offer(Call& call, const AnniversaryGiftRandomReqDef& request) {
    const DataCustomActivity* activity = RunningOf(call, GiftType);
    if (!activity) throw Refusal("^text_activity_finish");
    if (request.action != Fetch && request.action != Draw) throw Refusal("There is no such action.");
    DataAnniversaryGiftRandom gift = StateOf(call, *activity);
    if (gift.giftGet == 1) throw Refusal("This gift has been bought already.");
    if (request.action == Draw && gift.extraDiamond == 0) gift.extraDiamond = DrawExtra(call, *activity);
    Keep(call, *activity, gift);
    return {.baseDiamond = gift.baseDiamond, .payId = gift.payId, .extraDiamond = gift.extraDiamond};
}

const bool s_registeredAnniversaryGift = Handler::Register({{HttpMsgId::ANNIVERSARY_GIFT_RANDOM, Offer}});

} // namespace

void TakeAnniversaryGiftOrder(Call& call, Json& extend) {
    const DataCustomActivity* activity = RunningOf(call, GiftType);
    if (!activity) throw Refusal("^text_activity_finish", NotForSale);
    const DataAnniversaryGiftRandom gift = StateOf(call, *activity);
    if (gift.giftGet == 1) throw Refusal("This gift has been bought already.", NotForSale);
    if (gift.extraDiamond == 0) throw Refusal("Spin for this gift's bonus first.", NotForSale);
    // The extra is drawn once a run: a receipt that comes after the next run has begun, whose own extra may differ or
    // not be drawn yet, pays what was drawn for this order.
    OrderNotes::Write(extend, RunNote, activity->actiId);
    OrderNotes::Write(extend, BaseNote, gift.baseDiamond);
    OrderNotes::Write(extend, ExtraNote, gift.extraDiamond);
}

bool PayAnniversaryGift(Call& call, Json& extend) {
    int run = OrderNotes::Number(extend, RunNote).value_or(0);
    int64_t diamonds =
        int64_t(OrderNotes::Number(extend, BaseNote).value_or(0)) + OrderNotes::Number(extend, ExtraNote).value_or(0);
    if (run == 0) {
        // Ordered before orders kept their notes: the run that a purchase paid now is for, once its extra is drawn. Its
        // pack is ordered only then, so an order paid before is of a run before it, whose diamonds are not known.
        const DataCustomActivity* activity = PaidOf(call, GiftType);
        if (!activity) return false;
        const DataAnniversaryGiftRandom gift = StateOf(call, *activity);
        if (gift.extraDiamond == 0) return false;
        run = activity->actiId;
        diamonds = int64_t(gift.baseDiamond) + gift.extraDiamond;
    }
    if (diamonds <= 0) return false;
    DataUserCustomActivity& record = RecordOf(call, run);
    DataAnniversaryGiftRandom gift = ReadShare<DataAnniversaryGiftRandom>(record.extendInfo);
    // The pack is sold once a run: the receipt that pays it first takes it, and an order of it that another order has
    // paid meanwhile pays nothing and stays open for the store to refund.
    if (gift.giftGet == 1) throw Refusal("This gift has been bought already.", ReceiptRefused);
    Wallet::Grant(call, Concat(Wallet::Diamond, ",", diamonds));
    gift.giftGet = 1;
    record.extendInfo = Json::Write(gift);
    return true;
}

} // namespace Zandrel::Service::Events
