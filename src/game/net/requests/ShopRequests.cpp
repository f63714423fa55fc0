/*
 * Builds the requests for orders, store receipts, exchanges, props, gifts and passes. Receipts are
 * submitted under an order number, and SendCheckInfullReq asks about an order by that number as
 * well. Prices, counts and ids go out exactly as the caller passes them, so they must be right
 * before the call. Nothing is granted or deducted in these methods; they only send, and the
 * outcome belongs to the reply's handler.
 */
#include "game/net/records/account/DataPhone.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/requests/Sending.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

// Both device fields are read from Phone() at the moment of the call: imei takes the phone's uuid
// and idfv its idfv. The phone data must therefore be filled in before an order is created. An
// absent extendParame stays nullopt in the record and is not turned into an empty dictionary.
SentRequest HttpMsgReq::SendCreateQornOrderReq(int id, const std::string& scene,
                                               const std::optional<Dict<std::string, std::string>>& extendParame,
                                               int infullType, int propId, int expireTime) {
    return SendLocked(HANDLE_CREATE_ORDER, CreateQornOrderReqDef{.IAPID = id,
                                                                 .InfullType = infullType,
                                                                 .imei = Phone().uuid,
                                                                 .infullScene = scene,
                                                                 .propId = propId,
                                                                 .expireTime = expireTime,
                                                                 .extendParame = extendParame,
                                                                 .idfv = Phone().idfv});
}

// The order number comes before the receipt here but third in SendSubmitGPReceiptReq. All of these
// are plain strings, so arguments in the wrong order still compile.
SentRequest HttpMsgReq::SendSubmitAppleReceipt(const std::string& order, const std::string& receipt, bool isSub,
                                               bool conSub, int subId) {
    return SendUnlocked(HANDLE_IOS_SUBMIT_RECEIPT, SubmitAppleReceiptReqDef{.centerOrderNo = order,
                                                                            .iosData = receipt,
                                                                            .isSubscription = isSub,
                                                                            .continueSubscription = conSub,
                                                                            .subscriptionIapid = subId,
                                                                            .idfv = Phone().idfv});
}

// Only propId and expireTime are taken from the prop, and together they say which holding is used.
// The amount comes from useCount: with propId 7 and useCount 3 the record carries propId 7 and
// propNum 3, whatever number the prop itself holds.
SentRequest HttpMsgReq::SendUsePropReq(const DataProp& prop, int useCount, int bigBookId) {
    return SendLocked(
        USE_PROP,
        UsePropReqDef{
            .propId = prop.propId, .expireTime = prop.expireTime, .propNum = useCount, .bigBookId = bigBookId});
}

// Locked, unlike the Apple submission, so a second receipt sent while one is pending is refused
// and its SentRequest tests false. A caller with several receipts has to send them one after
// another.
SentRequest HttpMsgReq::SendSubmitGPReceiptReq(const std::string& receipt, const std::string& signature,
                                               const std::string& order, bool isSub, bool conSub, int iapId,
                                               bool isReOrder) {
    // isReOrder is passed as the extra and not as a record field, so the service does not receive
    // it. The reply's handler reads it back by casting the std::any to bool; a false is still a
    // stored value, not an empty std::any.
    return SendLocked(HANDLE_SUBMIT_GP_RECEIPT,
                      SubmitGPReceiptReqDef{.CenterOrderNo = order,
                                            .ReceiptData = receipt,
                                            .SignatureData = signature,
                                            .isSubscription = isSub,
                                            .continueSubscription = conSub,
                                            .subscriptionIapid = iapId},
                      isReOrder);
}

SentRequest HttpMsgReq::SendCheckInfullReq(const std::string& order) {
    return SendUnlocked(HANDLE_CHECK_INFULL, CheckInfullReqDef{.centerOrderNo = order});
}

// Carries receipt data alone, with no order number, so the reply cannot be matched to an order
// through this record.
SentRequest HttpMsgReq::SendRecoverSubscription(const std::string& receiptData) {
    return SendUnlocked(APPLE_RECOVER_SUBSCRIPTION, RecoverSubscriptionReqDef{.receiptData = receiptData});
}

SentRequest HttpMsgReq::SendRmoneyShopExchangeReq(int itemId, int exchangeCount, int price) {
    return SendLocked(HANDLE_RMONEY_SHOP_EXCHANGE,
                      RmoneyShopExchangeReqDef{.itemId = itemId, .exchangeCount = exchangeCount, .price = price});
}

