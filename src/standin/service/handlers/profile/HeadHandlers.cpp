/*
 * Sells head frames and head sculptures and sets the ones a player wears. Both sorts share the
 * same two helpers and differ only in their price table and the account field they set. Buying
 * does not put an item on; that takes a separate request, which checks for a free price or
 * ownership again.
 */
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/profile/ProfileViews.h"

namespace Zandrel::Service {
namespace {

// The table's price of an item that everybody has: it can be worn without buying and is never
// sold.
constexpr std::string_view Free = "-1";

/// Charges the table's price, which the request must name as it stands, and credits the item without expiry.
void Sell(Call& call, int id, const std::string* price, const std::string& named) {
    // The pointer is null when the price table has no such id.
    if (!price) throw Refusal("There is no such item.");
    if (*price == Free || ProfileViews::Holds(call.account, id, call.now)) throw Refusal("You own this already.");
    const List<std::string> parts = Strings::Split(*price, ',');
    const int currency = Numbers::ParseInt(parts.front()).value_or(0);
    // A price reads "currency,count". One without a second part, or with a count below 1, gives 0
    // or less and marks an item that cannot be bought.
    const int count = parts.HasIndex(1) ? Numbers::ParseInt(parts[1]).value_or(0) : 0;
    if (count < 1) throw Refusal("This cannot be bought; it is given.");
    // Compared as text, so the client must send the table's price exactly as written.
    if (named != *price) throw Refusal("The price has changed. Please try again.");
    if (currency == Wallet::Diamond) {
        Wallet::SpendDiamonds(call, count);
    } else if (currency == Wallet::RCoin) {
        Wallet::SpendRCoins(call, count);
    } else {
        throw Refusal("This cannot be bought.");
    }
    // The item is credited last, so a charge that throws leaves the player without it.
    Wallet::Grant(call, Format("{},1", id));
}

bool IsFreeOrHeld(Call& call, int id, const std::string* price) {
    // An id outside the price table is turned down even if the player holds it.
    return price && (*price == Free || ProfileViews::Holds(call.account, id, call.now));
}

HeadFrameBuyResDef BuyFrame(Call& call, const HeadFrameBuyReqDef& request) {
    Sell(call, request.frameNum, ProfileRules::Of(call.world).framePrices.Find(request.frameNum), request.cost);
    return {};
}

HeadFrameChangeResDef SetFrame(Call& call, const HeadFrameChangeReqDef& request) {
    const std::string* price = ProfileRules::Of(call.world).framePrices.Find(request.frameNum);
    // Frame 0 passes without a check and takes the frame off.
    if (request.frameNum != 0 && !IsFreeOrHeld(call, request.frameNum, price))
        throw Refusal("You don't own this frame.");
    call.account.picFrame = request.frameNum;
    return {};
}

BuyHeadSculptureRes BuySculpture(Call& call, const BuyHeadSculptureReq& request) {
    Sell(call, request.headNum, ProfileRules::Of(call.world).sculpturePrices.Find(request.headNum), request.cost);
    return {};
}

SetHeadSculptureRes SetSculpture(Call& call, const SetHeadSculptureReq& request) {
    const std::string* price = ProfileRules::Of(call.world).sculpturePrices.Find(request.headNum);
    if (request.headNum != 0 && !IsFreeOrHeld(call, request.headNum, price)) throw Refusal("You don't own this head.");
    call.account.headIcon = request.headNum;
    return {};
}

const bool s_registeredHeadHandlers = Handler::Register({
    {HttpMsgId::PICTURE_FRAME_BUY, BuyFrame},
    {HttpMsgId::PICTURE_FRAME_SET, SetFrame},
    {HttpMsgId::BUY_HEAD_SCULPTURE, BuySculpture},
    {HttpMsgId::SET_HEAD_SCULPTURE, SetSculpture},
});

} // namespace
} // namespace Zandrel::Service