// The coin number becomes exchangeCount and the diamond number becomes price:
// SendDiamondExchange(5, 50) sends exchangeCount 5 and price 50.
SentRequest HttpMsgReq::SendDiamondExchange(int _rCoinNum, int _diamondNum) {
    return SendLocked(HANDLE_DIAMOND_EXCHANGE, DiamondExchangeReq{.exchangeCount = _rCoinNum, .price = _diamondNum});
}

// A bare ReqHeadDef is enough because the message has no fields of its own; the message id alone
// says what is asked. The exclusive gift refresh and the life gift query work the same way.
SentRequest HttpMsgReq::SendDiamondSyncReq() {
    return SendLocked(HANDLE_DIAMOND_SYNC, ReqHeadDef{});
}

SentRequest HttpMsgReq::SendGetDiamondCardReward() {
    return SendLocked(DIAMOND_CARD_REWARD, GetDiamondCardReq{});
}

SentRequest HttpMsgReq::SendMonthCardGetAwardReq() {
    return SendLocked(HANDLE_MONTH_CARD_GET_AWARD, MonthCardGetAwardReqDef{});
}

SentRequest HttpMsgReq::SendGetFreeVipReq() {
    return SendLocked(GET_FREE_VIP, GetFreeVipReqDef{});
}

SentRequest HttpMsgReq::SendGetFreeGiftAwardReq(int giftId) {
    return SendLocked(GET_GIFT_FREE_AWARD, GetFreeGiftAwardReqDef{.giftId = giftId});
}

// The callback is kept for the reply's handler as an Action<>, so it is given neither the phase
// nor the gift text; a caller that needs them must capture them.
SentRequest HttpMsgReq::SendUpdateLimitGiftReq(int phase, const std::string& limitGift, Action<> callback) {
    return SendLocked(UPDATE_LIMIT_GIFT, UpdateLimitGiftReqDef{.phase = phase, .limitGift = limitGift},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendUpdateGeneralGift() {
    return SendLocked(UPDATE_GENERAL_GIFT, UpdateGeneralGiftReq{});
}

SentRequest HttpMsgReq::SendOneTimeGift(int operateType) {
    return SendLocked(ONE_TIME_OPERATE, OneTimeGiftReqDef{.operateType = operateType});
}

SentRequest HttpMsgReq::SetUserBreakIceInfo(int id, int payId) {
    return SendLocked(SET_USER_BREAKICE_INFO, SetUserBreakIceReq{.breakIceId = id, .payId = payId});
}

SentRequest HttpMsgReq::SendNewUserGetDayPassReq(int first) {
    return SendLocked(NEW_USER_GET_DAYPASS, NewUserGetDayPassReqDef{.firstReturnLobby = first});
}

// The book id goes into bigBookId here but into dayPassBookId in SendCreateDirectionalDayPass,
// which uses another message id and takes no callback.
SentRequest HttpMsgReq::SendDayPassChoice(int bigBookid, Action<> action) {
    return SendLocked(FREE_DAYPASS_LIST_CHOICE, NewUserGetDayPassChoiceReqDef{.bigBookId = bigBookid},
                      std::move(action));
}

SentRequest HttpMsgReq::SendCreateDirectionalDayPass(int bigBookId) {
    return SendLocked(CREATE_DAY_PASS_GIFT, CreateDirectDayPassReq{.dayPassBookId = bigBookId});
}

SentRequest HttpMsgReq::SendBuyOutWholeBook(int bookId, int price) {
    return SendLocked(ACTIVITY_BUYOUT_PAY, BuyOutWholeBookReq{.bookId = bookId, .price = price});
}

SentRequest HttpMsgReq::SendGetGradientGiftInfoReq() {
    return SendLocked(HANDLE_GET_GRADIENT_GIFT_INFO, GetGradientGiftInfoReqDef{});
}

// Has its own message id, apart from the info request, so a pending info request does not by
// itself cause the award request to be refused.
SentRequest HttpMsgReq::SendGetGradientGiftAwardReq(int giftNum) {
    return SendLocked(HANDLE_GET_GRADIENT_GIFT_AWARD, GetGradientGiftAwardReqDef{.giftNum = giftNum});
}

SentRequest HttpMsgReq::SendRefreshExclusiveGift() {
    return SendLocked(EXCLUSIVE_GIFT_REFRESH, ReqHeadDef{});
}

SentRequest HttpMsgReq::SendLifeGiftGetInfoReq() {
    return SendLocked(LIFE_GIFT_GET_INFO, ReqHeadDef{});
}

SentRequest HttpMsgReq::SendNewUserGuildDiamondReward() {
    return SendLocked(GET_USER_GUILD_DIAMOND, GetNewUserGuildDiamondReq{});
}

} // namespace Zandrel
